/*
 * Draws small grey masks of the face and of the open mouth, with the matrix that leads from input
 * pixels into each. Both entry points collect an outline in pixels and pass it to fill(), which
 * turns it upright along the eye line, fits it into the square and shades each pixel by its
 * distance to the outline.
 */
#include "core/face/face_masks.h"

#include <numbers>

#include "core/face/face_contours.h"
#include "core/face/standard_face.h"

namespace zelvo {
namespace {

constexpr int maskSide = 64;
/// In pixels of the mask: the room around the outline, and half the width of its soft edge.
constexpr float marginPixels = 3;
constexpr float softPixels = 1.5F;

/// Negative inside.
float distanceToOutline(glm::vec2 at, const std::vector<glm::vec2>& outline) {
    float nearest = maskSide;
    bool inside = false;
    // Starting from the last point closes the outline, which therefore must not be empty.
    glm::vec2 from = outline.back();
    for (const glm::vec2 to : outline) {
        const glm::vec2 along = to - from;
        // The lower bound keeps a repeated point, an edge of no length, from dividing by zero.
        const float share =
            std::clamp(glm::dot(at - from, along) / std::max(glm::dot(along, along), 1e-9F), 0.0F, 1.0F);
        nearest = std::min(nearest, glm::distance(at, from + share * along));
        // Each edge that crosses the ray to the right of the point flips the result, so an odd
        // number means inside. An edge passing the first test has ends at different heights, so
        // along.y is not zero.
        if ((from.y > at.y) != (to.y > at.y) && at.x < from.x + along.x * (at.y - from.y) / along.y) inside = !inside;
        from = to;
    }
    return inside ? -nearest : nearest;
}

/// The outline is in input pixels.
std::optional<FaceMaskRecord> fill(std::vector<glm::vec2> outline, const Chord& eyes) {
    if (eyes.length() < 1) return std::nullopt;
    glm::vec2 low = eyes.toLocal(outline.front());
    glm::vec2 high = low;
    for (const glm::vec2 point : outline) {
        low = glm::min(low, eyes.toLocal(point));
        high = glm::max(high, eyes.toLocal(point));
    }
    // The longer side fills the 58 pixels between the margins: an outline 2.9 eye distances high
    // gets 20 pixels per eye distance.
    const float scale = (maskSide - 2 * marginPixels) / std::max({high.x - low.x, high.y - low.y, 0.01F});
    const auto toMask = [&](glm::vec2 point) {
        return (eyes.toLocal(point) - (low + high) / 2.0F) * scale + maskSide / 2.0F;
    };
    std::ranges::transform(outline, outline.begin(), toMask);

    auto image = std::make_shared<AlgorithmImage>(Size{maskSide, maskSide}, PixelFormat::Grey8);
    for (int i = 0; std::uint8_t & grey : image->bytes()) {
        const float outside = distanceToOutline(glm::vec2(i % maskSide, i / maskSide) + 0.5F, outline);
        // Full white from 1.5 pixels inside, 128 on the outline itself, and black from 1.5 pixels
        // outside.
        grey = static_cast<std::uint8_t>(std::lround(255 * (1 - glm::smoothstep(-softPixels, softPixels, outside))));
        ++i;
    }
    constexpr float span = 1000;
    // The matrix is read off toMask() by mapping the origin and one far point on each axis. The
    // long span keeps float rounding small in the differences.
    const glm::vec2 origin = toMask({0, 0});
    const glm::vec2 x = (toMask({span, 0}) - origin) / span;
    const glm::vec2 y = (toMask({0, span}) - origin) / span;
    return FaceMaskRecord{{x.x, y.x, origin.x, x.y, y.y, origin.y}, maskSide, std::move(image)};
}

std::vector<glm::vec2> outlineOf(const Landmarks106& points, landmark::Run run) {
    return {points.begin() + static_cast<std::ptrdiff_t>(run.first),
            points.begin() + static_cast<std::ptrdiff_t>(run.last() + 1)};
}

}  // namespace

std::optional<FaceMaskRecord> faceMaskRecord(const FaceBaseRecord& face, Size picture) {
    const Landmarks106 points = inPixels(face.points106, picture.vec());
    std::vector<glm::vec2> outline = outlineOf(points, landmark::jaw);
    // No landmark lies on the forehead, so it is half an ellipse over the temples.
    constexpr int steps = 10;
    const Chord temples(outline.front(), outline.back());
    // Runs from the outline's last point back over the forehead to its first. Steps 0 and 10 are
    // left out because they would repeat the temples. Step 5 is the top, and dividing by the full
    // face width turns face units into lengths of the temple chord.
    for (int step = 1; step < steps; ++step) {
        const float angle = std::numbers::pi_v<float> * static_cast<float>(step) / steps;
        outline.push_back(temples.toPicture(
            {(1 + std::cos(angle)) / 2, -std::sin(angle) * faceForeheadHeight / (2 * faceHalfWidth)}));
    }
    return fill(std::move(outline), eyeLine(points));
}

std::optional<FaceMaskRecord> teethMaskRecord(const FaceBaseRecord& face, Size picture) {
    const Landmarks106 points = inPixels(face.points106, picture.vec());
    return mouthIsOpen(points) ? fill(outlineOf(points, landmark::innerLips), eyeLine(points)) : std::nullopt;
}

}  // namespace zelvo
