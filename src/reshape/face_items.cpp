/*
 * Turns a named face item and an amount into pulls on a warp field. A table gives each item one or
 * more pulls in face units, anchored at landmarks. The constructor measures a frame from one
 * detected face, and add places an item's rows in that frame and hands them to the field.
 * Landmarks that come in pairs get a second, mirrored pull, with the partner looked up on the
 * standard face. When one side was asked for, the half plane worked out in the constructor goes
 * along with each pull.
 */
#include "reshape/face_items.h"

#include "core/face/standard_face.h"

namespace zelvo {
namespace {

using enum FaceItem;
using namespace landmark;

// Limits one call to add, in both directions, so an amount of 3 acts as 2. It does not limit a
// sum: two calls for the same item add two sets of pulls.
constexpr double maxAmount = 2;
/// In face units: how far from the middle a one-sided item reaches its full strength.
constexpr float sideFeather = 0.3F;

/// A pull in face units. If its landmark is on the left, across points towards the middle of the face, and the right
/// side gets the mirror image.
struct Row {  // NOLINT(clang-analyzer-optin.performance.Padding): a short table, laid out to be read
    // Several rows may name the same item, and add applies them all; FaceThin, FaceV and
    // LipBowDeep have two each.
    FaceItem item;
    // An index into the 106 landmarks. For a paired landmark one row is enough, since add finds
    // the partner; a second row for the other side would double the pull.
    std::size_t anchor;
    PullShape shape;
};

// Left is the picture's left, so the left corner of the left eye is the outer one and its right
// corner is the one beside the nose.
constexpr std::size_t eye = leftEye.centre, outerCorner = leftEye.leftCorner(), innerCorner = leftEye.rightCorner();
constexpr std::size_t brow = leftBrowTop[2], browTail = leftBrowTop[0], browPeak = leftBrowTop[1];

// clang-format off
const Row rows[]{
    {FaceThin,         jaw[8],         {.offset = {0, -0.05}, .radius = {0.85, 1.3}, .plateau = 0.1, .shift = {0.08, -0.01}}},
    {FaceThin,         jaw[12],        {.radius = {0.55, 0.55}, .shift = {0.02, -0.015}}},
    {FaceNarrow,       jaw[4],         {.offset = {-0.05, 0}, .radius = {0.7, 1.5}, .plateau = 0.15, .shift = {0.08, 0}}},
    {FaceSmall,        noseTip,        {.offset = {0, 0.25}, .radius = {2, 2}, .plateau = 0.5, .shift = {0, -0.02}, .growth = {-0.06, -0.07}}},
    {FaceV,            jaw[11],        {.offset = {-0.1, 0}, .radius = {0.8, 1.1}, .plateau = 0.1, .shift = {0.075, -0.035}}},
    {FaceV,            chin,           {.radius = {0.5, 0.45}, .shift = {0, 0.025}}},
    {TempleFull,       leftTemple,     {.offset = {0, -0.3}, .radius = {0.45, 0.7}, .plateau = 0.1, .shift = {-0.06, 0}}},
    {CheekboneNarrow,  jaw[3],         {.radius = {0.55, 0.65}, .plateau = 0.1, .shift = {0.06, 0}}},
    {JawNarrow,        jaw[9],         {.radius = {0.55, 0.7}, .plateau = 0.1, .shift = {0.07, -0.03}}},
    {ChinShort,        chin,           {.offset = {0, 0.05}, .radius = {1, 0.62}, .plateau = 0.15, .shift = {0, -0.11}}},
    {ChinPointed,      chin,           {.radius = {0.75, 0.55}, .plateau = 0.25, .shift = {0, 0.025}, .growth = {-0.2, 0}}},
    {ForeheadLow,      noseRoot,       {.offset = {0, -1.15}, .radius = {1.4, 0.8}, .plateau = 0.15, .shift = {0, 0.12}}},
    {ForeheadTall,     noseRoot,       {.offset = {0, -1.5}, .radius = {1.9, 1.25}, .plateau = 0.3, .shift = {0, -0.13}}},
    {MidFaceLong,      openingTop,     {.offset = {0, 0.3}, .radius = {1.7, 1.4}, .plateau = 0.45, .shift = {0, 0.08}}},
    {LowerFaceLong,    chin,           {.radius = {1.5, 1.15}, .plateau = 0.15, .shift = {0, 0.11}}},
    {CrownHigh,        noseRoot,       {.offset = {0, -1.9}, .radius = {2, 1.35}, .plateau = 0.25, .shift = {0, -0.2}}},
    {BrowsUp,          brow,           {.offset = {0, -0.06}, .radius = {0.62, 0.36}, .plateau = 0.35, .shift = {0, -0.06}}},
    {BrowsApart,       brow,           {.radius = {0.58, 0.28}, .plateau = 0.5, .shift = {-0.055, 0}}},
    {BrowsThick,       brow,           {.offset = {0, 0.05}, .radius = {0.58, 0.24}, .plateau = 0.35, .growth = {0, 0.35}}},
    {BrowsLong,        browTail,       {.offset = {0.03, -0.04}, .radius = {0.3, 0.22}, .plateau = 0.15, .shift = {-0.06, 0.015}}},
    {BrowsArched,      browPeak,       {.offset = {0.06, 0}, .radius = {0.32, 0.27}, .plateau = 0.1, .shift = {0, -0.05}}},
    {BrowTailsUp,      brow,           {.radius = {0.62, 0.33}, .plateau = 0.45, .turn = 0.11}},
    {EyesLarge,        eye,            {.radius = {0.5, 0.38}, .plateau = 0.3, .growth = {0.15, 0.19}}},
    {EyesWide,         eye,            {.radius = {0.48, 0.26}, .plateau = 0.4, .growth = {0.14, 0}}},
    {EyesTall,         eye,            {.radius = {0.4, 0.28}, .plateau = 0.3, .growth = {0, 0.22}}},
    {EyesUp,           eye,            {.offset = {0, 0.02}, .radius = {0.5, 0.38}, .plateau = 0.42, .shift = {0, -0.05}}},
    {EyesApart,        eye,            {.radius = {0.5, 0.34}, .plateau = 0.48, .shift = {-0.034, 0}}},
    {PupilsLarge,      leftEye.pupil,  {.radius = {0.2, 0.14}, .plateau = 0.4, .growth = {0.2, 0.1}}},
    {InnerCornersOpen, innerCorner,    {.offset = {0.02, 0}, .radius = {0.2, 0.18}, .plateau = 0.1, .shift = {0.038, 0.006}}},
    {OuterCornersUp,   outerCorner,    {.offset = {-0.02, 0}, .radius = {0.28, 0.22}, .plateau = 0.15, .shift = {0, -0.038}}},
    {OuterCornersOut,  outerCorner,    {.offset = {-0.02, 0}, .radius = {0.22, 0.18}, .plateau = 0.1, .shift = {-0.045, 0}}},
    {LowerLidsDown,    leftEye.bottom, {.offset = {-0.05, 0.04}, .radius = {0.28, 0.14}, .plateau = 0.2, .shift = {0, 0.026}}},
    {NoseSmall,        noseTip,        {.offset = {0, -0.03}, .radius = {0.55, 0.48}, .plateau = 0.45, .growth = {-0.15, -0.1}}},
    {NoseUp,           noseTip,        {.radius = {0.55, 0.45}, .plateau = 0.42, .shift = {0, -0.06}}},
    {NoseRootNarrow,   noseRoot,       {.offset = {0, 0.03}, .radius = {0.28, 0.3}, .plateau = 0.25, .growth = {-0.3, 0}}},
    {NoseBridgeNarrow, noseBridge[2],  {.offset = {0, -0.06}, .radius = {0.34, 0.4}, .plateau = 0.3, .growth = {-0.26, 0}}},
    {NoseTipSmall,     noseTip,        {.offset = {0, 0.03}, .radius = {0.26, 0.24}, .plateau = 0.3, .growth = {-0.26, -0.18}}},
    {NoseWingsNarrow,  leftNostril,    {.radius = {0.28, 0.28}, .plateau = 0.2, .shift = {0.045, 0}}},
    {MouthSmall,       openingTop,     {.offset = {0, 0.05}, .radius = {0.85, 0.52}, .plateau = 0.48, .growth = {-0.13, -0.13}}},
    {MouthWide,        mouthLeft,      {.radius = {0.42, 0.36}, .plateau = 0.12, .shift = {-0.06, 0}}},
    {MouthUp,          openingTop,     {.offset = {0, 0.06}, .radius = {0.85, 0.52}, .plateau = 0.45, .shift = {0, -0.065}}},
    {MouthCornersUp,   mouthLeft,      {.offset = {-0.02, 0}, .radius = {0.34, 0.32}, .plateau = 0.1, .shift = {-0.015, -0.06}}},
    {UpperLipFull,     lipsTop,        {.offset = {0, -0.04}, .radius = {0.5, 0.15}, .plateau = 0.25, .shift = {0, -0.034}}},
    {LowerLipFull,     lipsBottom,     {.offset = {0, 0.03}, .radius = {0.5, 0.2}, .plateau = 0.25, .shift = {0, 0.045}}},
    {LipBowDeep,       lipsTop,        {.radius = {0.11, 0.14}, .shift = {0, 0.022}}},
    {LipBowDeep,       outerLips[2],   {.offset = {-0.03, 0}, .radius = {0.14, 0.14}, .shift = {0, -0.018}}},
};
// clang-format on

/// For each landmark, the one on the other side of the face.
std::array<std::size_t, Face::landmarkCount> findMirrors() {
    const Landmarks106& points = standardLandmarks();
    std::array<std::size_t, Face::landmarkCount> mirrors{};
    // The standard face has its middle at x = 0, so flipping the sign of x reflects a point: one
    // at (-0.3, 0.1) is sought at (0.3, 0.1), and the nearest landmark is taken. A landmark on the
    // middle line finds itself, which add relies on to tell single landmarks from paired ones.
    std::ranges::transform(points, mirrors.begin(), [&](glm::vec2 point) {
        const auto away = [&](glm::vec2 other) { return glm::distance(other, point * glm::vec2(-1, 1)); };
        return static_cast<std::size_t>(std::ranges::min_element(points, {}, away) - points.begin());
    });
    return mirrors;
}

}  // namespace

// Keeps references to the record and the field, so both must outlive this object. The landmarks
// are fractions of the picture, and pixels_ scales them up; it has to be set before point() is
// used below.
FaceWarp::FaceWarp(const FaceBaseRecord& face, WarpField& field, FaceSide side)
    : face_(face), field_(field), pixels_(field.pictureSize().vec()) {
    const glm::vec2 eyes = point(rightEye.centre) - point(leftEye.centre);
    const glm::vec2 middle = point(chin) - point(noseRoot);
    // Lengths under one pixel give no usable direction, and normalising a zero vector would put
    // NaN into the frame. Such a face keeps the default frame and has no side limit.
    if (glm::length(eyes) < 1 || glm::length(middle) < 1) return;

    // Each axis has its own scale, so the pulls narrow with a face that is turned or tipped.
    const glm::vec2 across = glm::normalize(eyes);
    // The downward axis is the eye line turned by a quarter, not the line from nose to chin, which
    // supplies only the length. For eyes at (100, 0), across is (1, 0) and the axis points along
    // (0, 1), down the picture.
    frame_ = {eyes, glm::vec2(-across.y, across.x) * glm::length(middle) / faceChinDepth};
    if (side == FaceSide::Both) return;
    // At a right angle to the line from the nose root to the chin, so the border between the sides
    // follows a tilted face. A middle of (0, 200) gives (200, 0) and thus (1, 0), the picture's
    // right; for the left side it is negated.
    const glm::vec2 towardsRight = glm::normalize(glm::vec2(middle.y, -middle.x));
    // The feather grows with the face: eyes 100 pixels apart give 30 pixels.
    side_ = {point(noseRoot), side == FaceSide::Right ? towardsRight : -towardsRight, sideFeather * glm::length(eyes)};
}

// Item None has no rows, so it adds nothing at any amount.
void FaceWarp::add(FaceItem item, double amount) const {
    if (amount == 0) return;
    // Worked out on the first call that has something to do and then shared by all faces, as it
    // depends on the standard face alone.
    static const auto mirrors = findMirrors();
    const auto pull = [&](const Row& row, std::size_t anchor, const WarpFrame& frame) {
        Pull placed =
            row.shape.placed(point(anchor), frame, static_cast<float>(std::clamp(amount, -maxAmount, maxAmount)));
        // Stays empty when both sides are wanted, and also for a face too small to measure.
        placed.side = side_;
        field_.add(placed);
    };
    for (const Row& row : rows) {
        if (row.item != item) continue;
        pull(row, row.anchor, frame_);
        // Reversing across makes a pull towards the middle point inwards on the other side too:
        // FaceThin's 0.08 moves the left cheek right and the right cheek left. A landmark that is
        // its own mirror is left out, or a chin or nose item would act twice.
        if (mirrors[row.anchor] != row.anchor) pull(row, mirrors[row.anchor], {-frame_.across, frame_.down});
    }
}

}  // namespace zelvo
