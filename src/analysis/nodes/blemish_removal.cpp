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

/// In pixels: how much the picture is softened before it is healed, and from how far around a hole healing draws.
constexpr double softening = 1.5;
constexpr double inpaintRadius = 3;
constexpr float healingReach = float(inpaintRadius);

/// Anything darker, as a logarithm, is no skin.
constexpr double maxDepth = 1.3;

/// Green shows both kinds of blemish, the dark and the red. `shadingRadius` is in face units.
cv::Mat1f greenWithoutShading(const FaceCrop& crop, float shadingRadius) {
    cv::Mat green, shading;
    cv::extractChannel(crop.colours, green, 1);
    cv::medianBlur(green, shading, 2 * cvRound(shadingRadius * crop.unit) + 1);
    return logarithmOf(green) - logarithmOf(shading);
}

cv::Mat1b ringOf(int radius) {
    cv::Mat1b ring(2 * radius + 1, 2 * radius + 1, std::uint8_t{0});
    cv::circle(ring, {radius, radius}, radius, 1);
    return ring;
}

/// Small spots are darker than every point of a ring around them. A line, a hair or an edge crosses the ring, and is
/// not one.
cv::Mat1b isolatedSpots(const FaceCrop& crop, const cv::Mat1b& bare) {
    // In face units.
    constexpr float shadingRadius = 0.16F;
    constexpr std::array<float, 3> ringRadii{0.035F, 0.06F, 0.095F};
    /// As logarithms: how much darker than all of its ring a spot is. The larger ones have to stand out more, since
    /// the face's own hollows are of that size.
    constexpr double minContrast = 0.03;
    constexpr double contrastPerRadius = 0.5;
    /// The least share of a place's darkness that its ring must be free of. The deepest part of a fold has less.
    constexpr double minIsolation = 0.55;

    const cv::Mat1f green = greenWithoutShading(crop, shadingRadius);
    cv::Mat1b spots(green.size(), 0);
    for (const float ringRadius : ringRadii) {
        const int radius = cvRound(ringRadius * crop.unit);
        cv::Mat soft, darkestOfRing, cores;
        cv::GaussianBlur(green, soft, {}, 0.2 * radius);
        cv::erode(soft, darkestOfRing, ringOf(radius));
        const cv::Mat contrast = darkestOfRing - soft;
        cores = (contrast > minContrast + contrastPerRadius * ringRadius) & (contrast > -minIsolation * soft) &
                (soft > -maxDepth) & bare;
        // A spot fades out well beyond its core.
        cv::dilate(cores, cores, discOf(0.6F * float(radius)));
        spots |= cores;
    }
    return spots;
}

/// Where a picture curves up much as steeply in every direction: the bottom of a round dip.
cv::Mat1b roundDips(const cv::Mat1f& smooth) {
    /// The least ratio of the flatter curvature to the steeper one. A line, a crease or a fold is flat along itself.
    constexpr double minRoundness = 0.35;
    cv::Mat1f xx, yy, xy, spread;
    cv::Sobel(smooth, xx, CV_32F, 2, 0);
    cv::Sobel(smooth, yy, CV_32F, 0, 2);
    cv::Sobel(smooth, xy, CV_32F, 1, 1);
    const cv::Mat1f mean = 0.5 * (xx + yy);
    cv::sqrt(0.25 * (xx - yy).mul(xx - yy) + xy.mul(xy), spread);
    const cv::Mat1f flatter = mean - spread, steeper = mean + spread;
    return (flatter > 0) & (flatter > minRoundness * steeper);
}

/// The mean over a thin ring around each pixel.
cv::Mat1f ringMeanOf(const cv::Mat1f& values, int radius) {
    cv::Mat1f ring;
    ringOf(radius).convertTo(ring, CV_32F);
    ring /= cv::sum(ring)[0];
    cv::Mat1f mean;
    cv::filter2D(values, mean, CV_32F, ring, {-1, -1}, 0, cv::BORDER_REFLECT);
    return mean;
}

/// Larger spots, whose rings are wide enough to meet a wrinkle or a fold, are round and darker than their ring on
/// average. Some of that contrast remains to the ring's darkest point: lines that run on through the ring, like the
/// creases of a net of wrinkles or the rim of glasses, leave none.
cv::Mat1b roundSpots(const FaceCrop& crop, const cv::Mat1b& bare) {
    // In face units: wider than the largest spot with its fading rim, so that the shading holds none of it.
    constexpr float shadingRadius = 0.3F;
    /// The spreads of the spots looked for, as of a Gaussian, in face units.
    constexpr std::array<float, 5> spotScales{0.014F, 0.021F, 0.031F, 0.045F, 0.062F};
    /// In spreads: where a spot has faded to almost nothing, and how far it fades out beyond its core.
    constexpr float ringReach = 2.5F;
    constexpr float rimReach = 1.5F;
    constexpr double minContrast = 0.04;
    constexpr double contrastPerScale = 1.0;
    /// The share of the contrast to the ring on average that a spot has to its darkest point.
    constexpr double minIsolation = 0.25;

    const cv::Mat1f green = greenWithoutShading(crop, shadingRadius);
    cv::Mat1b spots(green.size(), 0);
    for (const float spotScale : spotScales) {
        const double scale = spotScale * crop.unit;
        const int radius = cvRound(ringReach * scale);
        cv::Mat1f soft, shape, darkestOfRing;
        cv::GaussianBlur(green, soft, {}, 0.5 * scale);
        cv::GaussianBlur(green, shape, {}, scale);
        cv::erode(soft, darkestOfRing, ringOf(radius));
        const cv::Mat1f contrast = ringMeanOf(soft, radius) - soft;
        cv::Mat1b cores = (contrast > minContrast + contrastPerScale * spotScale) &
                          (darkestOfRing - soft > minIsolation * contrast) & (soft > -maxDepth) & roundDips(shape) &
                          bare;
        cv::dilate(cores, cores, discOf(rimReach * float(scale)));
        spots |= cores;
    }
    return spots;
}

cv::Mat1b findBlemishes(const FaceCrop& crop) {
    const cv::Mat1b bare = crop.bareSkin(featureMargin) > 127;
    // Healing continues the pixels around a hole: none of them may lie beyond the bare skin, or the hair, a cap or a
    // brow would be drawn into it.
    cv::Mat1b inner;
    cv::erode(bare, inner, discOf(healingReach));
    return (isolatedSpots(crop, bare) | roundSpots(crop, bare)) & inner;
}

// Telea, "An Image Inpainting Technique Based on the Fast Marching Method", 2004. It continues the pixels at a hole's
// rim, so it is given a softened picture, or it would draw every pore there out into a streak.
cv::Mat3f removeBlemishes(const FaceCrop& crop) {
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
