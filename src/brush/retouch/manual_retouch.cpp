/*
 * Turns the values of control tags into shader uniforms for a painted retouch, on one feature with
 * a single pass or on another with three. The first effect event that finds all the features
 * chooses between the two by the device's texture units and enables just the chosen one. Tag
 * updates then go to its passes, and also run a separate blur feature. In the single-pass case
 * each frame also publishes a box and limits the final pass to the area that changed.
 */
#include "brush/retouch/manual_retouch.h"

#include "brush/retouch/brush_box.h"
#include "core/numbers.h"

namespace zelvo {
namespace {

// One uniform driven by a tag, set to the tag's value times the factor.
struct Row {
    std::string_view tag;
    std::string_view uniform;
    double factor = 1;
};

// A tag may fill several rows: ZV_RemoveNasolabialFolds at 0.5 sets 0.5, 0.125 and 0.4.
constexpr std::array<Row, 14> rows{{
    {"ZV_MatteSkin", "matteSkinRatioCoef", 0.8},
    {"ZV_RemoveNasolabialFolds", "removeNasolabialFoldsIntensity"},
    {"ZV_RemoveNasolabialFolds", "wrinkleSkinTextureIntensity", 0.25},
    {"ZV_RemoveNasolabialFolds", "wrinkleRatioCoef", 0.8},
    {"ZV_Smooth", "smoothBlurAlphaCoef"},
    {"ZV_WhitenTeeth", "whitenTeethIntensity"},
    {"ZV_RemovePouch", "removePouchIntensity"},
    {"ZV_RemovePouch", "blackEyeSkinTextureIntensity", 0.2},
    {"ZV_SkinTexture", "skinTextureIntensity"},
    {"ZV_BrightenEyes", "eyeDetailIntensity"},
    {"colorR", "colorR"},
    {"colorG", "colorG"},
    {"colorB", "colorB"},
    {"colorA", "colorA"},
}};

// The loop has no early exit, since a tag can match more than one row. A tag with no row sets
// nothing, apart from brushTag, which is passed on as a whole number under its own name.
void setParam(GeneralEffectFeature& feature, std::string_view pass, std::string_view tag, double value) {
    if (tag == "brushTag") feature.setPassInt(pass, tag, floorToInt(value));
    for (const Row& row : rows) {
        if (row.tag == tag) feature.setPassFloat(pass, row.uniform, value * row.factor);
    }
}

}  // namespace

bool ManualRetouchHandlers::hasFeatures(const HostContext& context) const {
    const char* missing = ge_ == nullptr        ? "GESticker_Manual"
                          : blurGE_ == nullptr  ? "blurGE"
                          : geSpilt_ == nullptr ? "geSpilt"
                                                : nullptr;
    if (missing != nullptr) context.print(missing + std::string(" feature is nil!"));
    return missing == nullptr;
}

// If a feature is missing, initialised_ stays false, so the next event looks all of them up again.
HandlerResult ManualRetouchHandlers::onEffectEvent(HostContext& context, int /*code*/) {
    if (initialised_) return true;
    ge_ = asBrushedEffectFeature(context.findFeature(singlePath));
    blurGE_ = asGeneralEffectFeature(context.findFeature(blurPath));
    geSpilt_ = asBrushedEffectFeature(context.findFeature(splitPath));
    if (!hasFeatures(context)) return {};
    singlePass_ = takesSinglePass(context.services());
    ge_->setStatusFlag(FeatureStatus::Enabled, singlePass_);
    geSpilt_->setStatusFlag(FeatureStatus::Enabled, !singlePass_);
    initialised_ = true;
    return true;
}

HandlerResult ManualRetouchHandlers::onComposerUpdate(HostContext& context, std::string_view tag, double value) {
    if (!hasFeatures(context)) return {};
    if (tag == "ZV_BlurEnable") {
        blurGE_->setStatusFlag(FeatureStatus::Enabled, switchedOn(value));
        if (switchedOn(value)) blurDrawed_ = false;
    }
    // Any update that follows a rendered frame turns the blur off. Switching it on clears
    // blurDrawed_ just above, so that same update does not undo it.
    if (blurDrawed_) blurGE_->setStatusFlag(FeatureStatus::Enabled, false);
    if (tag == "colorA") lastColorA_ = value;

    if (singlePass_) {
        setParam(*ge_, "final", tag, value);
    } else {
        for (const char* pass : splitPasses) setParam(*geSpilt_, pass, tag, value);
    }
    return {};
}

void ManualRetouchHandlers::onFrameUpdate(HostContext& context) {
    // Also guards ge_, since singlePass_ turns true only after the features were found.
    if (!singlePass_) return;
    setBBoxDataToBundle(context.services().frameBundle(), manualBox,
                        lastColorA_ > 0 ? std::nullopt : std::optional(ge_->brushIncrementBounds()));
}

void ManualRetouchHandlers::onBeforeRender(HostContext& context) {
    blurDrawed_ = true;
    if (!singlePass_) return;
    BrushBounds box = ge_->brushIncrementBounds();
    // With no new paint, the box that is kept in the bundle under restorationBox is used. A colorA
    // above 0 overrides both with the whole picture.
    if (box.empty()) box = getBBoxDataFromBundle(context.services().frameBundle(), restorationBox, 0);
    ge_->setPassBox("final", lastColorA_ > 0 ? BrushBounds::whole() : box);
}

}  // namespace zelvo
