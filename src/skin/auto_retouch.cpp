/*
 * Picks the single or the split feature by the device's texture units, then passes slider values,
 * mask data and a blur step on to it. Nothing is sent until onEffectEvent has found both features;
 * from then on feature_ and split_ stay as they are. The blur step follows the sizes of the faces,
 * from onFaceInfo whenever that arrives and from onFrameUpdate until that path has succeeded once.
 */
#include "skin/auto_retouch.h"

#include "core/face/face_keys.h"
#include "skin/mouth_close_indices.h"

namespace zelvo {
namespace {

constexpr int singlePassTextureUnits = 16;

constexpr std::array<std::string_view, 1> singlePass{"final"};
constexpr std::array<std::string_view, 2> bothPasses{"final_1", "final_2"};
constexpr auto firstPass = std::span(bothPasses).first<1>();
constexpr auto secondPass = std::span(bothPasses).last<1>();

// The split passes matter only when the work is split; otherwise the uniform goes to the single
// pass.
struct Slider {
    std::string_view tag;
    std::string_view uniform;
    std::span<const std::string_view> splitPasses;
};

// Tags are compared as whole strings, plus signs included. A uniform used in both halves has to
// list both passes, or one half would keep its old value.
constexpr Slider tagList[]{
    {"smooth", "smoothIntensity", bothPasses},
    {"whitenIntensity", "whitenIntensity", firstPass},
    {"yaguang", "matteSkinIntensity", bothPasses},
    {"AutoSkinTexture", "skinTextureIntensity", firstPass},
    {"eye_detail_ovix+eyeDetailIntensity+50001", "eyeDetailIntensity", secondPass},
    {"eye_detail_ovix+removePouchIntensity+50001", "removePouchIntensity", secondPass},
    {"eye_detail_ovix+removeNasolabialFoldsIntensity+50001", "removeNasolabialFoldsIntensity", secondPass},
    {"teeth+TeethIntensity+3", "brightenTeethIntensity", secondPass},
};

/// From the diagonals of the faces as shares of the picture's. The smallest face decides, so that none is blurred too
/// widely, unless one face dominates the picture.
std::optional<double> blurStepFor(std::span<const glm::vec2> boxes, Size picture) {
    constexpr double minRatio = 0.05, dominantRatio = 0.4;
    constexpr double stepPerRatio = 5.2, minStep = 0.5, maxStep = 3.4;

    std::vector<double> ratios;
    for (const glm::dvec2 box : boxes) {
        // Working with the ratio of diagonals makes the step independent of the picture's
        // resolution.
        const double ratio = glm::length(box) / glm::length(glm::dvec2(picture.vec()));
        if (ratio >= minRatio) ratios.push_back(ratio);
    }
    // Has to precede minmax, which requires at least one element.
    if (ratios.empty()) return std::nullopt;
    const auto [smallest, largest] = std::ranges::minmax(ratios);
    // Ratios of 0.1 and 0.3 take the smaller and give 0.52; 0.1 and 0.5 take the larger, as 0.5 is
    // dominant, and give 2.6. A lone 0.05 would give 0.26 and is raised to 0.5.
    return std::clamp(stepPerRatio * (largest >= dominantRatio ? largest : smallest), minStep, maxStep);
}

// Reads the first 53 points without a check, so the caller has to pass a face that has them.
glm::vec2 boxSizeOf(const BundlePoints& points) {
    constexpr std::size_t pointsThatSpanTheFace = 53;
    glm::vec2 min = points[0], max = points[0];
    for (std::size_t i = 1; i < pointsThatSpanTheFace; ++i) {
        min = glm::min(min, points[i]);
        max = glm::max(max, points[i]);
    }
    return max - min;
}

}  // namespace

AutoRetouch::AutoRetouch()
    : faceMesh_({.passes = {"smooth_mask", "yaguang_mask", "skin_texture_mask", "eye_mask"},
                 .teethPass = "teeth_mask",
                 .teethTriangles = mouthCloseIndices()}) {}

HandlerResult AutoRetouch::onEffectEvent(HostContext& context, int /*code*/) {
    // Later events change nothing, so the choice is made only once.
    if (feature_ != nullptr) return true;
    GeneralEffectFeature* single = asGeneralEffectFeature(context.findFeature(singleFeature));
    GeneralEffectFeature* split = asGeneralEffectFeature(context.findFeature(splitFeature));
    // Leaves feature_ null, so the next event tries again.
    if (single == nullptr || split == nullptr) return false;

    // A limit of 16 units still takes the single pass; 15 takes the split one.
    split_ = context.services().textureUnitLimit() < singlePassTextureUnits;
    single->setStatusFlag(FeatureStatus::Enabled, !split_);
    split->setStatusFlag(FeatureStatus::Enabled, split_);
    feature_ = split_ ? split : single;
    return true;
}

// A value for an unknown tag, or one that comes before the feature is chosen, is dropped and not
// kept for later.
HandlerResult AutoRetouch::onComposerUpdate(HostContext& /*context*/, std::string_view tag, double value) {
    const Slider* slider = std::ranges::find(tagList, tag, &Slider::tag);
    if (feature_ == nullptr || slider == std::end(tagList)) return {};
    for (const std::string_view pass : split_ ? slider->splitPasses : finalPasses()) {
        feature_->setPassFloat(pass, slider->uniform, value);
    }
    return {};
}

// Does not set blurStepInited_, so initBlurStep still runs until it succeeds itself.
HandlerResult AutoRetouch::onFaceInfo(HostContext& context, const FaceInfo& faces) {
    std::vector<glm::vec2> boxes;
    for (const auto& [rect, trackId] : faces.faces) boxes.emplace_back(rect.right - rect.left, rect.bottom - rect.top);
    sendBlurStep(boxes, context.services().hostInputSize());
    return true;
}

void AutoRetouch::onFrameUpdate(HostContext& context) {
    if (feature_ == nullptr) return;
    faceMesh_.updateGEFeature(*feature_);
    // The mask is switched on only once its data has been set, so the final passes are not told to
    // use one before that.
    if (faceMesh_.setBrcData(*feature_)) {
        for (const std::string_view pass : finalPasses()) {
            feature_->setPassInt(pass, "useMask", 1);
            feature_->setPassInt(pass, "openMouth", faceMesh_.openMouth() ? 1 : 0);
        }
    }
    // Tried again in each frame until a face is large enough to yield a step.
    if (!blurStepInited_) initBlurStep(context.services());
}

// The spans refer to constants with static storage, so they stay valid after the call.
std::span<const std::string_view> AutoRetouch::finalPasses() const {
    if (split_) return bothPasses;
    return singlePass;
}

void AutoRetouch::initBlurStep(const HostServices& host) {
    std::vector<glm::vec2> boxes;
    for (int face = 0; face < FaceMaskMesh::maxFaces; ++face) {
        const BundlePoints points = facePointsIn(host.frameBundle(), face);
        // Stops at the first index without points, so faces are taken to fill the indices from 0
        // without gaps.
        if (!points) break;
        boxes.push_back(boxSizeOf(points));
    }
    blurStepInited_ = sendBlurStep(boxes, host.hostInputSize());
}

bool AutoRetouch::sendBlurStep(std::span<const glm::vec2> boxes, Size picture) {
    const std::optional<double> step = blurStepFor(boxes, picture);
    // Without a usable face the passes keep the step they had.
    if (!step || feature_ == nullptr) return false;
    for (const char* pass : {"eye_heavy_blur_h", "eye_heavy_blur_w"}) feature_->setPassFloat(pass, "blurStep", *step);
    return true;
}

}  // namespace zelvo
