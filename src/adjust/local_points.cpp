/*
 * Turns points that the user places into maps of amounts and lets a final pass read them.
 * localPointPackage derives everything from one declaration: a scene with a pass per adjustment, a
 * handler for their tags, and the matching controls and trial moves. At run time the app names a
 * tag, and the handler reads that tag's points from the host and writes them to numbered uniforms
 * of the tag's pass.
 */
#include "adjust/local_points.h"

#include <algorithm>

#include "adjust/shaders.h"
#include "adjust/structure_fit.h"
#include "core/numbers.h"

namespace zelvo {
namespace {

constexpr int maxPointsPerPass = 16;
/// The amounts vary so slowly that a small map holds them.
constexpr SizeRule amountMapSize{.maxShortSide = 360};

struct PointUniforms {
    glm::vec2 point;
    double scaleSize;
    double intensity;
    double maskFlag;
};

constexpr PointUniforms noPoint{{0, 0}, 0, 0.5, 0};

void sendPoint(GeneralEffectFeature& feature, const PointAdjustment& adjustment, int number,
               const PointUniforms& uniforms) {
    // The uniforms count from 1, so the first point of a list goes to point1, scaleSize1 and
    // intensity1.
    const std::string digits = std::to_string(number);
    feature.setPassVec2(adjustment.pass, "point" + digits, uniforms.point);
    feature.setPassFloat(adjustment.pass, "scaleSize" + digits, uniforms.scaleSize);
    feature.setPassFloat(adjustment.pass, "intensity" + digits, uniforms.intensity);
    if (adjustment.maskFlags) feature.setPassFloat(adjustment.pass, "maskFlag" + digits, uniforms.maskFlag);
}

void buildScene(SceneBuilder& scene, const LocalPointPackage& declared) {
    ValueMap maps;
    for (const PointAdjustment& adjustment : declared.adjustments) {
        const TexturePtr map = scene.renderTexture(amountMapSize, PixelFormat::GreyReal);
        // The count starts at 0, since points arrive only later, through the handler.
        scene.pass(adjustment.pass, adjustment.maskFlags ? shaders::pointMask : shaders::pointAmounts,
                   {{"pointCount", 0.0}}, {.target = map, .clear = true});
        // The map goes by the name of its pass, so two adjustments need different pass names.
        maps.set(adjustment.pass, map);
    }
    if (declared.structure) maps.set("structureFit", addStructureFit(scene));
    scene.pass("final", declared.finalPass, std::move(maps));
}

TrialMove trialMoveOf(const PointAdjustment& adjustment) {
    // The $ stands for the number under trial: the point's size where mask flags are used, its
    // intensity otherwise. That is why the neutral value is 0 in the first case and 0.5 in the
    // second.
    const std::string moved = adjustment.maskFlags ? R"("size": $, "mask": 1)" : R"("size": 0.6, "intensity": $)";
    return {.name = adjustment.tag,
            .steps = R"({"points": [")" + adjustment.tag + R"(", [{"x": 0.5, "y": 0.4, )" + moved + "}]]}",
            .neutral = adjustment.maskFlags ? 0 : 0.5};
}

}  // namespace

// The value is ignored: a call only says that the points of this tag may have changed, and they
// are read again in full.
HandlerResult LocalPointHandlers::onComposerUpdate(HostContext& context, std::string_view tag, double /*value*/) {
    GeneralEffectFeature* feature = asGeneralEffectFeature(context.findFeature(featurePath_));
    if (feature == nullptr) {
        context.hostLog(LogLevel::Error, "Error: source filter is nil!");
        return false;
    }
    const auto adjustment = std::ranges::find(adjustments_, tag, &PointAdjustment::tag);
    // The answer to a foreign tag depends on the first adjustment, so the list must not be empty.
    if (adjustment == adjustments_.end()) return adjustments_.front().maskFlags ? HandlerResult() : true;

    // The count comes along with a point, so index 0 is asked for even when the tag may have none.
    const int count = context.services().localEditPoint(tag, 0).count;
    // Without points the loop below writes nothing, so slot 1 is reset here. Higher slots keep
    // their old values, but pointCount goes to 0.
    if (count == 0) sendPoint(*feature, *adjustment, 1, noPoint);
    for (int index = 0; index < count; ++index) {
        const LocalEditPoint point = context.services().localEditPoint(tag, index);
        sendPoint(*feature, *adjustment, index + 1,
                  {{point.pointX, point.pointY}, point.scaleSize, twoSided(point.intensity), point.maskFlag});
    }
    feature->setPassFloat(adjustment->pass, "pointCount", count);
    if (count > maxPointsPerPass) {
        context.hostLog(LogLevel::Warning, "only the first " + std::to_string(maxPointsPerPass) + " points are drawn");
    }
    return true;
}

// The name is given both to the feature and to the handler, which finds the feature by it, so the
// two must stay equal. The builder holds its own copy of the declaration, but finalPass in that
// copy is still a reference, so the shader must outlive the builder.
Package localPointPackage(const LocalPointPackage& declared) {
    Package package{
        .name = declared.name,
        .summary = declared.summary,
        .features = {generalEffectFeature(declared.name,
                                          [declared](SceneBuilder& scene) { buildScene(scene, declared); })},
        .handlers = handlers<LocalPointHandlers>(declared.name, declared.adjustments),
        .trial = {.copies = 6},
    };
    // Each tag gets its control and its trial move together, so the two lists stay in the same
    // order.
    for (const PointAdjustment& adjustment : declared.adjustments) {
        package.controls.push_back(
            setting(adjustment.tag, adjustment.summary + "; any value takes over the points given for this tag"));
        package.trial.moves.push_back(trialMoveOf(adjustment));
    }
    return package;
}

}  // namespace zelvo
