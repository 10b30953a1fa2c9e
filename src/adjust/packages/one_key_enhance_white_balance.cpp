/*
 * Corrects the white balance in two features, a gain pass with its script and a filter pass with
 * another. Both passes start with a strength of 0, and the slider is bound to the second. Two
 * analysis nodes are declared under names taken from the scripts' own constants, so that a script
 * and its node cannot drift apart.
 */
#include "adjust/one_key_white_balance.h"
#include "adjust/shaders.h"
#include "adjust/slider_binding.h"
#include "core/package.h"

namespace zelvo::packages {

namespace {

void buildGains(SceneBuilder& scene) {
    scene.pass("AWB", shaders::autoWhiteBalance,
               {{"u_gain", glm::vec3(1)}, {"u_skinAdjustType", 0}, {"u_intensity", 0.0}});
    scene.entity("VekScriptAWB").attachComponent<VekScriptAWB>();
}

void buildFilter(SceneBuilder& scene) {
    scene.pass("Pass4", shaders::mattingFilter, {{"filterHow", 0.0}}).attachComponent<matting_filter::SeekModeScript>();
    // Binds the control to a pass and a property by their names, so renaming "Pass4" or
    // "filterHow" above must be repeated here.
    scene.system<ImageBusinessSlider>(SliderBinding{"Internal_Filter", "Pass4", "filterHow"});
}

}  // namespace

Package one_key_enhance_white_balance() {
    return {
        .name = "one_key_enhance_white_balance",
        .summary = "Takes out a colour cast, judged by what should be grey, and keeps faces warm",
        .controls = {slider("Internal_Filter", "How much of the cast goes")},
        .analysis = {.nodes = {{.name = std::string(VekScriptAWB::gainsNode), .method = "white_balance_gains"},
                               {.name = std::string(matting_filter::SeekModeScript::mattingNode),
                                .method = "white_balance_matting"}}},
        .features = {sceneFeature("AWB/", buildGains), sceneFeature("Filter/", buildFilter)},
        .trial = {.copies = 8},
    };
}

}  // namespace zelvo::packages
