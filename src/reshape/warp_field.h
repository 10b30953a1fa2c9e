#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/scene/renderer.h"

namespace zelvo {

/// Limits a pull to one side of a line, fading in over `feather` pixels.
struct HalfPlane {
    glm::vec2 point;
    /// Points into the side that moves; of length 1.
    glm::vec2 normal;
    float feather;
};

/// One smooth displacement, in input pixels with y down. It acts in full on a plateau in the middle of its area and
/// eases to nothing at the rim.
struct Pull {
    enum class Shape { Ellipse, Box };

    /// The area's corners: top left, top right, bottom left, bottom right. An ellipse touches its sides.
    std::array<glm::vec2, 4> corners;
    /// How the corners would move on the plateau; what lies between follows.
    std::array<glm::vec2, 4> moves;
    /// A fraction of the way to the rim.
    float plateau = 0;
    Shape shape = Shape::Ellipse;
    std::optional<HalfPlane> side;
};

/// A right-angled frame in the picture, such as that of a face.
struct WarpFrame {
    /// In input pixels: one unit along each of the frame's axes.
    glm::vec2 across;
    glm::vec2 down;

    [[nodiscard]] glm::vec2 toPixels(glm::vec2 units) const { return units.x * across + units.y * down; }
};

/// A pull in the units of a frame, around a point that is given with it.
struct PullShape {
    glm::vec2 offset{0};
    glm::vec2 radius{1};
    float plateau = 0;
    glm::vec2 shift{0};
    /// Per axis: 0.1 makes the plateau about a tenth larger.
    glm::vec2 growth{0};
    /// In radians, from across towards down.
    float turn = 0;
    Pull::Shape shape = Pull::Shape::Ellipse;

    [[nodiscard]] Pull placed(glm::vec2 anchor, const WarpFrame& frame, float amount) const;
};

/// The pulls of one frame. However many there are, the picture is resampled once, and only where they reach. It never
/// folds, and nothing is pulled in from beyond its edges.
class WarpField {
public:
    void reset(Size picture);
    /// Ignores a pull that moves nothing, lies outside the picture or is absurdly large.
    void add(const Pull& pull);
    [[nodiscard]] Size pictureSize() const { return picture_; }

    /// Draws the warped source over the target, which must already hold the source.
    void record(CommandBuffer& commands, const TexturePtr& source, const TexturePtr& target);

private:
    struct Bounds {
        glm::vec2 low;
        glm::vec2 high;
    };

    void addPatch(const Pull& pull, glm::vec2 cellsPerPixel);
    void coverWithTiles(const Bounds& region);
    void makeResources();

    Size picture_;
    std::vector<Pull> pulls_;
    std::vector<Bounds> bounds_;
    float finestPixels_ = 0;

    std::vector<Vertex> vertices_;
    std::vector<Index> indices_;
    MeshPtr patches_;
    MeshPtr tiles_;
    TexturePtr velocity_;
    TexturePtr field_;
    MaterialPtr material_;
};

}  // namespace zelvo
