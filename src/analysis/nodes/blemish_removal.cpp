#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>

#include "analysis/skin/face_patch_node.h"
#include "analysis/skin/log_colour.h"
#include "core/face/face_values.h"

namespace zelvo::nodes {
namespace {

constexpr int cropSide = 512;

// In face units.
constexpr float featureMargin = 0.1F;
constexpr float shadingRadius = 0.16F;
constexpr std::array<float, 3> ringRadii{0.035F, 0.06F, 0.095F};

/// As logarithms: how much darker than all of its ring a blemish is. The larger ones have to stand out more, since the
/// face's own hollows are of that size.
constexpr double minContrast = 0.03;
constexpr double contrastPerRadius = 0.5;
/// The least share of a place's darkness that its ring must be free of. The deepest part of a fold has less.
constexpr double minIsolation = 0.55;
/// Anything darker is no skin.
constexpr double maxDepth = 1.3;

/// Green shows both kinds of blemish, the dark and the red.
cv::Mat1f greenWithoutShading(const FaceCrop& crop) {
    cv::Mat green, shading;
    cv::extractChannel(crop.colours, green, 1);
    cv::medianBlur(green, shading, 2 * cvRound(shadingRadius * crop.unit) + 1);
    return logarithmOf(green) - logarithmOf(shading);
}

/// A blemish is darker than every point of a ring around it. A line, a hair or an edge crosses the ring, and is not.
cv::Mat1b findBlemishes(const FaceCrop& crop) {
    const cv::Mat1f green = greenWithoutShading(crop);
    const cv::Mat1b bare = crop.bareSkin(featureMargin) > 127;
    cv::Mat1b blemishes(green.size(), 0);
    for (const float ringRadius : ringRadii) {
        const int radius = cvRound(ringRadius * crop.unit);
        cv::Mat1b ring(2 * radius + 1, 2 * radius + 1, std::uint8_t{0});
        cv::circle(ring, {radius, radius}, radius, 1);

        cv::Mat soft, darkestOfRing, cores;
        cv::GaussianBlur(green, soft, {}, 0.2 * radius);
        cv::erode(soft, darkestOfRing, ring);
        const cv::Mat contrast = darkestOfRing - soft;
        cores = (contrast > minContrast + contrastPerRadius * ringRadius) & (contrast > -minIsolation * soft) &
                (soft > -maxDepth) & bare;
        // A spot fades out well beyond its core.
        cv::dilate(cores, cores, discOf(0.6F * float(radius)));
        blemishes |= cores;
    }
    return blemishes;
}

// Telea, "An Image Inpainting Technique Based on the Fast Marching Method", 2004. It continues the pixels at a hole's
// rim, so it is given a softened picture, or it would draw every pore there out into a streak.
cv::Mat3f removeBlemishes(const FaceCrop& crop) {
    constexpr double softening = 1.5;  // In pixels, like the next.
    constexpr double inpaintRadius = 3;

    const cv::Mat1b blemishes = findBlemishes(crop);
    cv::Mat soft, healed, change;
    cv::GaussianBlur(crop.colours, soft, {}, softening);
    cv::inpaint(soft, blemishes, healed, inpaintRadius, cv::INPAINT_TELEA);
    cv::GaussianBlur(healed, healed, {}, softening);
    cv::subtract(healed, crop.colours, change, blemishes, CV_32F);
    // The finest detail stays, so that the healed place has the grain of the skin around it.
    cv::GaussianBlur(change, change, {}, 0.5 * softening);
    return change;
}

}  // namespace

std::unique_ptr<Node> blemish_removal() {
    return std::make_unique<FacePatchNode>(removeBlemishes, cropSide, maxFaceNum);
}

}  // namespace zelvo::nodes
