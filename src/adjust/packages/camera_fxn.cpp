/*
 * Builds two alike chains of four passes, one for the preview and one for the shot, and adds the
 * script that shows one of them at a time. Both chains work on one shared texture. The root names,
 * the pass names with their suffix and the table's key must match what the script looks up, or it
 * stays idle.
 */
#include "adjust/film_look.h"
#include "adjust/shaders.h"
#include "core/package.h"
#include "core/passes.h"

namespace zelvo::packages {

namespace {

void addPipeline(SceneBuilder& scene, std::string root, const std::string& suffix, const TexturePtr& screen) {
    SceneEntity* parent = &scene.entity(std::move(root));
    const auto name = [&](std::size_t pass) { return std::string(film_look::passNames[pass]) + suffix; };
    // Softness and corners read and write the same texture, each building on the pass before it.
    const PassOptions inPlace{.source = screen, .target = screen, .parent = parent};
    addLook(scene, name(0), shaders::lookFilm, {}, {.target = screen, .parent = parent});
    scene.pass(name(1), shaders::filmSoftness, {}, inPlace);
    scene.pass(name(2), shaders::darkCorners, {}, inPlace);
    const TexturePtr grain = addGrainTile(scene, "grainTile" + suffix, parent);
    // Names no target, unlike the passes before it, so the chain ends in the default one instead
    // of the shared texture.
    scene.pass(name(3), shaders::filmGrain, {{"grainTile", grain}}, {.source = screen, .parent = parent});
}

void buildScene(SceneBuilder& scene) {
    // The script lets "rt0" stay larger than the picture, so the passes go through the other, which never is.
    const TexturePtr screen = scene.renderTexture();
    // The texture rt0 starts from a default size and gets its real one when the script lays out
    // the input.
    scene.table("assets", {{"rt/NewScreenRT.rt", screen}, {"rt/rt0.rt", makeRenderTexture(Size{})}});
    addPipeline(scene, "previewPipeline", "", screen);
    addPipeline(scene, "shootPipeline", "_2", screen);
    scene.entity("SeekModeScript").attachComponent<film_look::SeekModeScript>();
}

}  // namespace

Package camera_fxn() {
    return {
        .name = "camera_fxn",
        .summary = "Film camera look with softness, darkened corners and grain",
        .controls =
            {
                slider("Internal_Filter", "Strength of the look; starts at 1"),
                setting("isSupportRaw", "1 if the camera shoots raw"),
                setting("camera_layer", "1 for the preview, anything else for a raw shot; both look the same"),
            },
        .features = {sceneFeature("Film/", buildScene)},
        .trial = {.copies = 10},
    };
}

}  // namespace zelvo::packages
