/*
 * Builds the geometry that makeup layers are drawn on, from the landmarks of one face. Skin uses
 * the triangles of the standard face; the other kinds are strips of columns laid along a feature,
 * each column carrying the heights that a shader compares its place with. Strips are worked out in
 * pixels, where lengths and angles are true whatever the picture's proportions, and are divided by
 * the picture's size when they become vertices. Brows, eyes and irises put both sides into a
 * single sub-mesh.
 */
#include "makeup/face_patch.h"

#include "core/face/face_contours.h"
#include "core/face/landmark248.h"
#include "core/face/standard_face.h"

namespace zelvo::makeup {
namespace {

using namespace landmark;

/// Columns to the length of a feature: so many that no corner shows in its outline.
constexpr float columnsPerUnit = 32;
/// In eye distances.
constexpr float irisRadius = 0.095F;
// Keeps the lengths in the iris's ratio above zero when landmarks coincide.
constexpr float minUnitPixels = 1e-3F;

/// One column of a strip: where its places lie in the picture, and the heights that hold all along it.
struct Column {
    glm::vec2 top;
    glm::vec2 bottom;
    glm::vec4 heights;
};

class PatchBuilder {
public:
    // points_ is computed from size_, so size_ must stay declared before it. The patch and face
    // are held by reference and must outlive the builder.
    PatchBuilder(const FacePatch& patch, const FaceRecords& face, Size picture)
        : patch_(patch), face_(face), size_(picture.vec()), points_(inPixels(face.base.points106, size_)) {}

    void addTo(Mesh& mesh) {
        using enum FacePatch::Kind;
        if (patch_.kind == Skin) addSkin();
        if (patch_.kind == Lips) addLips();
        for (const auto side : {BrowContour::Side::Left, BrowContour::Side::Right}) {
            if (patch_.kind == Eyes) addEye(side);
            if (patch_.kind == Irises) addIris(side == BrowContour::Side::Left ? leftEye : rightEye);
            if (patch_.kind == Brows) addBrow(side);
        }
        mesh.addSubMesh(vertices_, indices_);
    }

private:
    template <class ColumnAt>
    void addStrip(float columns, ColumnAt columnAt) {
        // Columns sit at whole multiples of the step, rounded outwards so that the range is
        // covered. From -0.25 to 1.25 at 32 columns to the unit, i runs from -8 to 40, which makes
        // 49 columns.
        const auto first = int(std::floor(patch_.min.x * columns)), last = int(std::ceil(patch_.max.x * columns));
        for (int i = first; i <= last; ++i) {
            const float x = float(i) / columns;
            const auto [top, bottom, heights] = columnAt(x);
            const auto next = static_cast<Index>(vertices_.size());
            // At this point next is the coming top vertex, next - 1 the previous bottom and next -
            // 2 the previous top; two triangles join the columns. The first column of a strip adds
            // none, so the strips of two eyes or brows are not joined.
            if (i > first) indices_.insert(indices_.end(), {next - 2, next, next - 1, next, next + 1, next - 1});
            // Both ends get the same heights, which therefore hold all down the column. The fourth
            // height also travels as the third number of the place.
            vertices_.push_back({{top / size_, 0}, {x, patch_.min.y, heights.w}, heights});
            vertices_.push_back({{bottom / size_, 0}, {x, patch_.max.y, heights.w}, heights});
        }
    }

    [[nodiscard]] Column columnOn(const Chord& chord, float x, glm::vec4 heights) const {
        return {chord.toPicture({x, patch_.min.y}), chord.toPicture({x, patch_.max.y}), heights};
    }

    void addSkin() {
        const std::vector<glm::vec2> points = getLandmark248(face_);
        // An unexpected number of points leaves the lists empty, but addTo still hands them to
        // addSubMesh.
        if (points.size() != count248) return;
        for (std::size_t i = 0; i < count248; ++i) {
            // These points are used as they come, without the division by the size that strips
            // need. All vertices are added, and the triangles alone limit the patch to its range.
            vertices_.push_back({{points[i], 0}, {uvToFaceUnits(standardFaceUv()[i]), 0}});
        }
        indices_ = faceTrianglesWithin(patch_.min, patch_.max);
    }

    void addLips() {
        const LipsContour lips(points_);
        addStrip(columnsPerUnit, [&](float x) { return columnOn(lips.chord, x, lips.edgesAt(x)); });
    }

