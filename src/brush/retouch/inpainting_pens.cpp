/*
 * Drives the restoration and removal pens and builds the passes that fill what is painted. Each
 * pen looks up its features in onEffectEvent, and its other handlers do no work until that has
 * succeeded. Values from the composer reach passes by name, so "inpaintAlgo" in addInpainting must
 * match the name used by the handlers. In a frame, the restoration pen publishes its own box in
 * onFrameUpdate and takes the manual brush's box in onBeforeRender to choose the area of its final
 * pass.
 */
#include "brush/retouch/inpainting_pens.h"

#include "brush/retouch/brush_box.h"
#include "brush/shaders.h"
#include "core/face/face_keys.h"
#include "core/passes.h"

namespace zelvo {
namespace {

// In shares of the picture: a box from 0.2 to 0.4 grows to 0.1 to 0.5.
constexpr float manualBoxMargin = 0.1F;
constexpr double leastHighlight = 0.001;
/// The fill is smooth, so it can be made small. The levels halve that down to a few pixels.
constexpr int fillSide = 320;
constexpr int pyramidLevels = 7;
/// Detail finer than this, as a share of the picture's shorter side, is the grain that a fill borrows.
constexpr double grainSigma = 0.005;

BrushedEffectFeature* findOrComplain(const HostContext& context, std::string_view path) {
    BrushedEffectFeature* feature = asBrushedEffectFeature(context.findFeature(path));
    if (feature == nullptr) context.hostLog(LogLevel::Error, "invalid GE feature: " + std::string(path));
    return feature;
}

/// "colorR" goes to "uColorR", and so on.
void forwardHighlight(GeneralEffectFeature& feature, std::string_view tag, double value) {
    // Other tags are ignored. A match also means that the tag is not empty, which back() below
    // relies on.
    if (std::ranges::count(colourChannels, tag, &ColourChannel::highlightKey) == 0) return;
    feature.setPassFloat("final", std::string("uColor") + tag.back(), value);
}

}  // namespace

HandlerResult RestorationBrightenHandlers::onEffectEvent(HostContext& context, int /*code*/) {
    if (ge_ != nullptr) return true;
    BrushedEffectFeature* main = findOrComplain(context, mainPath);
    if (main != nullptr) geBrush_ = findOrComplain(context, brushPath);
    if (geBrush_ == nullptr) return false;
    // Set last, once both features are found, so that a ge_ that is not null vouches for geBrush_
    // in the other handlers. A failed attempt leaves it null and the next event tries again.
    ge_ = main;
    geBrush_->shareBrushOf(*ge_);
    return true;
}

HandlerResult RestorationBrightenHandlers::onComposerUpdate(HostContext& context, std::string_view tag, double value) {
    if (ge_ == nullptr) {
        context.print("the restoration pen has not found its features");
        return {};
    }
    if (tag == "ZV_Restoration_Brighten_AlgoType") ge_->setPassFloat("inpaintAlgo", "algoType", value);
    if (tag == "ZV_Brighten") ge_->setPassFloat("inpaintAlgo", "blendIntensity", value);
    if (tag == "eraser") ge_->setPassFloat("inpaintAlgo", "eraserBlendIntensity", value);
    forwardHighlight(*geBrush_, tag, value);
    // The alpha has already gone to the final pass above. Here it also switches the whole
    // highlight feature, and brushEnd_ makes onFrameUpdate report that there is no box.
    if (tag == "colorA") {
        brushEnd_ = value < leastHighlight;
        geBrush_->setStatusFlag(FeatureStatus::Enabled, !brushEnd_);
    }
    return {};
}

void RestorationBrightenHandlers::onFrameUpdate(HostContext& context) {
    if (ge_ == nullptr) return;
    FrameBundle& bundle = context.services().frameBundle();
    if (faceMesh_.updateGEFeature(*ge_)) brcDataFlag_ = false;
    // The data is set again in each frame until the face coordinates turn up in the bundle. A mesh
    // update clears the flag and so starts this over.
    if (!brcDataFlag_) {
        faceMesh_.setBrcData(*ge_);
        brcDataFlag_ = bundle.readFloats(faceUvKey) != nullptr;
    }
    setBBoxDataToBundle(bundle, restorationBox, brushEnd_ ? std::nullopt : std::optional(ge_->brushIncrementBounds()));
}

void RestorationBrightenHandlers::onBeforeRender(HostContext& context) {
    if (ge_ == nullptr) return;
    // A new piece of stroke changes the fill of all that it touches.
    const bool painting = !ge_->brushIncrementBounds().empty();
    // The manual box is taken from the bundle only when nothing is being painted. While painting,
    // its flag is left as it was.
    ge_->setPassBox("final", painting
                                 ? BrushBounds::whole()
                                 : getBBoxDataFromBundle(context.services().frameBundle(), manualBox, manualBoxMargin));
}

HandlerResult RemovalPenHandlers::onEffectEvent(HostContext& context, int /*code*/) {
    if (ge_ == nullptr) ge_ = findOrComplain(context, path);
    return ge_ != nullptr;
}

HandlerResult RemovalPenHandlers::onComposerUpdate(HostContext& context, std::string_view tag, double value) {
    if (ge_ == nullptr) {
        context.print("GESticker_Removal_Pen feature is nil!");
        return {};
    }
    forwardHighlight(*ge_, tag, value);
    if (tag == "deviceLevel") ge_->setPassFloat("inpaintAlgo", tag, value);
    return {};
}

// The pull and push of Gortler, Grzeszczuk, Szeliski and Cohen, "The Lumigraph", 1996.
TexturePtr addInpainting(SceneBuilder& scene, const BrushLayer& layer, const Shader& shader, ValueMap values,
                         const TexturePtr& avoid) {
    // The target's size follows from the source, so a push step, which passes the finer level as
    // its source, climbs back to that level's size.
    const auto step = [&](const std::string& name, const Shader& stepShader, ValueMap inputs, const TexturePtr& source,
                          double scale, PixelFormat format) {
        TexturePtr target = makeRenderTexture(source, {.scale = scale}, format);
        scene.pass(name, stepShader, std::move(inputs), {.source = source, .target = target, .clear = true});
        return target;
    };
    const TexturePtr small = addReduction(scene, "fillReduce", scene.input(), fillSide);
    std::vector levels{step("fillKnown", shaders::fillKnown,
                            {{"brushTexture", layer.outputTexture()}, {"avoid", avoid}}, small, 1, PixelFormat::Rgba8)};
    // Each level is made from the one before at half its size, so level 0 and these seven make
    // eight textures.
    for (int level = 1; level <= pyramidLevels; ++level) {
        levels.push_back(
            step("fillPull" + std::to_string(level), shaders::fillPull, {}, levels.back(), 0.5, PixelFormat::RgbaReal));
    }
    TexturePtr fill = levels.back();
    // The test lowers the unsigned index before the body runs, so the body sees 6 down to 0 and
    // stops without wrapping. Each step joins the coarser fill to its own level; the last one has
    // the size of the reduced picture.
    for (std::size_t level = pyramidLevels; level-- > 0;) {
        fill = step("fillPush" + std::to_string(level), shaders::fillPush, {{"coarser", fill}}, levels[level], 1,
                    levels[level]->format());
    }

    TexturePtr filled = scene.renderTexture();
    values.setAll({{"grainBase", addBlur(scene, "fillGrain", small, grainSigma)}, {"smoothFill", fill}});
    // The target is cleared and then drawn within the painted bounds, so outside them the returned
    // texture holds no picture.
    addBrushPass(scene, "inpaintAlgo", shader, std::move(values), &layer, {.target = filled, .clear = true});
    return filled;
}

}  // namespace zelvo
