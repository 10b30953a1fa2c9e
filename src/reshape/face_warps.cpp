/*
 * Several sources of face reshaping, each turning its own stored settings into amounts for a
 * FaceWarp. A shared loop walks the detected faces and hands each to the source's reshape, which
 * picks the settings by index or by tracked id, or uses the same for all. Sources that work in
 * degrees go through the organs table, which maps a position to a face item and a scale.
 */
#include "reshape/face_warps.h"

#include "core/numbers.h"

namespace zelvo {
namespace {

using enum FaceItem;

/// A long video brings new ids without end, so the faces that were selected longest ago are forgotten.
constexpr std::size_t maxRememberedFaces = 64;

template <class Reals>
Value listOf(const Reals& reals) {
    return ValueList(reals.begin(), reals.end());
}

// Dividing by the full degree gives both strength and direction: -0.09 for the chin, whose full
// degree is -0.18, is an amount of 0.5. There may be no more degrees than organs.
void addDegrees(const FaceWarp& warp, std::span<const double> degrees) {
    for (std::size_t i = 0; i < degrees.size(); ++i) warp.add(organs[i].item, degrees[i] / organs[i].fullDegree);
}

}  // namespace

// The order is a contract, since degrees are stored and read by position. The number is the degree
// that makes an amount of 1, negative where the item runs the other way. Entries with None still
// need a number other than 0, as it is divided by.
constinit const std::array<Organ, 24> organs{{
    {"DISTORTION_V3_ZV_FAR_EYE", EyesApart, 0.18},
    {"DISTORTION_V3_ZV_ZOOM_EYE", EyesLarge, 0.2},
    {"DISTORTION_V3_ZV_ROTATE_EYE", OuterCornersUp, 0.2},
    {"DISTORTION_V3_ZV_MOVE_EYE", EyesUp, -0.2},
    {"DISTORTION_V3_ZV_ZOOM_NOSE", NoseSmall, -0.2},
    {"DISTORTION_V3_ZV_MOVE_NOSE", NoseUp, -0.28},
    {"DISTORTION_V3_ZV_MOVE_MOUTH", MouthUp, -0.36},
    {"DISTORTION_V3_ZV_ZOOM_MOUTH", MouthSmall, -0.2},
    {"DISTORTION_V3_ZV_MOVE_CHIN", ChinShort, -0.18},
    {"DISTORTION_V3_ZV_ZOOM_FOREHEAD", ForeheadLow, -0.2},
    {"DISTORTION_V3_ZV_ZOOM_FACE", FaceThin, -0.2},
    {"DISTORTION_V3_ZV_CUT_FACE", FaceNarrow, -0.2},
    {"DISTORTION_V3_ZV_SMALL_FACE", FaceSmall, -0.08},
    {"DISTORTION_V3_ZV_ZOOM_JAW_BONE", JawNarrow, -0.2},
    {"DISTORTION_V3_ZV_ZOOM_CHEEK_BONE", CheekboneNarrow, -0.2},
    {"DISTORTION_V3_ZV_DRAG_LIPS", MouthCornersUp, -0.12},
    {"DISTORTION_V3_ZV_CORNER_EYE", InnerCornersOpen, -0.15},
    {"DISTORTION_V3_ZV_LIP_ENHANCE", LowerLipFull, 0.2},
    {"DISTORTION_V3_ZV_POINTY_CHIN", ChinPointed, -0.2},
    {"DISTORTION_V3_ZV_TEMPLE", TempleFull, 0.5},
    {" ", None, 1},
    {"DISTORTION_V3_ZV_VFACE", FaceV, -1.8},
    // Its package starts it at -1 and has no tag to take that back, so it must not move anything.
    {"DISTORTION_V3_ZV_RAISE_EYEBROW", None, 1},
    {"DISTORTION_V3_ZV_MOVE_EYEBROW", BrowsUp, 1},
}};

void FaceWarpSource::addPulls(WarpField& field) const {
    const auto result = host().currentAlgorithmResult();
    // Without a result the loop does not run, so no pulls are added.
    for (int index = 0; result && index < result->faceCount(); ++index) {
        const FaceBaseRecord& face = *result->faceBaseRecord(index);
        reshape(FaceWarp(face, field, side_), index, face.trackedId);
    }
}

void FaceReshapeMesh::reshape(const FaceWarp& warp, int index, int /*trackedId*/) const {
    if (index >= std::ssize(intensities)) return;
    const double value = intensities[static_cast<std::size_t>(index)];
    // Values below 0.5 belong to the negative half and the rest to the other, so two meshes on one
    // slider never both act. With a neutral of 0.5, 0.75 gives 0.5 and 0.25 gives -0.5. The
    // neutral must not be 1.
    if ((value < 0.5) == (half_ == Half::Negative)) warp.add(item_, (value - neutral_) / (1 - neutral_));
}

void FaceReshapeMesh::describe(ValueMap& state) const {
    state.set("@intensities", listOf(intensities));
}

void FaceShapeAdjuster::reshape(const FaceWarp& warp, int index, int /*trackedId*/) const {
    if (index == faceIndex_) addDegrees(warp, degrees);
}

void FaceShapeAdjuster::describe(ValueMap& state) const {
    state.set("@degrees", listOf(degrees));
}

// The order of calls matters: a face id selects a face, and the organ values after it go to that
// face. Until one has been selected they go to forAll_. Unknown keys are ignored.
void FaceDistortion::setIntensity(std::string_view key, double value) {
    if (key == faceIdIntensity) {
        const int id = floorToInt(value);
        const auto known = std::ranges::find(faces_, id, &FaceDegrees::trackedId);
        if (known != faces_.end()) {
            // Moves the face to the back, where the selected one is kept, and leaves the others in
            // order: selecting 3 in 3, 5, 9 gives 5, 9, 3. The front is therefore the one selected
            // longest ago.
            std::rotate(known, known + 1, faces_.end());
            return;
        }
        if (faces_.size() == maxRememberedFaces) faces_.erase(faces_.begin());
        // A new face starts from the values set for all, not from zero.
        faces_.push_back({id, forAll_});
    } else if (const auto* organ = std::ranges::find(organs, key, &Organ::name); organ != organs.end()) {
        (faces_.empty() ? forAll_ : faces_.back().degrees)[static_cast<std::size_t>(organ - organs.begin())] = value;
    }
}

void FaceDistortion::reshape(const FaceWarp& warp, int /*index*/, int trackedId) const {
    const auto own = std::ranges::find(faces_, trackedId, &FaceDegrees::trackedId);
    // A face that was never selected, or has been forgotten, gets the common values.
    addDegrees(warp, own != faces_.end() ? own->degrees : forAll_);
}

void NaturalDistortion::setIntensity(std::string_view sent, double value) {
    if (sent == key) intensity_ = value;
}

void NaturalDistortion::reshape(const FaceWarp& warp, int /*index*/, int /*trackedId*/) const {
    constexpr std::array<std::pair<FaceItem, double>, 3> touches{
        {{EyesLarge, 0.55}, {NoseBridgeNarrow, 0.3}, {MouthCornersUp, 0.2}}};
    // The ratios between the touches are fixed and the slider scales them together: 0.5 gives
    // 0.275, 0.15 and 0.1.
    for (const auto& [item, amount] : touches) warp.add(item, amount * intensity_);
}

void CranialDistortion::reshape(const FaceWarp& warp, int /*index*/, int /*trackedId*/) const {
    // Inward is the same item with its sign reversed, which lowers the crown for a positive
    // intensity.
    warp.add(CrownHigh, outward ? intensity : -intensity);
}

void CranialDistortion::describe(ValueMap& state) const {
    state.set("@intensity", intensity);
    state.set("@outward", outward);
}

}  // namespace zelvo