    void addEye(BrowContour::Side side) {
        const bool left = side == BrowContour::Side::Left;
        const EyeContour eye(points_, left ? leftEye : rightEye);
        // The brow's height is taken once, at its middle, and in the eye's own coordinates so that
        // it compares with the lids.
        const float brow = eye.chord.toLocal(BrowContour(points_, side).bottomAt(0.5F)).y;
        addStrip(columnsPerUnit, [&](float outwards) {
            // The left eye is mirrored: 0 outwards lies at 1 on its chord, and 1.25 at -0.25. The
            // vertex keeps the outward place, so a shader sees both eyes alike.
            const float x = left ? 1 - outwards : outwards;
            return columnOn(eye.chord, x, {eye.lidsAt(x), brow, 0});
        });
    }

    void addIris(const Eye& which) {
        const EyeContour eye(points_, which);
        const glm::vec2 pupil = eye.chord.toLocal(points_[which.pupil]);
        // The radius in eye widths. An eye line of 200 pixels and an eye 60 wide give 19 / 60,
        // about 0.32.
        const float radius = std::max(irisRadius * eyeLine(points_).length(), minUnitPixels) /
                             std::max(eye.chord.length(), minUnitPixels);
        const Chord iris(eye.chord.toPicture(pupil), eye.chord.toPicture(pupil + glm::vec2(radius, 0)));
        // A unit here is only an iris radius, so a quarter of the columns will do.
        addStrip(columnsPerUnit / 4, [&](float x) {
            // The lids are looked up in eye widths, then measured from the pupil in radii: with a
            // radius of 0.32, a lid at -0.1 and a pupil at 0.06 give -0.5.
            return columnOn(iris, x, {(eye.lidsAt(pupil.x + x * radius) - pupil.y) / radius, 0, 0});
        });
    }

    void addBrow(BrowContour::Side side) {
        const BrowContour brow(points_, side);
        const Chord eyes = eyeLine(points_);
        const glm::vec2 down = eyes.toPicture({0, 1}) - eyes.toPicture({0, 0});
        // The contour runs from tail to nose and the places from nose to tail, hence 1 - x below;
        // this vector points towards the tail.
        const glm::vec2 length = brow.topAt(0) - brow.topAt(1);
        addStrip(columnsPerUnit, [&](float x) {
            const glm::vec2 top = brow.topAt(1 - x), bottom = brow.bottomAt(1 - x);
            // Past either end the middle moves on in a straight line: x = 1.25 adds a quarter of
            // the brow's length beyond the tail.
            const glm::vec2 middle = (top + bottom) / 2.0F + (x - std::clamp(x, 0.0F, 1.0F)) * length;
            const float halfThickness = (eyes.toLocal(bottom).y - eyes.toLocal(top).y) / 2;
            return Column{middle + patch_.min.y * down, middle + patch_.max.y * down, {halfThickness, 0, 0, 0}};
        });
    }

    const FacePatch& patch_;
    const FaceRecords& face_;
    glm::vec2 size_;
    Landmarks106 points_;
    std::vector<Vertex> vertices_;
    std::vector<Index> indices_;
};

}  // namespace

void addPatch(Mesh& mesh, const FacePatch& patch, const FaceRecords& face, Size picture) {
    PatchBuilder(patch, face, picture).addTo(mesh);
}

// Unlike the strips, this reads the landmarks in picture space and never converts them to pixels.
// Callers rely on the order, skin before lips.
std::vector<glm::vec2> colourProbesOf(const FaceRecords& face) {
    const auto between = [&](std::size_t from, std::size_t to, float share) {
        // A share of 0 is the first point and 1 the second, so 0.35 from the nose's tip to its
        // root stays nearer the tip.
        return glm::mix(face.base.points106[from], face.base.points106[to], share);
    };
    return {between(leftNostril, jaw[5], 0.5F),         between(rightNostril, jaw[27], 0.5F),
            between(noseTip, noseRoot, 0.35F),          between(lipsBottom, chin, 0.45F),
            between(openingBottom, lipsBottom, 0.45F),  between(innerLips[5], outerLips[8], 0.45F),
            between(innerLips[7], outerLips[10], 0.45F)};
}

}  // namespace zelvo::makeup
