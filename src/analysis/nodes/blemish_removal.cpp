#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>

#include "analysis/skin/face_patch_node.h"
#include "analysis/skin/face_shapes.h"
#include "analysis/skin/log_colour.h"
#include "core/face/face_values.h"

namespace zelvo::nodes {
namespace {

constexpr int cropSide = 512;

// In face units.
constexpr float featureMargin = 0.1F;
/// A soft skin mask takes the shadowed skin along the edge of a cap or the hair for skin. It darkens steeply towards
/// that edge, as no smooth shading does, and would bend any dip fitted beside it.
constexpr float skinEdgeMargin = 0.04F;

/// In pixels: how much the picture is softened before it is healed, and from how far around a hole healing draws.
constexpr double softening = 1.5;
constexpr double inpaintRadius = 3;
constexpr float healingReach = float(inpaintRadius);

/// Anything darker, as a logarithm, is no skin.
constexpr double maxDepth = 1.3;
/// In spreads of the wider: how near a lifted dip another is taken to be the same spot.
constexpr double liftedReach = 2;
/// In spreads: the core of a dip lifted as fitted, where what the lift leaves is healed from the lifted skin around.
constexpr double coreReach = 1;
/// Of a dip's spread: a fit wider than so is no longer taken for the same spot. On the round of the chin a fit twice as
/// wide took the chin's shading for a deeper dip, and its lift left a pale patch.
constexpr double largestWidening = 1.5;
/// In the logarithm of the green. A deeper dip, darker than a third of the skin around, is no spot but a shadow that a
/// fit has bent into a round one, as beside the corner of glasses or under their rim: lifted, that shadow came out as
/// an orange speck or a pale streak. A spot so dark on plain bare skin is still taken out.
constexpr double maxDepthOfASpot = 1.0;
/// The least share of a dip's body that the robust fit has to trust for the place to be a spot; see `liftedDipsAt`.
constexpr double minTrustedBody = 0.7;

/// In face units: half the width of the widest wrinkle or crease that is told from the skin around as a thin line
/// beside any spot; see `lineHalfWidthBeside`.
constexpr float thinLineWidth = 0.02F;

/// In face units: half the width of the widest line that is told from a spot of `spotScale` as a part of the skin
/// around it. The deep creases of an older face are often wider than `thinLineWidth`, and beside a larger spot one of
/// them bends every fit as a fold does. A line up to as wide as the spot's spread is still told from the spot: a
/// closing of half that width fills an eighth of the spot's depth at its centre, and the fit takes the rest as its dip.
float lineHalfWidthBeside(float spotScale) {
    constexpr float shareOfSpread = 0.5F;
    return std::max(thinLineWidth, shareOfSpread * spotScale);
}

/// In pixels.
double apart(cv::Point one, cv::Point other) {
    const cv::Point2d gap = one - other;
    return std::hypot(gap.x, gap.y);
}

/// Whether two dips, or a dip and a place that is fitted again, are taken for one spot.
template <typename One, typename Other>
bool ofOneSpot(const One& one, const Other& other) {
    return apart(one.centre, other.centre) < liftedReach * std::max(one.spread, other.spread);
}

/// Green shows both kinds of blemish, the dark and the red. `shadingRadius` is in face units.
cv::Mat1f greenWithoutShading(const FaceCrop& crop, float shadingRadius) {
    cv::Mat green, shading;
    cv::extractChannel(crop.colours, green, 1);
    cv::medianBlur(green, shading, 2 * cvRound(shadingRadius * crop.unit) + 1);
    return logarithmOf(green) - logarithmOf(shading);
}

/// Logarithms less their median over a square of `side` pixels. A median needs bytes: the values are counted in
/// `steps` to one, about 0.
cv::Mat1f lessItsMedianAround(const cv::Mat1f& values, double steps, int side) {
    constexpr double middle = 128;
    cv::Mat bytes;
    cv::Mat shading;
    values.convertTo(bytes, CV_8U, steps, middle);
    cv::medianBlur(bytes, shading, side);
    shading.convertTo(shading, CV_32F, 1 / steps, -middle / steps);
    return values - shading;
}

/// How much redder than the green a place is than the skin around: shading darkens both alike, so a red spot shows
/// in it where a fold or a wrinkle beside it is darker. Higher is less red, like green is less dark.
cv::Mat1f rednessWithoutShading(const cv::Mat3f& logs, float shadingRadius, float unit) {
    /// In steps of a two-hundredth of a logarithm around no difference.
    constexpr double steps = 200;
    cv::Mat1f channels[3];
    cv::split(logs, channels);
    return lessItsMedianAround(channels[1] - channels[0], steps, 2 * cvRound(shadingRadius * unit) + 1);
}

/// The colour that shade takes on this face's skin, as a unit direction of the log colours: the way along which they
/// vary most over the bare skin. Light falling off over the round of the face, into a fold or beside the nose darkens
/// every colour, but skin scatters the red out of its depth into its own shade, so that shade is no grey: on an old
/// portrait it darkened the green twice as much as the red, and a fold showed in the redness as a red line does.
cv::Vec3d shadeColourOf(const cv::Mat3f& logs, const cv::Mat1b& bare) {
    std::vector<cv::Point> skin;
    cv::findNonZero(bare, skin);
    if (skin.size() < 3) return cv::normalize(cv::Vec3d(1, 1, 1));
    cv::Mat1f samples(int(skin.size()), 3);
    for (std::size_t i = 0; i < skin.size(); ++i) {
        const cv::Vec3f& colour = logs(skin[i]);
        for (int c = 0; c < 3; ++c) samples(int(i), c) = colour[c];
    }
    cv::Mat covariance, mean;
    cv::calcCovarMatrix(samples, covariance, mean, cv::COVAR_NORMAL | cv::COVAR_ROWS, CV_64F);
    cv::Mat values, vectors;
    cv::eigen(covariance, values, vectors);
    cv::Vec3d shade(vectors.at<double>(0, 0), vectors.at<double>(0, 1), vectors.at<double>(0, 2));
    return shade[1] < 0 ? -shade : shade;
}

/// The mix of log colours nearest the green in which the face's shade colour cancels: shade of any depth leaves it as
/// it is, while a red spot, which darkens the blue no more than the green, still shows. Higher is less dark, like the
/// green.
cv::Vec3d shadelessGreenOf(cv::Vec3d shade) {
    const cv::Vec3d green(0, 1, 0);
    return cv::normalize(green - green.dot(shade) * shade);
}

/// A mix of log colours less its median around, as `rednessWithoutShading`; `shadingRadius` is in face units.
cv::Mat1f mixWithoutShading(const cv::Mat3f& logs, cv::Vec3d weights, float shadingRadius, float unit) {
    /// In steps of a four-hundredth of a logarithm around the mix's mean.
    constexpr double steps = 400;
    cv::Mat1f mix;
    cv::transform(logs, mix, cv::Matx13f(float(weights[0]), float(weights[1]), float(weights[2])));
    return lessItsMedianAround(mix - float(cv::mean(mix)[0]), steps, 2 * cvRound(shadingRadius * unit) + 1);
}

cv::Mat1b ringOf(int radius) {
    cv::Mat1b ring(2 * radius + 1, 2 * radius + 1, std::uint8_t{0});
    cv::circle(ring, {radius, radius}, radius, 1);
    return ring;
}

/// How round the dark place around `centre` is: the ratio of the narrower spread to the wider one of what lies darker
/// than `level` within `radius`, each pixel weighted by how much darker. A crease, even a short stretch of one, and the
/// bend of a fold are long and narrow; a spot stays round with the pores around it.
double roundnessAt(const cv::Mat1f& values, cv::Point centre, int radius, float level) {
    const cv::Rect window =
        cv::Rect(centre.x - radius, centre.y - radius, 2 * radius + 1, 2 * radius + 1) & cv::Rect({}, values.size());
    cv::Mat1f weights = cv::max(level - values(window), 0.0F);
    cv::Mat1b disc(window.size(), std::uint8_t{0});
    cv::circle(disc, centre - window.tl(), radius, 1, cv::FILLED);
    weights.setTo(0, disc == 0);
    const cv::Moments m = cv::moments(weights);
    const double middle = 0.5 * (m.mu20 + m.mu02);
    const double spread = std::sqrt(0.25 * (m.mu20 - m.mu02) * (m.mu20 - m.mu02) + m.mu11 * m.mu11);
    return middle + spread > 0 ? (middle - spread) / (middle + spread) : 1;
}

/// Keeps the cores of spots whose darkest part is round. Where wrinkles cross or a crease bends, a short dark stretch
/// can stand out from its ring like a spot, and is narrower.
void keepRound(cv::Mat1b& cores, const cv::Mat1f& values, const cv::Mat1f& contrast, int radius) {
    /// The least roundness of what is darker than halfway from a core to its ring.
    constexpr double minRoundness = 0.3;
    std::vector<cv::Point> corePixels;
    cv::findNonZero(cores, corePixels);
    for (const cv::Point core : corePixels) {
        const float halfway = values(core) + 0.5F * contrast(core);
        if (roundnessAt(values, core, radius, halfway) < minRoundness) cores(core) = 0;
    }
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
        cv::Mat1f soft, darkestOfRing;
        cv::GaussianBlur(green, soft, {}, 0.2 * radius);
        cv::erode(soft, darkestOfRing, ringOf(radius));
        const cv::Mat1f contrast = darkestOfRing - soft;
        cv::Mat1b cores = (contrast > minContrast + contrastPerRadius * ringRadius) &
                          (contrast > -minIsolation * soft) & (soft > -maxDepth) & bare;
        keepRound(cores, soft, contrast, radius);
        // A spot fades out well beyond its core.
        cv::dilate(cores, cores, discOf(0.6F * float(radius)));
        spots |= cores;
    }
    return spots;
}

/// Where a picture curves up much as steeply in every direction: the bottom of a round dip. `minRoundness` is the least
/// ratio of the flatter curvature to the steeper one: a line, a crease or a fold is flat along itself.
cv::Mat1b roundDips(const cv::Mat1f& smooth, double minRoundness) {
    cv::Mat1f xx, yy, xy, spread;
    cv::Sobel(smooth, xx, CV_32F, 2, 0);
    cv::Sobel(smooth, yy, CV_32F, 0, 2);
    cv::Sobel(smooth, xy, CV_32F, 1, 1);
    const cv::Mat1f mean = 0.5 * (xx + yy);
    cv::sqrt(0.25 * (xx - yy).mul(xx - yy) + xy.mul(xy), spread);
    const cv::Mat1f flatter = mean - spread, steeper = mean + spread;
    return (flatter > 0) & (flatter > minRoundness * steeper);
}

/// A Gaussian blur of the pixels in `heard` alone, or of all where it is empty.
cv::Mat1f blurOf(const cv::Mat1f& values, const cv::Mat1b& heard, double spread) {
    cv::Mat1f blurred;
    if (heard.empty()) {
        cv::GaussianBlur(values, blurred, {}, spread);
        return blurred;
    }
    /// Against dividing by nothing far from any pixel heard.
    constexpr float leastWeight = 1e-3F;
    cv::Mat1f weights, sums, counts;
    heard.convertTo(weights, CV_32F, 1 / 255.0);
    cv::GaussianBlur(values.mul(weights), sums, {}, spread);
    cv::GaussianBlur(weights, counts, {}, spread);
    cv::divide(sums, cv::max(counts, leastWeight), blurred);
    return blurred;
}

/// The mean over the bare skin of a thin ring around each pixel: hair, a cap or the backdrop beyond the face's edge
/// say nothing of the skin's own level. Where the ring meets no skin at all, the pixel's own value.
cv::Mat1f ringMeanOf(const cv::Mat1f& values, const cv::Mat1b& bare, int radius) {
    cv::Mat1f ring, weights, sums, counts;
    ringOf(radius).convertTo(ring, CV_32F);
    bare.convertTo(weights, CV_32F, 1 / 255.0);
    cv::filter2D(values.mul(weights), sums, CV_32F, ring, {-1, -1}, 0, cv::BORDER_CONSTANT);
    cv::filter2D(weights, counts, CV_32F, ring, {-1, -1}, 0, cv::BORDER_CONSTANT);
    cv::Mat1f mean;
    cv::divide(sums, counts, mean, 1, CV_32F);
    values.copyTo(mean, counts <= 0);
    return mean;
}

/// How spots are told at one scale, in the terms of `roundSpots`.
struct CoreTest {
    double scale = 0;
    int ringRadius = 0;
    double minContrast = 0;
    /// Whether some contrast must remain to the ring's darkest point, and the darkest part be round.
    bool isolated = false;
    double minRoundness = 0;
    double minIsolation = 0;
    /// The pixels that say something of the skin's level around a spot: empty for all of them.
    cv::Mat1b heard;
};

struct Cores {
    cv::Mat1b cores;
    /// How much darker than its ring on average each pixel is.
    cv::Mat1f contrast;
};

Cores coresOf(const cv::Mat1f& values, const cv::Mat1b& bare, const CoreTest& test) {
    const cv::Mat1f soft = blurOf(values, test.heard, 0.5 * test.scale);
    const cv::Mat1f shape = blurOf(values, test.heard, test.scale);
    Cores found{.contrast = ringMeanOf(soft, bare, test.ringRadius) - soft};
    found.cores = (found.contrast > test.minContrast) & (soft > -maxDepth) & roundDips(shape, test.minRoundness) & bare;
    if (test.isolated) {
        cv::Mat1f darkestOfRing, ring = soft.clone();
        if (!test.heard.empty()) ring.setTo(std::numeric_limits<float>::max(), test.heard == 0);
        cv::erode(ring, darkestOfRing, ringOf(test.ringRadius));
        found.cores &= darkestOfRing - soft > test.minIsolation * found.contrast;
        keepRound(found.cores, soft, found.contrast, test.ringRadius);
    }
    return found;
}

/// Where a dip stands out most, with its whole core on bare skin. `amongCores`: most among the cores alone, where a
/// darker place beside them, such as a shadow, is none.
cv::Mat1b centresOf(const Cores& found, const cv::Mat1b& bare, double scale, bool amongCores) {
    cv::Mat1b coreOnSkin;
    cv::erode(bare, coreOnSkin, discOf(float(scale)));
    coreOnSkin &= found.cores;
    cv::Mat1f contrast = found.contrast.clone(), strongest;
    if (amongCores) contrast.setTo(-std::numeric_limits<float>::max(), coreOnSkin == 0);
    cv::dilate(contrast, strongest, discOf(float(scale)));
    return coreOnSkin & (found.contrast >= strongest);
}

/// Where the cores that have no place among `places` stand out most among the cores alone. A larger spot's core may lie
/// a few pixels from a place that stands out more without being a core of its own, such as the edge of a shadow or a
/// crease beside the spot: it outshines the spot, which then has no place and is never fitted at that scale.
cv::Mat1b outshoneCentresOf(const Cores& found, const cv::Mat1b& bare, double scale, const cv::Mat1b& places) {
    cv::Mat1b coreOnSkin;
    cv::erode(bare, coreOnSkin, discOf(float(scale)));
    coreOnSkin &= found.cores;
    cv::Mat1i blobs;
    const int count = cv::connectedComponents(coreOnSkin, blobs, 8, CV_32S);
    std::vector<bool> placed(std::size_t(count), false);
    std::vector<cv::Point> at;
    cv::findNonZero(places, at);
    for (const cv::Point place : at) placed[std::size_t(blobs(place))] = true;
    cv::Mat1b outshone(places.size(), std::uint8_t{0});
    cv::findNonZero(centresOf(found, bare, scale, true), at);
    for (const cv::Point centre : at) {
        if (!placed[std::size_t(blobs(centre))]) outshone(centre) = 255;
    }
    return outshone;
}

/// The skin and the features, which say something of the skin's level around a spot; the hair, a cap, glasses or the
/// backdrop do not.
cv::Mat1b facePartsOf(const FaceCrop& crop, float skinEdgeMargin, float featureMargin) {
    cv::Mat1b parts = crop.bareSkin(0, skinEdgeMargin) > 127, features(parts.size(), 0);
    paintFeatures(features, crop.points, featureMargin);
    paintNostrils(features, crop.points, 0.5F * featureMargin);
    return parts | features;
}

/// Where to fit dips that a `looser` test finds, which asks less roundness. A dip on the slope of a shadow, as below a
/// cap's brim, curves less along the slope; the fit judges it. The looser test is told from the face's parts alone,
/// since a cap or the hair beside the skin neither bends a spot's shape nor stands for its ring's darkest point, and it
/// asks that some contrast remain to that point, which holds off a line through the ring. `bare` keeps off the
/// shadowed skin along the edge of a cap or the hair, which would bend any dip fitted beside it.
cv::Mat1b looserPlacesToFit(const cv::Mat1f& values, const cv::Mat1b& bare, const CoreTest& looser) {
    return centresOf(coresOf(values, bare, looser), bare, looser.scale, true);
}

/// Smooth shading as a fit has it, at `u` and `v` from the centre in its reach: a constant, slopes and curvatures.
constexpr int shadingCount = 6;
cv::Vec<double, shadingCount> shadingTerms(double u, double v) {
    return {1, u, v, u * u, u * v, v * v};
}

/// A valley that runs straight through a fit's reach, as a fold, a crease or the side of the nose does. Its profile
/// across is free: a row of narrow Gaussian bumps side by side, each as deep as the fit finds.
struct Fold {
    static constexpr int bumps = 7;
    /// Of the gap between the bumps.
    static constexpr double bumpSpread = 0.6;

    /// Towards which the valley is crossed, in radians.
    double angle = 0;
    /// In pixels.
    double gap = 1;
    /// How much each bump darkens the green.
    cv::Vec<double, bumps> green;

    /// Each bump's shape at an offset from the centre. Each is the last times a ratio that falls by the same factor
    /// from one bump to the next, which spares all but two exponentials.
    [[nodiscard]] cv::Vec<double, bumps> bumpsAt(double dx, double dy) const {
        constexpr double twiceVariance = 2 * bumpSpread * bumpSpread;
        static const double fall = std::exp(-2 / twiceVariance);
        constexpr int middle = bumps / 2;
        // How far across from the first bump's centre, in gaps.
        const double first = (dx * std::cos(angle) + dy * std::sin(angle)) / gap + middle;
        double shape = std::exp(-first * first / twiceVariance);
        double ratio = std::exp((2 * first - 1) / twiceVariance);
        cv::Vec<double, bumps> shapes;
        for (int bump = 0; bump < bumps; ++bump) {
            shapes[bump] = shape;
            shape *= ratio;
            ratio *= fall;
        }
        return shapes;
    }
    [[nodiscard]] double greenAt(double dx, double dy) const { return green.dot(bumpsAt(dx, dy)); }
};

/// How alike a dip is on every side of its centre, each side an eighth of the fit's reach around it. A side's darkening
/// is the depth of the dip fitted to that side alone, as a share of the whole dip's depth.
struct Sides {
    double leastDarkening = 0;
    double mostDarkening = 0;
    /// The least share of a side's weight in the dip that lies on bare skin.
    double leastCover = 0;
};

/// A dip of the shape of a Gaussian, in logarithms of the colours.
struct RoundSpot {
    cv::Point centre;
    /// In pixels.
    double spread = 0;
    cv::Vec3f depth;
    /// The green of the skin around without the dip, in the terms of the fit, over the fit's reach.
    cv::Vec<double, 6> shading;
    int reach = 1;
    /// The share of what the shading leaves unexplained of the skin around the centre that the dip explains.
    double fit = 0;
    Sides sides;
    /// Whether only the fit that sets aside what smooth shading cannot explain found it.
    bool robust = false;
    /// How much of the dip's body, from half a spread out to one and a half, its fit trusts: all of it for the plain
    /// fit.
    double trustedBody = 1;
    /// Of the plain and robust fits: what the shading alone and what the shading with the dip leave of the mix
    /// within each whole number of pixels of the centre, so that fits of different reaches can be weighed over the
    /// same skin; see `shareWithin`.
    std::vector<cv::Vec2d> leftWithin;
    /// What darkens the skin around besides, where the fit found the dip on a fold.
    std::optional<Fold> fold;
    /// Whether the fit took the thin lines around as a part of the skin.
    bool lined = false;
    /// Whether the fit set aside the part of its reach towards a shade beside it; see `dipAwayFromShade`.
    bool awayFromShade = false;
    /// Whether the fit was judged without the shade colour of its own place; see `dipWithoutItsOwnShade`.
    bool ownShade = false;
    /// Whether the fit was moved off the core that it was found at; see `movedWithoutShade`.
    bool moved = false;
    /// What is lifted, where it is not the dip as judged: the same terms, in the same reach.
    struct Lift {
        double spread = 0;
        cv::Vec3f depth;
        cv::Vec<double, 6> shading;
    };
    std::optional<Lift> lift;
};

/// How a dip is looked for and judged: the bare skin that it is fitted to, the mix of log colours that the fit is
/// judged by, and the least depth of that mix.
struct Judging {
    cv::Mat1b bare;
    cv::Vec3d weights;
    double minMixDepth = 0;
    /// Where a dip may be fitted beside a fold.
    cv::Mat1b folded;
    /// The least spread looked for, in pixels, at which a dip may be lifted as fitted over curved shading; see
    /// `fitSpot`.
    double curvedLiftFrom = std::numeric_limits<double>::infinity();
    /// What thin dark lines darken the green by, where a fit may take them as a part of the skin; see `linedDipAt`.
    cv::Mat1f lines;
    /// In spreads of the dip, where not 0: a fit's share is that of the skin within so far of its centre alone; see
    /// `shadelessSignalOf`.
    double bodyReach = 0;
    /// The face's shade colour, where `weights` are the green without it.
    cv::Vec3d shade;
};

/// `skinAt`, the level of the skin without the dip at an offset from the centre, and `depth`, above 0, are the fit's in
/// the mix of log colours in `weights`.
template <typename SkinAt>
Sides sidesOf(const cv::Mat3f& logs, const cv::Mat1b& bare, cv::Point centre, int reach, double spread,
              cv::Vec3d weights, const SkinAt& skinAt, double depth) {
    constexpr int sideCount = 8;
    std::array<double, sideCount> darkening{}, weight{}, allWeight{};
    const cv::Rect window =
        cv::Rect(centre.x - reach, centre.y - reach, 2 * reach + 1, 2 * reach + 1) & cv::Rect({}, logs.size());
    for (int y = window.y; y < window.br().y; ++y) {
        for (int x = window.x; x < window.br().x; ++x) {
            const double dx = x - centre.x, dy = y - centre.y, distance2 = dx * dx + dy * dy;
            if (distance2 > reach * reach) continue;
            const double shape = std::exp(-distance2 / (2 * spread * spread));
            const auto side =
                std::size_t(std::min(sideCount - 1, int((std::atan2(dy, dx) + CV_PI) / (2 * CV_PI) * sideCount)));
            allWeight[side] += shape * shape;
            if (bare(y, x) == 0) continue;
            const double below = skinAt(dx, dy) - weights.dot(cv::Vec3d(logs(y, x)));
            darkening[side] += below * shape;
            weight[side] += shape * shape;
        }
    }
    constexpr double none = std::numeric_limits<double>::infinity();
    Sides sides{.leastDarkening = none, .mostDarkening = -none, .leastCover = 1};
    for (std::size_t side = 0; side < sideCount; ++side) {
        const double share = weight[side] > 0 ? darkening[side] / weight[side] / depth : 0;
        sides.leastDarkening = std::min(sides.leastDarkening, share);
        sides.mostDarkening = std::max(sides.mostDarkening, share);
        sides.leastCover = std::min(sides.leastCover, allWeight[side] > 0 ? weight[side] / allWeight[side] : 0);
    }
    return sides;
}

/// Smooth shading and a Gaussian dip fitted by least squares to the bare skin around a place, at a few spreads about
/// the given one at once, each pixel weighted by how much it is trusted. The fit is judged by the mix of log colours in
/// `weights`.
class SpotFit {
public:
    /// How much each pixel of the window is trusted, row by row over it; empty for all alike.
    using Trust = cv::Mat1f;

    /// What the least squares found: the shading and the depth of the green and of the mix, and every colour's terms.
    struct Terms {
        cv::Vec3f depth;
        cv::Vec<double, 6> shading, mixShading;
        double mixDepth = 0;
        /// How much of the thin lines' darkening the skin around holds, in the mix; 0 where they are not fitted.
        double mixLines = 0;
        cv::Matx<double, 8, 3> all = cv::Matx<double, 8, 3>::zeros();
    };

    /// The spread of the best dip, with its terms, and what is left of the shading alone; none where no dip helps.
    struct Best {
        std::optional<std::size_t> step;
        Terms terms;
        double left = 0, shadingLeft = 0;
        /// The terms of the shading alone.
        Terms shading;
    };

    /// Spreads tried, as shares of the one given.
    static constexpr std::array<double, 5> spreadSteps{0.7, 0.84, 1.0, 1.2, 1.44};

    /// `lines`, where not empty, is what thin dark lines darken the green by, fitted as a part of the skin around.
    SpotFit(const cv::Mat3f& logs, const cv::Mat1b& bare, cv::Point centre, double spread, cv::Vec3d weights,
            const cv::Mat1f& lines = {})
        : logs_(logs),
          bare_(bare),
          lines_(lines),
          centre_(centre),
          spread_(spread),
          weights_(weights),
          reach_(reachOf(spread)),
          window_(cv::Rect(centre.x - reach_, centre.y - reach_, 2 * reach_ + 1, 2 * reach_ + 1) &
                  cv::Rect({}, logs.size())) {}

    [[nodiscard]] int reach() const { return reach_; }
    /// Of a fit about the given spread, in pixels.
    static int reachOf(double spread) { return cvRound(fitReach * spread * spreadSteps.back()); }

    /// Whether enough of the place is bare skin to say what its level is.
    [[nodiscard]] bool hasEnoughSkin() const {
        const double nearby = bareReach * spread_;
        double count = 0;
        for (int y = window_.y; y < window_.br().y; ++y) {
            for (int x = window_.x; x < window_.br().x; ++x) {
                const double dx = x - centre_.x, dy = y - centre_.y;
                if (dx * dx + dy * dy <= nearby * nearby && bare_(y, x) != 0) ++count;
            }
        }
        return count >= minBareShare * CV_PI * nearby * nearby;
    }

    /// Gathers the sums that every fit below is solved from.
    void sum(const Trust& trust) {
        normal_.fill(cv::Matx<double, terms, terms>::zeros());
        moments_.fill(cv::Matx<double, terms, 3>::zeros());
        squares_ = 0;
        for (int y = window_.y; y < window_.br().y; ++y) {
            for (int x = window_.x; x < window_.br().x; ++x) {
                if (!inReach(x, y)) continue;
                const double t = trust.empty() ? 1 : trust(y - window_.y, x - window_.x);
                if (t <= 0) continue;
                const cv::Vec3f& value = logs_(y, x);
                for (std::size_t step = 0; step < spreadSteps.size(); ++step) {
                    const cv::Vec<double, terms> row = rowAt(x, y, spread_ * spreadSteps[step]);
                    normal_[step] += t * (row * row.t());
                    for (int term = 0; term < terms; ++term)
                        for (int c = 0; c < 3; ++c) moments_[step](term, c) += t * row[term] * value[c];
                }
                const double mixed = weights_.dot(cv::Vec3d(value));
                squares_ += t * mixed * mixed;
            }
        }
    }

    /// Curved shading is taken only where it explains much more than flat shading does.
    [[nodiscard]] Best best() const {
        Best best;
        Terms shadingTerms;
        const bool lined = !lines_.empty();
        const double flatLeft = leftOver(lined ? std::span<const int>(flatLined) : flatShading, 0, shadingTerms);
        const double curvedLeft = leftOver(lined ? std::span<const int>(curvedLined) : curvedShading, 0, shadingTerms);
        const bool curved = curvedLeft < curvedGain * flatLeft;
        best.shadingLeft = curved ? curvedLeft : flatLeft;
        if (!curved) leftOver(lined ? std::span<const int>(flatLined) : flatShading, 0, shadingTerms);
        best.terms = shadingTerms;
        best.shading = shadingTerms;
        best.left = best.shadingLeft;
        const std::span<const int> withDip =
            lined ? (curved ? std::span<const int>(curvedLinedWithDip) : flatLinedWithDip)
                  : (curved ? std::span<const int>(curvedWithDip) : flatWithDip);
        for (std::size_t step = 0; step < spreadSteps.size(); ++step) {
            Terms found;
            const double left = leftOver(withDip, step, found);
            if (left >= best.left) continue;
            best = {
                .step = step, .terms = found, .left = left, .shadingLeft = best.shadingLeft, .shading = best.shading};
        }
        return best;
    }

    /// The dip that leaves the least over curved shading, whichever shading `best` takes.
    [[nodiscard]] Best bestOverCurvedShading() const {
        Best found{.left = std::numeric_limits<double>::infinity()};
        for (std::size_t step = 0; step < spreadSteps.size(); ++step) {
            Terms terms;
            const double left = leftOver(curvedWithDip, step, terms);
            if (left < found.left) found = {.step = step, .terms = terms, .left = left};
        }
        return found;
    }

    /// The share of what the shading alone leaves of the mix within `radius` pixels of the centre that the dip of
    /// `fit` explains.
    [[nodiscard]] double shareWithin(const Best& fit, double radius) const {
        double withoutDip = 0, withDip = 0;
        eachLeft(fit, [&](double distance, double shadingLeft, double dipLeft) {
            if (distance > radius) return;
            withoutDip += shadingLeft;
            withDip += dipLeft;
        });
        return withoutDip > 0 ? 1 - withDip / withoutDip : 0;
    }

    /// What the shading alone and with the dip of `fit` leave of the mix within each whole number of pixels of the
    /// centre, out to the reach.
    [[nodiscard]] std::vector<cv::Vec2d> leftWithin(const Best& fit) const {
        std::vector<cv::Vec2d> left(std::size_t(reach_) + 1, cv::Vec2d::all(0));
        eachLeft(fit, [&](double distance, double shadingLeft, double dipLeft) {
            const auto ring = std::size_t(std::ceil(distance));
            left[std::min(ring, left.size() - 1)] += cv::Vec2d(shadingLeft, dipLeft);
        });
        for (std::size_t r = 1; r < left.size(); ++r) left[r] += left[r - 1];
        return left;
    }

    /// The mean of `trust` between `from` and `to` of a dip's spread `s` about the centre.
    [[nodiscard]] double meanTrust(const Trust& trust, double s, double from, double to) const {
        double sum = 0, count = 0;
        for (int y = 0; y < window_.height; ++y) {
            for (int x = 0; x < window_.width; ++x) {
                const double distance = std::hypot(x + window_.x - centre_.x, y + window_.y - centre_.y) / s;
                if (distance < from || distance > to) continue;
                sum += trust(y, x);
                ++count;
            }
        }
        return count > 0 ? sum / count : 1;
    }

    /// Tukey's biweight of how far each pixel lies off a fit, by the mix that judges it and by the green, where
    /// shading shows most, on a robust spread of what the fit leaves. The dip's own core is trusted whatever: a fit
    /// that missed the spot would set it aside.
    [[nodiscard]] Trust trustAfter(const Best& fit) const {
        const double s = spread_ * spreadSteps[fit.step.value_or(spreadSteps.size() / 2)];
        Trust off(window_.size(), -1.0F);
        std::vector<float> deviations;
        for (int y = window_.y; y < window_.br().y; ++y) {
            for (int x = window_.x; x < window_.br().x; ++x) {
                if (!inReach(x, y)) continue;
                const cv::Vec<double, terms> row = rowAt(x, y, s);
                cv::Vec3d left;
                for (int c = 0; c < 3; ++c) {
                    double model = 0;
                    for (int term = 0; term < terms; ++term) model += fit.terms.all(term, c) * row[term];
                    left[c] = logs_(y, x)[c] - model;
                }
                const auto d = float(std::max(std::abs(left[1]), std::abs(weights_.dot(left))));
                off(y - window_.y, x - window_.x) = d;
                deviations.push_back(d);
            }
        }
        const auto middle = deviations.begin() + std::ptrdiff_t(deviations.size() / 2);
        std::nth_element(deviations.begin(), middle, deviations.end());
        const double bound = tukey * std::max(medianToSpread * double(*middle), leastDeviation);
        Trust trust(window_.size(), 0.0F);
        for (int y = 0; y < window_.height; ++y) {
            for (int x = 0; x < window_.width; ++x) {
                const float d = off(y, x);
                if (d < 0) continue;
                const double dx = x + window_.x - centre_.x, dy = y + window_.y - centre_.y;
                const double share = d / bound;
                trust(y, x) = dx * dx + dy * dy <= trustedCore * trustedCore * s * s ? 1.0F
                              : share < 1 ? float(std::pow(1 - share * share, 2))
                                          : 0.0F;
            }
        }
        return trust;
    }

private:
    /// Calls `visit(distance, shadingLeft, dipLeft)` for each pixel in reach, in rows: its distance from the centre,
    /// and the squares of what the shading alone and the shading with the dip of `fit` leave of the mix there.
    template <typename Visit>
    void eachLeft(const Best& fit, const Visit& visit) const {
        const double s = spread_ * spreadSteps[*fit.step];
        for (int y = window_.y; y < window_.br().y; ++y) {
            for (int x = window_.x; x < window_.br().x; ++x) {
                if (!inReach(x, y)) continue;
                const cv::Vec<double, terms> row = rowAt(x, y, s);
                const double value = weights_.dot(cv::Vec3d(logs_(y, x)));
                double shading = 0, dipped = 0;
                for (int term = 0; term < terms; ++term) {
                    for (int c = 0; c < 3; ++c) {
                        shading += weights_[c] * fit.shading.all(term, c) * row[term];
                        dipped += weights_[c] * fit.terms.all(term, c) * row[term];
                    }
                }
                visit(std::hypot(x - centre_.x, y - centre_.y), (value - shading) * (value - shading),
                      (value - dipped) * (value - dipped));
            }
        }
    }

    /// In the largest spreads tried: wide enough that a dip and curved shading do not stand in for each other.
    static constexpr double fitReach = 3.5;
    /// Of the skin within `bareReach` spreads, which is what the dip stands out from. Further out, a brow, the hair or
    /// the lips may take much of the fit's reach beside a spot that is plainly on skin.
    static constexpr double minBareShare = 0.6;
    static constexpr double bareReach = 2.5;
    /// Curved shading is taken only where it explains much more than flat shading: else the two fitted together make
    /// up a dip that is deeper than the spot.
    static constexpr double curvedGain = 0.8;
    /// In spreads of the dip, the core that is trusted whatever; and Tukey's constant, in robust deviations of what the
    /// fit leaves.
    static constexpr double trustedCore = 0.5;
    static constexpr double tukey = 4.685;
    /// From the median of the deviations to their spread, were they normal.
    static constexpr double medianToSpread = 1.4826;
    /// Against a spread of nothing on flat skin, as logarithms.
    static constexpr double leastDeviation = 0.01;
    // Constant, slopes, curvatures, thin lines, the dip.
    static constexpr int terms = 8;
    static constexpr int linesTerm = 6;
    static constexpr std::array flatShading{0, 1, 2};
    static constexpr std::array curvedShading{0, 1, 2, 3, 4, 5};
    static constexpr std::array flatWithDip{0, 1, 2, 7};
    static constexpr std::array curvedWithDip{0, 1, 2, 3, 4, 5, 7};
    static constexpr std::array flatLined{0, 1, 2, 6};
    static constexpr std::array curvedLined{0, 1, 2, 3, 4, 5, 6};
    static constexpr std::array flatLinedWithDip{0, 1, 2, 6, 7};
    static constexpr std::array curvedLinedWithDip{0, 1, 2, 3, 4, 5, 6, 7};

    [[nodiscard]] cv::Vec<double, terms> rowAt(int x, int y, double s) const {
        const double dx = x - centre_.x, dy = y - centre_.y;
        const double u = dx / reach_, v = dy / reach_;
        const double line = lines_.empty() ? 0.0 : -double(lines_(y, x));
        return {1, u, v, u * u, u * v, v * v, line, -std::exp(-(dx * dx + dy * dy) / (2 * s * s))};
    }

    [[nodiscard]] bool inReach(int x, int y) const {
        const double dx = x - centre_.x, dy = y - centre_.y;
        return dx * dx + dy * dy <= reach_ * reach_ && bare_(y, x) != 0;
    }

    /// What the least squares leave of the mix with the terms `used`, at a step of the spreads, and the dip's depth if
    /// it is one of them.
    double leftOver(std::span<const int> used, std::size_t step, Terms& found) const {
        const int n = int(used.size());
        cv::Mat1d a(n, n), b(n, 3), solution;
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) a(i, j) = normal_[step](used[i], used[j]);
            for (int c = 0; c < 3; ++c) b(i, c) = moments_[step](used[i], c);
        }
        if (!cv::solve(a, b, solution, cv::DECOMP_CHOLESKY)) return squares_;
        const cv::Mat1d w(weights_);
        const cv::Mat1d mix = solution * w;
        found.shading = {};
        found.mixShading = {};
        found.all = cv::Matx<double, terms, 3>::zeros();
        found.mixLines = 0;
        for (int i = 0; i < n; ++i) {
            for (int c = 0; c < 3; ++c) found.all(used[i], c) = solution(i, c);
            if (used[i] == terms - 1) continue;
            if (used[i] == linesTerm) {
                found.mixLines = mix(i);
                continue;
            }
            found.shading[used[i]] = solution(i, 1);
            found.mixShading[used[i]] = mix(i);
        }
        if (used.back() == terms - 1) {
            for (int c = 0; c < 3; ++c) found.depth[c] = float(std::clamp(solution(n - 1, c), -maxDepth, maxDepth));
            found.mixDepth = mix(n - 1);
        }
        return squares_ - mix.dot(b * w);
    }

    const cv::Mat3f& logs_;
    const cv::Mat1b& bare_;
    cv::Mat1f lines_;
    cv::Point centre_;
    double spread_;
    cv::Vec3d weights_;
    int reach_;
    cv::Rect window_;
    std::array<cv::Matx<double, terms, terms>, spreadSteps.size()> normal_;
    std::array<cv::Matx<double, terms, 3>, spreadSteps.size()> moments_;
    double squares_ = 0;
};

/// The spot that `best` of `fit` stands for, fitted about `centre` at `spread` pixels over the skin `bare`, with how it
/// darkens each side of that skin. `best` has found a dip.
RoundSpot spotOf(const SpotFit& fit, const SpotFit::Best& best, const cv::Mat3f& logs, const cv::Mat1b& bare,
                 cv::Point centre, double spread, cv::Vec3d weights, const cv::Mat1f& lines = {}) {
    RoundSpot spot{.centre = centre,
                   .spread = spread * SpotFit::spreadSteps[*best.step],
                   .depth = best.terms.depth,
                   .shading = best.terms.shading,
                   .reach = fit.reach(),
                   .fit = 1 - best.left / best.shadingLeft,
                   .lined = !lines.empty()};
    if (best.terms.mixDepth > 0) {
        const auto skinAt = [&](double dx, double dy) {
            const double shade = best.terms.mixShading.dot(shadingTerms(dx / fit.reach(), dy / fit.reach()));
            return lines.empty() ? shade : shade - best.terms.mixLines * lines(centre.y + int(dy), centre.x + int(dx));
        };
        spot.sides = sidesOf(logs, bare, centre, fit.reach(), spot.spread, weights, skinAt, best.terms.mixDepth);
    }
    return spot;
}

/// Fits smooth shading and a Gaussian dip to the bare skin around a place, trying spreads around the given one, and
/// judges the fit by the mix of log colours in `weights`. None where too little of the place is bare skin, or where no
/// dip explains anything.
///
/// A fold, a wrinkle, the rim of glasses or the side of the nose within the fit's reach is no smooth shading, and a
/// plain least-squares fit bends both the shading and the dip to it: beside a fold a larger spot came out far shallower
/// than it is, or as a bump. A `robust` fit is made again, twice, trusting each pixel less the further it lies off the
/// fit before. `liftsOverCurved`: whether the plain fit's dip may be lifted as fitted over curved shading.
std::optional<RoundSpot> fitSpot(const cv::Mat3f& logs, const cv::Mat1b& bare, cv::Point centre, double spread,
                                 cv::Vec3d weights, bool robust, bool liftsOverCurved, const cv::Mat1f& lines = {},
                                 double bodyReach = 0) {
    const int refits = robust ? 2 : 0;
    SpotFit fit(logs, bare, centre, spread, weights, lines);
    if (!fit.hasEnoughSkin()) return std::nullopt;
    fit.sum({});
    SpotFit::Best best = fit.best();
    for (int refit = 0; refit < refits; ++refit) {
        fit.sum(fit.trustAfter(best));
        best = fit.best();
    }
    if (best.shadingLeft <= 0 || !best.step) return std::nullopt;
    RoundSpot spot = spotOf(fit, best, logs, bare, centre, spread, weights, lines);
    if (bodyReach > 0) spot.fit = fit.shareWithin(best, bodyReach * spot.spread);
    spot.leftWithin = fit.leftWithin(best);
    spot.robust = refits > 0;
    if (spot.robust) {
        constexpr double bodyFrom = 0.5, bodyTo = 1.5;
        spot.trustedBody = fit.meanTrust(fit.trustAfter(best), spot.spread, bodyFrom, bodyTo);
    }
    // Where the skin curves too little, spot and all, for curved shading to judge the place by, a larger spot on a
    // bending slope, as between the brows, still bends flat shading: the dip fitted over it comes out shallower and
    // narrower than the spot, and its lift left almost half of it. The dip fitted over curved shading is lifted
    // instead where it is the deeper, and no deeper than a spot can be; the fit over flat shading has judged the place
    // already, and the lift stays bounded by the skin around as any lift is.
    if (liftsOverCurved && refits == 0 && lines.empty()) {
        const SpotFit::Best curved = fit.bestOverCurvedShading();
        if (curved.step && curved.terms.mixDepth > 0 && curved.terms.depth[1] > best.terms.depth[1] &&
            curved.terms.depth[1] < maxDepthOfASpot) {
            spot.lift = RoundSpot::Lift{.spread = spread * SpotFit::spreadSteps[*curved.step],
                                        .depth = curved.terms.depth,
                                        .shading = curved.terms.shading};
        }
    }
    return spot;
}

/// The share of what the shading alone leaves of the mix within `radius` pixels of the dip's centre that the dip
/// explains, by its own fit.
double shareWithin(const RoundSpot& dip, int radius) {
    if (dip.leftWithin.empty()) return dip.fit;
    const cv::Vec2d left = dip.leftWithin[std::size_t(std::clamp(radius, 0, int(dip.leftWithin.size()) - 1))];
    return left[0] > 0 ? 1 - left[1] / left[0] : 0;
}

/// The fit where it is a dip at all, darker in the green and in the mix it is judged by.
std::optional<RoundSpot> dipOf(std::optional<RoundSpot> spot, const Judging& judging) {
    if (!spot || spot->depth[1] <= 0 || judging.weights.dot(cv::Vec3d(spot->depth)) <= judging.minMixDepth)
        return std::nullopt;
    return spot;
}

/// A fit at `spread` pixels that is a dip at all.
std::optional<RoundSpot> dipAt(const cv::Mat3f& logs, const Judging& judging, cv::Point centre, double spread,
                               bool robust = false) {
    return dipOf(fitSpot(logs, judging.bare, centre, spread, judging.weights, robust, spread >= judging.curvedLiftFrom,
                         {}, judging.bodyReach),
                 judging);
}

/// Among deep wrinkles, what they leave unexplained of the skin around outweighs a larger spot's dip, and no fit that
/// takes them for smooth shading finds the spot in them. Here the wrinkles' own darkening is a part of the skin as
/// well. Its share is of what the lines leave, so it is weighed against no other fit and stands after all of them, and
/// it is lifted like a robust one.
std::optional<RoundSpot> linedDipAt(const cv::Mat3f& logs, const Judging& judging, cv::Point centre, double spread) {
    if (judging.lines.empty()) return std::nullopt;
    auto spot =
        dipOf(fitSpot(logs, judging.bare, centre, spread, judging.weights, false, false, judging.lines), judging);
    if (spot) spot->robust = true;
    return spot;
}

/// Where a fold runs through a spot, one round dip cannot take the spot without the fold, nor smooth shading the fold:
/// the fits above come out shallow, or darker on one side than on the other. Here smooth shading, a `Fold` and a
/// Gaussian dip are fitted together. The fold is what runs on beyond the spot: it is crossed towards the one of a few
/// directions that best explains the skin there, around the place, without a dip. The dip is then looked for at a few
/// spreads and within half a spread of the place, since the fold's shade draws the darkest point off the spot's
/// centre, and all is fitted again about the dip found.
class FoldedFit {
public:
    FoldedFit(const cv::Mat3f& logs, const Judging& judging, double spread, double gap = 0)
        : logs_(logs),
          bare_(judging.bare),
          weights_(judging.weights),
          spread_(spread),
          gap_(gap > 0 ? gap : spread),
          reach_(SpotFit::reachOf(spread)) {}

    [[nodiscard]] std::optional<RoundSpot> dipAbout(cv::Point place) const {
        const Pixels around = pixelsAbout(place);
        Pixels beyond;
        std::ranges::copy_if(around, std::back_inserter(beyond), [&](const Pixel& pixel) {
            return pixel.offset.dot(pixel.offset) > foldFrom * foldFrom * spread_ * spread_;
        });
        std::optional<Fold> fold;
        double leastLeft = std::numeric_limits<double>::infinity();
        for (int direction = 0; direction < directions; ++direction) {
            const Fold crossed{.angle = CV_PI * direction / directions, .gap = gap_};
            if (const auto skin = solved(sumsOf(beyond, rowsOf(beyond, crossed)), skinTerms);
                skin && skin->left < leastLeft) {
                leastLeft = skin->left;
                fold = crossed;
            }
        }
        if (!fold) return std::nullopt;

        const Rows rows = rowsOf(around, *fold);
        const Sums skinSums = sumsOf(around, rows);
        const double shift = mostShift * spread_;
        std::optional<std::pair<cv::Point, double>> best;
        leastLeft = std::numeric_limits<double>::infinity();
        for (const double step : SpotFit::spreadSteps) {
            for (int y = -1; y <= 1; ++y) {
                for (int x = -1; x <= 1; ++x) {
                    const cv::Point2d offset(x * shift, y * shift);
                    const auto fit = solved(withDip(skinSums, around, rows, offset, spread_ * step), allTerms);
                    if (!fit || fit->left >= leastLeft) continue;
                    leastLeft = fit->left;
                    best = {place + cv::Point(cvRound(offset.x), cvRound(offset.y)), spread_ * step};
                }
            }
        }
        if (!best) return std::nullopt;
        const auto [centre, spread] = *best;
        if (!SpotFit(logs_, bare_, centre, spread_, weights_).hasEnoughSkin()) return std::nullopt;
        auto spot = spotAt(centre, spread, *fold);
        // Where no fold runs through the spot, the fold's free profile has only been bent to the pores or to a wrinkle
        // beside it, and the plain fits have judged the place already.
        if (spot && foldDepthThrough(*spot) < minFoldShare * spot->depth[1]) return std::nullopt;
        return spot;
    }

private:
    static constexpr int directions = 12;
    /// In spreads: where the fold is looked for, beyond the spot; and how far the dip may lie from the place.
    static constexpr double foldFrom = 2;
    static constexpr double mostShift = 0.5;
    /// Of the dip's depth in the green: the least that the fold has to darken the green through the spot.
    static constexpr double minFoldShare = 0.25;
    static constexpr int skinTerms = shadingCount + Fold::bumps;
    static constexpr int allTerms = skinTerms + 1;
    /// Of the count of pixels: holds still a bump that no bare skin lies under.
    static constexpr double bumpRidge = 1e-6;

    struct Pixel {
        cv::Point2d offset;
        cv::Vec3d value;
    };
    using Pixels = std::vector<Pixel>;
    /// Each pixel's terms of the skin without the dip: smooth shading and the fold's bumps.
    using Rows = std::vector<cv::Vec<double, skinTerms>>;

    struct Sums {
        cv::Matx<double, allTerms, allTerms> normal = cv::Matx<double, allTerms, allTerms>::zeros();
        cv::Matx<double, allTerms, 3> moments = cv::Matx<double, allTerms, 3>::zeros();
        double squares = 0;
    };
    struct Solved {
        cv::Mat1d terms;
        double left = 0;
    };

    /// The most that the fold darkens the green within a spread of the dip's centre, across it.
    static double foldDepthThrough(const RoundSpot& spot) {
        constexpr int steps = 8;
        const Fold& fold = *spot.fold;
        double deepest = -std::numeric_limits<double>::infinity();
        for (int step = -steps; step <= steps; ++step) {
            const double across = spot.spread * step / steps;
            deepest = std::max(deepest, fold.greenAt(across * std::cos(fold.angle), across * std::sin(fold.angle)));
        }
        return deepest;
    }

    [[nodiscard]] Pixels pixelsAbout(cv::Point centre) const {
        Pixels pixels;
        const cv::Rect window =
            cv::Rect(centre.x - reach_, centre.y - reach_, 2 * reach_ + 1, 2 * reach_ + 1) & cv::Rect({}, logs_.size());
        for (int y = window.y; y < window.br().y; ++y) {
            for (int x = window.x; x < window.br().x; ++x) {
                const cv::Point2d offset(x - centre.x, y - centre.y);
                if (offset.dot(offset) <= reach_ * reach_ && bare_(y, x) != 0)
                    pixels.push_back({offset, cv::Vec3d(logs_(y, x))});
            }
        }
        return pixels;
    }

    [[nodiscard]] Rows rowsOf(const Pixels& pixels, const Fold& fold) const {
        Rows rows(pixels.size());
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            const cv::Point2d& offset = pixels[i].offset;
            const cv::Vec<double, shadingCount> shading = shadingTerms(offset.x / reach_, offset.y / reach_);
            const cv::Vec<double, Fold::bumps> bumps = fold.bumpsAt(offset.x, offset.y);
            for (int term = 0; term < shadingCount; ++term) rows[i][term] = shading[term];
            for (int bump = 0; bump < Fold::bumps; ++bump) rows[i][shadingCount + bump] = -bumps[bump];
        }
        return rows;
    }

    [[nodiscard]] Sums sumsOf(const Pixels& pixels, const Rows& rows) const {
        Sums sums;
        for (std::size_t p = 0; p < pixels.size(); ++p) {
            const auto& row = rows[p];
            for (int i = 0; i < skinTerms; ++i) {
                for (int j = i; j < skinTerms; ++j) sums.normal(i, j) += row[i] * row[j];
                for (int c = 0; c < 3; ++c) sums.moments(i, c) += row[i] * pixels[p].value[c];
            }
            const double mixed = weights_.dot(pixels[p].value);
            sums.squares += mixed * mixed;
        }
        for (int i = 0; i < skinTerms; ++i)
            for (int j = 0; j < i; ++j) sums.normal(i, j) = sums.normal(j, i);
        return sums;
    }

    /// The same with the dip's terms added, at `centre` from the place.
    static Sums withDip(Sums sums, const Pixels& pixels, const Rows& rows, cv::Point2d centre, double spread) {
        constexpr int dip = allTerms - 1;
        for (std::size_t p = 0; p < pixels.size(); ++p) {
            const cv::Point2d gap = pixels[p].offset - centre;
            const double shape = -std::exp(-gap.dot(gap) / (2 * spread * spread));
            for (int i = 0; i < skinTerms; ++i) sums.normal(i, dip) += rows[p][i] * shape;
            sums.normal(dip, dip) += shape * shape;
            for (int c = 0; c < 3; ++c) sums.moments(dip, c) += shape * pixels[p].value[c];
        }
        for (int i = 0; i < skinTerms; ++i) sums.normal(dip, i) = sums.normal(i, dip);
        return sums;
    }

    /// What the least squares with the first `used` terms find, and what they leave of the mix.
    [[nodiscard]] std::optional<Solved> solved(const Sums& sums, int used) const {
        cv::Mat1d a(used, used), b(used, 3);
        const double ridge = bumpRidge * sums.normal(0, 0);
        for (int i = 0; i < used; ++i) {
            for (int j = 0; j < used; ++j) a(i, j) = sums.normal(i, j);
            if (i >= shadingCount && i < skinTerms) a(i, i) += ridge;
            for (int c = 0; c < 3; ++c) b(i, c) = sums.moments(i, c);
        }
        Solved found;
        if (!cv::solve(a, b, found.terms, cv::DECOMP_CHOLESKY)) return std::nullopt;
        const cv::Mat1d w(weights_);
        found.left = sums.squares - cv::Mat1d(found.terms * w).dot(b * w);
        return found;
    }

    [[nodiscard]] std::optional<RoundSpot> spotAt(cv::Point centre, double spread, Fold fold) const {
        const Pixels around = pixelsAbout(centre);
        const Rows rows = rowsOf(around, fold);
        const Sums skinSums = sumsOf(around, rows);
        const auto skin = solved(skinSums, skinTerms);
        const auto fit = solved(withDip(skinSums, around, rows, {}, spread), allTerms);
        if (!skin || !fit || skin->left <= 0) return std::nullopt;
        const cv::Mat1d mix = fit->terms * cv::Mat1d(weights_);
        cv::Vec<double, shadingCount> mixShading;
        cv::Vec<double, Fold::bumps> mixFold;
        // Like a dip that only the robust fit found, it stands after those of the plain fit, and its core lies on what
        // the fit set apart from smooth shading.
        RoundSpot spot{
            .centre = centre, .spread = spread, .reach = reach_, .fit = 1 - fit->left / skin->left, .robust = true};
        for (int c = 0; c < 3; ++c) spot.depth[c] = float(std::clamp(fit->terms(allTerms - 1, c), -maxDepth, maxDepth));
        for (int term = 0; term < shadingCount; ++term) {
            spot.shading[term] = fit->terms(term, 1);
            mixShading[term] = mix(term);
        }
        for (int bump = 0; bump < Fold::bumps; ++bump) {
            fold.green[bump] = fit->terms(shadingCount + bump, 1);
            mixFold[bump] = mix(shadingCount + bump);
        }
        spot.fold = fold;
        if (const double mixDepth = mix(allTerms - 1); mixDepth > 0) {
            const auto skinAt = [&](double dx, double dy) {
                return mixShading.dot(shadingTerms(dx / reach_, dy / reach_)) - mixFold.dot(fold.bumpsAt(dx, dy));
            };
            spot.sides = sidesOf(logs_, bare_, centre, reach_, spread, weights_, skinAt, mixDepth);
        }
        return spot;
    }

    const cv::Mat3f& logs_;
    const cv::Mat1b& bare_;
    cv::Vec3d weights_;
    double spread_;
    double gap_;
    int reach_;
};

/// The same as `dipAt` beside a fold.
std::optional<RoundSpot> foldedDipAt(const cv::Mat3f& logs, const Judging& judging, cv::Point place, double spread) {
    return dipOf(FoldedFit(logs, judging, spread).dipAbout(place), judging);
}

/// Whether each side of a dip's centre darkens by much the same share of its depth, as a spot does and a crease beside
/// it, the end of one or a shadow does not.
bool darkensEverySideAlike(const Sides& sides) {
    constexpr double leastSideShare = 0.6, mostSideShare = 1.4;
    return sides.leastDarkening > leastSideShare && sides.mostDarkening < mostSideShare;
}

/// The least share of each side's weight in a dip that lies on bare skin, for the dip to be judged by how alike its
/// sides darken: a side that lies off the skin says nothing of that.
constexpr double minSideCover = 0.9;

/// Whether a dip fitted at `spotScale`, in face units, is a spot to lift.
bool isLifted(const RoundSpot& spot, float spotScale) {
    /// The least share of the skin's unevenness around a spot that a Gaussian dip has to explain to be lifted. A
    /// crease or a fold through the place leaves more.
    constexpr double minFit = 0.45;
    /// Among deep wrinkles, which leave more of the skin unexplained than a spot's own dip explains, a larger dip is
    /// still lifted where it darkens every side of its centre alike and where bare skin lies on every side: a dip
    /// half over a feature's edge is often the edge's own shadow. It has to explain some of the unevenness all the
    /// same. Smaller dips, in face units, are left to be healed from their rims: judged by their sides, many a stretch
    /// of a crease between pores passes for one. Nor is a dip fitted beside a fold lifted so: the fold's free profile
    /// bends to the net of wrinkles around, and its dip then takes the shade of a crease for a spot. A dip fitted with
    /// the thin lines as a part of the skin is judged so alone: with the lines explained, its share says less of the
    /// place than a plain fit's does, and at the edge of the lips it took their redness for a spot.
    constexpr double minRoundFit = 0.25;
    constexpr float minRoundScale = 0.03F;
    const Sides& sides = spot.sides;
    if (spot.depth[1] >= maxDepthOfASpot) return false;
    return (spot.fit > minFit && !spot.lined) || (!spot.fold && spotScale >= minRoundScale && spot.fit > minRoundFit &&
                                                  darkensEverySideAlike(sides) && sides.leastCover >= minSideCover);
}

/// Shadows darken the blue more than the green; a red spot does not.
bool darkensBlueMore(const RoundSpot& spot) {
    return spot.depth[2] > spot.depth[1];
}

/// Where a lifted dip may have left the rim of a larger spot: the widest of the other dips that were found about it and
/// would have been lifted as well.
struct Rim {
    cv::Point centre;
    /// The spread looked for, in pixels.
    double spread = 0;
    Judging judging;
    /// The spread of the dip lifted there, in pixels.
    double liftedSpread = 0;
    /// Whether the dip was fitted at a core that a stronger place beside it outshone; see `outshoneCentresOf`.
    bool outshone = false;
    /// The dip lifted there and the wider fit that this rim is, where the wider may stand for the same spot: no more
    /// than `largestWidening` times as wide, and darker in the blue no more than in the green; see `ringsLeft`.
    std::optional<std::pair<RoundSpot, RoundSpot>> parts;
};

/// A dip that would be lifted, with where it was found and how it was judged.
using Fitted = std::pair<RoundSpot, Rim>;

/// Of the fits about a lifted dip, the one that explains the most of the skin around is often the narrower, whose reach
/// holds less of the wrinkles or the features' edges beside a larger spot: it leaves that spot's rim. `near` is in the
/// wider fit's spreads. Where no such fit lies about a dip, the widest of `lastResort` about it stands for the rim.
std::vector<Rim> rimsAbout(const std::vector<RoundSpot>& lifted, const std::vector<Fitted>& fitted,
                           const std::vector<Fitted>& lastResort, double near) {
    std::vector<Rim> rims;
    std::vector<const Fitted*> chosen;
    for (const RoundSpot& dip : lifted) {
        const Fitted* widest = nullptr;
        const auto widestOf = [&](const std::vector<Fitted>& among) {
            for (const Fitted& other : among) {
                // A dip fitted at an outshone core is not refitted as the rim of a spot lifted already: where it
                // stood in for a narrower fit about the spot, its refit found nothing left, and what the narrower
                // one's refit would have taken, a tenth of the spot, stayed. Nor is one judged without the shade of
                // its own place, whose mix says nothing of the skin about another dip: refitted so as the rim of a
                // spot beside the mouth, it took the skin beside that spot and left more than half of it. Nor is one
                // moved off its core, which is wider than the fits at that core: where it stood in for them as the
                // rim of a spot on the cheek, its refit found nothing left, and what theirs would have taken stayed.
                if (!other.first.lined && !other.second.outshone && !other.first.ownShade && !other.first.moved &&
                    other.first.spread > dip.spread &&
                    apart(other.first.centre, dip.centre) < near * other.first.spread &&
                    (widest == nullptr || other.first.spread > widest->first.spread))
                    widest = &other;
            }
        };
        widestOf(fitted);
        // The green and the redness may take the shade of a larger spot beside a fold or on the round of the cheek
        // for shading, and the narrower dip that they lift leaves a ring of the spot that only the green without
        // the face's shade colour sees as a dip of the spot's own size.
        if (widest == nullptr) widestOf(lastResort);
        // Several lifted dips, such as the pores around a larger spot, often share the widest: it is fitted again
        // once, or what is left of that spot would be lifted once for each of them.
        if (widest != nullptr && std::ranges::find(chosen, widest) == chosen.end()) {
            chosen.push_back(widest);
            rims.push_back(widest->second);
            rims.back().liftedSpread = dip.spread;
            if (widest->first.spread <= largestWidening * dip.spread && !darkensBlueMore(widest->first))
                rims.back().parts = std::pair(dip, widest->first);
        }
    }
    return rims;
}

struct RoundFindings {
    /// Dips that are well fitted by a Gaussian: they are lifted out whole, which keeps the skin's grain.
    std::vector<RoundSpot> dips;
    /// Where what the lift leaves of a spot is fitted again: the widest of the other fits about a dip, and the dip's
    /// own place.
    std::vector<Rim> rims, places;
    /// The other spots, to be healed from their rims.
    cv::Mat1b holes;
};

/// A dip that the strict test found is fitted on the skin as it is. A looser test's fit stands beside those only where
/// none of them lies nearer than `near` of the wider's spreads, or in place of all that do where it is deeper than
/// each: those that lift less were bent by the shadow along a brim, and where they lift more, the looser fit has missed
/// what they judged.
std::vector<Fitted> withLooserFits(std::vector<Fitted> strict, const std::vector<Fitted>& looser, double near) {
    std::vector<bool> replaced(strict.size(), false);
    std::vector<Fitted> standing;
    for (const Fitted& entry : looser) {
        const RoundSpot& spot = entry.first;
        std::vector<std::size_t> nearby;
        for (std::size_t i = 0; i < strict.size(); ++i) {
            if (apart(spot.centre, strict[i].first.centre) < near * std::max(spot.spread, strict[i].first.spread))
                nearby.push_back(i);
        }
        if (!std::ranges::all_of(nearby, [&](std::size_t i) { return spot.depth[1] > strict[i].first.depth[1]; }))
            continue;
        standing.push_back(entry);
        for (const std::size_t i : nearby) replaced[i] = true;
    }
    for (std::size_t i = 0; i < strict.size(); ++i) {
        if (!replaced[i]) standing.push_back(std::move(strict[i]));
    }
    return standing;
}

/// What spots are looked for in, with its own bare skin and the mix of log colours that a fit is judged by.
struct Signal {
    cv::Mat1f values;
    cv::Mat1b bare;
    /// Where dips found by the looser test are fitted, if that is looked for; see `looserPlacesToFit`.
    cv::Mat1b looserBare;
    cv::Vec3d weights;
    /// The share of the green's contrast that a spot needs.
    double contrastShare;
    /// Whether some contrast must remain to the ring's darkest point, and the darkest part be round.
    bool isolated;
    /// Whether the cores that no dip fits are healed from their rims.
    bool healsCores;
    /// Where a dip may also be fitted beside a fold.
    cv::Mat1b folded;
    /// In face units: the least spread looked for.
    float leastScale = 0;
    /// Whether its dips are lifted only where no other dip stands for a spot; see `shadelessSignalOf`.
    bool lastResort = false;
    /// In spreads: see `Judging`.
    double bodyReach = 0;
    /// See `Judging`.
    cv::Vec3d shade;
};

/// Below the lower lids, where the folds of a smile and the creases about the mouth and the chin run through spots.
/// Higher up, the side of the nose meets the hollow under the brow at the eye's inner corner, and a fold and a dip
/// fitted together take that corner for a spot, as they take the frown lines between the brows.
cv::Mat1b belowTheEyes(const FaceCrop& crop) {
    /// In face units: clear of the shadow under the eyes.
    constexpr float margin = 0.15F;
    const glm::vec2 left = crop.points[landmark::leftEye.bottom], right = crop.points[landmark::rightEye.bottom];
    const glm::vec2 along = glm::normalize(right - left);
    // Across the eyes' line towards the mouth, as y points down.
    const glm::vec2 down(-along.y, along.x);
    cv::Mat1b below(crop.colours.size());
    below.forEach([&](std::uint8_t& pixel, const int* at) {
        pixel = glm::dot(glm::vec2(at[1], at[0]) - left, down) > margin * crop.unit ? 255 : 0;
    });
    return below;
}

/// Where a fold, a wrinkle or the rim of glasses runs through or beside a larger spot, the green and the redness both
/// take the line's shade with the spot, and every fit of them is turned down as no Gaussian or as darker on one side.
/// In the green without the face's shade colour the line is gone, and the spot is left, fainter. Its cores are where
/// that mix and the green are both darker than around, as a spot darkens the green: a bluish glint, as off the nose,
/// stands out in the mix alone. So faint a dip explains little of a whole fit's reach, whose grain holds more; it is
/// judged by the skin within its own body, and lifted only where it darkens every side alike and the green more than
/// the red and no less than the blue, as a red spot does, and is no shallower and no deeper than a spot beside a shade
/// can be told to be. Since it sees less of the spot than the other signals, its dips stand only where none of theirs
/// does.
Signal shadelessSignalOf(const FaceCrop& crop, const cv::Mat3f& logs, const cv::Mat1b& bare, float shadingRadius,
                         const cv::Mat1b& liftedBare, const cv::Mat1b& folded) {
    /// Of the green's contrast: a red spot keeps about a quarter of its depth in the mix, and the mix is calmer.
    constexpr double contrastShare = 0.4;
    /// In face units: the smallest spots are told by the other signals, as their rings are too narrow to meet a fold,
    /// and in the mix so narrow a dip is lost in the grain.
    constexpr float leastScale = 0.03F;
    constexpr double bodyReach = 1.5;
    const cv::Vec3d shade = shadeColourOf(logs, bare);
    const cv::Vec3d weights = shadelessGreenOf(shade);
    return Signal{.values = cv::max(mixWithoutShading(logs, weights, shadingRadius, crop.unit),
                                    greenWithoutShading(crop, shadingRadius)),
                  .bare = liftedBare,
                  .weights = weights,
                  .contrastShare = contrastShare,
                  .isolated = false,
                  .healsCores = false,
                  .folded = folded,
                  .leastScale = leastScale,
                  .lastResort = true,
                  .bodyReach = bodyReach,
                  .shade = shade};
}

/// Red spots are darker in green too, but often less than a fold or a wrinkle in their ring, which shading darkens in
/// every colour alike. They are only lifted where a Gaussian fits them, since the amber rims of glasses are red.
std::array<Signal, 3> signalsOf(const FaceCrop& crop, const cv::Mat3f& logs, const cv::Mat1b& bare) {
    // In face units: wider than the largest spot with its fading rim, so that the shading holds none of it.
    constexpr float shadingRadius = 0.3F;
    /// A lift draws nothing in from around a spot, so the red spots that are only lifted may lie nearer the features.
    constexpr float liftMargin = 0.06F;
    const cv::Mat1b folded = belowTheEyes(crop);
    const cv::Mat1b liftedBare = crop.bareSkin(liftMargin) > 127;
    return {Signal{.values = greenWithoutShading(crop, shadingRadius),
                   .bare = bare,
                   .weights = {0, 1, 0},
                   .contrastShare = 1,
                   .isolated = true,
                   .healsCores = true,
                   .folded = folded},
            Signal{.values = rednessWithoutShading(logs, shadingRadius, crop.unit),
                   .bare = liftedBare,
                   .looserBare = crop.bareSkin(liftMargin, skinEdgeMargin) > 127,
                   .weights = {-1, 1, 0},
                   .contrastShare = 0.6,
                   .isolated = false,
                   .healsCores = false,
                   .folded = folded},
            shadelessSignalOf(crop, logs, bare, shadingRadius, liftedBare, folded)};
}

/// Whether a fit is judged by how much redder than the green a place is, as red spots are looked for.
bool judgedByRedness(const Judging& judging) {
    return judging.weights[0] < 0;
}

/// In the logarithm of the green: the least depth of a dip fitted beside a shade darker than it. With the shading free
/// over the part set aside, or with a dark line as a part of the skin, the edge of a shade fits a shallow dip on plain
/// skin, and on a face without a spot one was lifted so.
constexpr float minShadedSpotDepth = 0.18F;
/// In the logarithm of the green: the most that is lifted of a dip whose fit cannot tell how much of it is shade. Where
/// a spot lies on the shaded side of a fold that bends, no straight run beside it says how deep the fold is at the
/// spot, and a deeper lift left a pale patch; below the lens of glasses on a smaller portrait, a dip that only the
/// green without shade showed was twice as deep as a spot, and its lift left one too.
constexpr double deepestShadedSpot = 0.5;

/// Beside the rim of glasses or a deep fold, a shade darker than the spot lies on one side within the reach of a larger
/// spot's fit. No smooth shading takes it, so every fit about the spot bends to it: the strongest core lies between
/// the two and its dip has the shade's depth, and a dip at the spot's own centre explains almost none of the skin and
/// darkens one side far more than the other. Here the level is taken from the other side alone: the part of the reach
/// beyond the centre towards the shade is set aside, towards each of a few directions and with the centre drawn back
/// from the place away from it, since the shade drew the core off the spot. Of the dips that darken the skin kept alike
/// on every side and would be lifted, the one that explains the most stands. Each has to be shallower than
/// `shadedDepth`, the depth of the plain fit that took the shade with the spot: the shading is free over the part set
/// aside, and a wider dip fitted so, twice as deep as a spot on the cheek, lifted a patch paler than the skin around.
/// Nor may it be narrower than looked for: such a dip takes the side of a spot towards the skin kept, and its lift
/// kept the cores there from being healed and left more of the spot than healing had.
std::optional<RoundSpot> dipAwayFromShade(const cv::Mat3f& logs, const Judging& judging, cv::Point place, double spread,
                                          float spotScale, float shadedDepth) {
    constexpr int directions = 8;
    /// In spreads: how far the centre is drawn back from the place, and how far past it towards the shade the skin is
    /// still fitted.
    constexpr std::array<double, 3> drawnBack{0, 0.5, 1};
    constexpr double keptPast = 0.5;
    const int reach = SpotFit::reachOf(spread);
    std::optional<RoundSpot> best;
    for (int direction = 0; direction < directions; ++direction) {
        const double angle = 2 * CV_PI * direction / directions;
        const cv::Point2d towards(std::cos(angle), std::sin(angle));
        for (const double back : drawnBack) {
            const cv::Point centre =
                place - cv::Point(cvRound(back * spread * towards.x), cvRound(back * spread * towards.y));
            if (!cv::Rect({}, logs.size()).contains(centre) || judging.bare(centre) == 0 ||
                !SpotFit(logs, judging.bare, centre, spread, judging.weights).hasEnoughSkin())
                continue;
            cv::Mat1b kept = judging.bare.clone();
            const cv::Rect window =
                cv::Rect(centre.x - reach, centre.y - reach, 2 * reach + 1, 2 * reach + 1) & cv::Rect({}, logs.size());
            for (int y = window.y; y < window.br().y; ++y) {
                for (int x = window.x; x < window.br().x; ++x) {
                    if ((x - centre.x) * towards.x + (y - centre.y) * towards.y > keptPast * spread) kept(y, x) = 0;
                }
            }
            SpotFit fit(logs, kept, centre, spread, judging.weights);
            fit.sum({});
            const SpotFit::Best found = fit.best();
            if (found.shadingLeft <= 0 || !found.step || found.terms.mixDepth <= 0) continue;
            RoundSpot spot = spotOf(fit, found, logs, kept, centre, spread, judging.weights);
            spot.robust = true;
            spot.awayFromShade = true;
            if (SpotFit::spreadSteps[*found.step] < 1 || spot.depth[1] < minShadedSpotDepth ||
                spot.depth[1] > shadedDepth || !dipOf(spot, judging) || !darkensEverySideAlike(spot.sides) ||
                darkensBlueMore(spot) || !isLifted(spot, spotScale))
                continue;
            if (!best || spot.fit > best->fit) best = spot;
        }
    }
    return best;
}

/// How much darker the green is about a dip's centre than along its fold on either side of it, the lesser of the two:
/// none where neither side lies on bare skin. A fold darkens its whole run, a spot on it only its own place.
std::optional<double> belowTheFoldBeside(const cv::Mat3f& logs, const cv::Mat1b& bare, const RoundSpot& spot) {
    /// In spreads of the dip: how far along the fold its sides are taken, and over how wide a disc each is averaged.
    constexpr double along = 2.5, disc = 0.5;
    const auto meanGreenAt = [&](cv::Point2d at) -> std::optional<double> {
        const double radius = std::max(1.0, disc * spot.spread);
        double sum = 0;
        int count = 0;
        for (int y = cvFloor(at.y - radius); y <= cvCeil(at.y + radius); ++y) {
            for (int x = cvFloor(at.x - radius); x <= cvCeil(at.x + radius); ++x) {
                if (!cv::Rect({}, logs.size()).contains({x, y}) || bare(y, x) == 0 ||
                    std::hypot(x - at.x, y - at.y) > radius)
                    continue;
                sum += logs(y, x)[1];
                ++count;
            }
        }
        return count > 0 ? std::optional(sum / count) : std::nullopt;
    };
    const auto centre = meanGreenAt(cv::Point2d(spot.centre));
    if (!centre) return std::nullopt;
    // The fold is crossed towards its angle, so it runs at right angles to it.
    const cv::Point2d run(-std::sin(spot.fold->angle), std::cos(spot.fold->angle));
    std::optional<double> least;
    for (const double side : {-along, along}) {
        if (const auto beside = meanGreenAt(cv::Point2d(spot.centre) + side * spot.spread * run))
            least = std::min(least.value_or(std::numeric_limits<double>::infinity()), *beside - *centre);
    }
    return least;
}

/// Where a fold or the rim of glasses runs through a larger red spot, the strongest cores at the spot's own scale lie
/// off it towards the line's shade, and the dips fitted there take the shade with the spot. At a core of half the
/// spot's spread, which lies on the spot, a dip is fitted with the fold as `FoldedFit` does, its profile finer than the
/// spot, since a crease or a rim is narrower than the spot it crosses. Its share of the skin is small: the fold takes
/// most of the unevenness around, and the grain of the creased skin most of the rest. So it is judged by its sides and
/// its colour: it has to darken every side alike on bare skin, the blue not much more than the green, and be shallower
/// than `shadedDepth`, the plain fit that took the fold with it. Nor may it be narrower than looked for: such a dip
/// takes the side of the fold's own shade, and on the portrait without a spot one beside the mouth was lifted so,
/// lighter than the skin around. Where the fold deepens at the spot, the dip takes that too: lifted whole, it left a
/// patch paler than the fold beside it, so it is lifted no deeper than its centre lies below the fold along its run.
std::optional<RoundSpot> dipAcrossFold(const cv::Mat3f& logs, const Judging& judging, cv::Point place, double spread,
                                       float shadedDepth) {
    /// Of the profile's gap, in spreads.
    constexpr double profileGap = 0.5;
    /// The least share of what the shading and the fold leave of the skin that the dip explains.
    constexpr double minFit = 0.08;
    /// How much more a red spot on a fold may darken the blue than the green: the fold's shade is bluer.
    constexpr float mostBlueShare = 1.1F;
    auto spot = dipOf(FoldedFit(logs, judging, spread, profileGap * spread).dipAbout(place), judging);
    if (!spot || spot->spread < spread || spot->depth[1] < minShadedSpotDepth || spot->depth[1] > shadedDepth ||
        spot->depth[1] >= maxDepthOfASpot || !darkensEverySideAlike(spot->sides) ||
        spot->sides.leastCover < minSideCover || spot->depth[2] > mostBlueShare * spot->depth[1] || spot->fit <= minFit)
        return std::nullopt;
    const auto below = belowTheFoldBeside(logs, judging.bare, *spot);
    if (!below || *below < minShadedSpotDepth) return std::nullopt;
    if (const double most = std::min(*below, deepestShadedSpot); most < spot->depth[1])
        spot->depth *= float(most / spot->depth[1]);
    return spot;
}

/// Whether a dip judged by the skin within its body alone has the depth and the colour of a spot: it has tests of its
/// own; see `shadelessSignalOf`. On the cheek of a face without a spot a shallow one so judged took the skin's own
/// shading beside the nose for one, and on a smaller portrait one darker in the red than in the green, which no red
/// spot is, took the rim of glasses.
bool deepAndRedAsASpotWithoutShade(const RoundSpot& spot) {
    return spot.depth[1] >= minShadedSpotDepth && spot.depth[1] <= deepestShadedSpot && spot.depth[0] < spot.depth[1] &&
           !darkensBlueMore(spot);
}

/// Whether a dip judged by the skin within its body alone is lifted.
bool liftedWithoutShade(const std::optional<RoundSpot>& spot, float spotScale) {
    return spot && deepAndRedAsASpotWithoutShade(*spot) && darkensEverySideAlike(spot->sides) &&
           isLifted(*spot, spotScale);
}

/// Below the rim of glasses and on the side of the nose, the shade about a larger spot is bluer than the face's own
/// shade colour, so the green without the face's shade still holds some of it, on the side towards it: the dip fitted
/// there explains most of the skin about it, but darkens that side half again as much as the others. Here the shade
/// colour is that of the place itself: the way along which the log colours of the bare skin in the fit's reach, beyond
/// the spot, vary most. It is looked for only where that is bluer than the face's own and lies apart from it. A nearer
/// one is the face's shade seen through the grain of a small patch of skin, and the fits in it passed or failed by
/// chance: on the portrait without a spot, two such fits took the shade under a lens of the glasses and on the chin
/// for spots. A redder one is no shade but the colour of what lies about the place: above the eyes of the two-face
/// picture, the lid's own redness took the shadow of the brow for a spot, and its lift took out the crease of the lid.
/// The dip is judged as the fit in the face's mix is, and stands only where that one is not lifted.
std::optional<RoundSpot> dipWithoutItsOwnShade(const cv::Mat3f& logs, const Judging& judging, cv::Point centre,
                                               double spread, float spotScale) {
    /// In spreads: beyond, the skin about a spot tells the shade there.
    constexpr double shadeFrom = 2;
    /// In degrees: the least angle between the place's shade colour and the face's.
    constexpr double leastTurn = 5;
    const int reach = SpotFit::reachOf(spread);
    const cv::Rect window =
        cv::Rect(centre.x - reach, centre.y - reach, 2 * reach + 1, 2 * reach + 1) & cv::Rect({}, logs.size());
    cv::Mat1b around(window.size(), std::uint8_t{0});
    cv::circle(around, centre - window.tl(), reach, 255, cv::FILLED);
    cv::circle(around, centre - window.tl(), cvRound(shadeFrom * spread), 0, cv::FILLED);
    around &= judging.bare(window);
    const cv::Vec3d shade = shadeColourOf(logs(window), around);
    // Both darken the green, so the bluer darkens the blue more for as much green.
    const bool bluer = shade[2] * judging.shade[1] > judging.shade[2] * shade[1];
    if (!bluer || shade.dot(judging.shade) > std::cos(leastTurn * CV_PI / 180)) return std::nullopt;
    Judging own = judging;
    own.weights = shadelessGreenOf(shade);
    auto spot = dipAt(logs, own, centre, spread);
    if (!liftedWithoutShade(spot, spotScale)) return std::nullopt;
    spot->ownShade = true;
    return spot;
}

/// In face units: the least spread of a dip that is moved to its spot's centre; see `recentred`. A smaller one's fit
/// holds too little of the skin to say where that centre lies.
constexpr float minMovedScale = 0.04F;

/// A larger spot's plain dip is fitted at a core, the darkest point of a softened signal, which the shading's slope or
/// the end of the bare skin beside the spot draws off the spot's centre. Fitted there, the dip came out narrower or
/// shallower than the spot, and its lift left up to half of it, in the spot's own colour. So the dip that stands for a
/// spot is moved, by steps of a quarter of `scale` and no further than half of it, to where a dip no narrower explains
/// more of the skin and would still be lifted. Of the dips that are weighed against each other, only the one that
/// stands is moved: moved before they were weighed, a dip came out deeper than a looser fit beside it, which then stood
/// no longer, and the rim that this fit would have left was not fitted again. Nor is a dip moved whose body lies on
/// some side more off the bare skin than on it: the skin on the other sides alone holds its centre there, and a move
/// slid it further off the skin, where nothing tells against it, and its lift left more of the spot.
RoundSpot recentred(const cv::Mat3f& logs, const Judging& judging, RoundSpot spot, float spotScale, double scale) {
    constexpr double stepShare = 0.25, mostShift = 0.5;
    constexpr int mostSteps = 2;
    constexpr double minCover = 0.5;
    if (spot.sides.leastCover < minCover) return spot;
    const int step = std::max(1, cvRound(stepShare * scale));
    const cv::Point origin = spot.centre;
    for (int round = 0; round < mostSteps; ++round) {
        std::optional<RoundSpot> better;
        for (const cv::Point offset :
             {cv::Point(step, 0), cv::Point(-step, 0), cv::Point(0, step), cv::Point(0, -step)}) {
            const cv::Point centre = spot.centre + offset;
            if (apart(centre, origin) > mostShift * scale + 0.5 || !cv::Rect({}, logs.size()).contains(centre))
                continue;
            const auto moved = dipAt(logs, judging, centre, scale);
            if (moved && isLifted(*moved, spotScale) && moved->spread >= spot.spread &&
                moved->fit > (better ? better->fit : spot.fit))
                better = moved;
        }
        if (!better) break;
        spot = *better;
    }
    return spot;
}

/// A dip of the green without shade is fitted at a core, which the shading's slope draws off the spot's centre as it
/// does for the other signals. Judged by the skin within its body, such a dip darkens the side towards that centre
/// more than the others, and is turned down as uneven though it explains most of that skin: on the cheek below the
/// lens of glasses one lay two pixels off the spot and left all of it. Here such a dip, where it fails by its sides
/// alone, is moved as a dip that stands for a spot is, and the dip moved is judged again. Only where bare skin lies on
/// every side of it: with a side off the skin, a move evens out the sides that remain, and at the lower edge of the
/// chin of a face without a spot, one so moved took the start of the shadow below the chin for a spot.
std::optional<RoundSpot> movedWithoutShade(const cv::Mat3f& logs, const Judging& judging,
                                           const std::optional<RoundSpot>& spot, float spotScale, double scale) {
    if (!spot || spotScale < minMovedScale || !deepAndRedAsASpotWithoutShade(*spot) || !isLifted(*spot, spotScale))
        return std::nullopt;
    RoundSpot moved = recentred(logs, judging, *spot, spotScale, scale);
    if (!liftedWithoutShade(moved, spotScale) || moved.sides.leastCover < minSideCover) return std::nullopt;
    moved.moved = true;
    return moved;
}

/// The dips to lift among those fitted at `places`, at `spotScale` in face units and `scale` in pixels. `outshone`:
/// whether the places are cores that a stronger place beside them outshone; see `outshoneCentresOf`. `unlifted`, where
/// given, gathers the places on a fold where the plain fit found a dip and no fit lifted one.
std::vector<Fitted> liftedDipsAt(const cv::Mat3f& logs, const cv::Mat1b& places, const Judging& judging,
                                 float spotScale, double scale, bool outshone = false,
                                 std::vector<cv::Point>* unlifted = nullptr) {
    /// In face units: the least spread at which a dip is fitted away from a shade; see `dipAwayFromShade`.
    constexpr float minAwayFromShadeScale = 0.04F;
    std::vector<Fitted> lifted;
    std::vector<cv::Point> centres;
    cv::findNonZero(places, centres);
    for (const cv::Point centre : centres) {
        auto spot = dipAt(logs, judging, centre, scale);
        if (judging.bodyReach > 0 && !liftedWithoutShade(spot, spotScale)) {
            if (auto own = dipWithoutItsOwnShade(logs, judging, centre, scale, spotScale)) {
                spot = std::move(own);
            } else if (auto moved = movedWithoutShade(logs, judging, spot, spotScale, scale)) {
                spot = std::move(moved);
            }
        }
        const bool found = spot.has_value();
        const float plainDepth = found ? spot->depth[1] : 0.0F;
        // Where the plain fit finds no spot to lift, the robust fit looks again. It sets aside what disagrees with it,
        // so its dip has to darken every side of its centre alike in the skin as it is: over a fold and the rim of
        // glasses, its curved shading made up a dip far deeper than any. And it has to trust most of the dip's own
        // body: where it set a third of that aside, a fold ran through the spot, and the dip that took the spot with
        // the fold's shade flattened the fold, paler than the skin beside it.
        if (!spot || !isLifted(*spot, spotScale)) {
            spot = dipAt(logs, judging, centre, scale, true);
            if (spot && (!darkensEverySideAlike(spot->sides) || spot->trustedBody < minTrustedBody)) spot.reset();
        }
        if (judging.bodyReach > 0) {
            if (liftedWithoutShade(spot, spotScale))
                lifted.emplace_back(*spot, Rim{.centre = spot->centre, .spread = scale, .judging = judging});
            continue;
        }
        // Where the plain fit found a dip that neither fit could lift, a fold may run through the spot, and a fit that
        // takes the fold as well looks again. At an outshone core, a dip judged by its redness that darkens the blue
        // more than the green is the shadow under the rim of glasses, which outshone the spot beside it and which
        // that fit took with the spot: lifted, it left a pale patch twice as deep as the spot.
        if (found && (!spot || !isLifted(*spot, spotScale)) && judging.folded(centre) != 0) {
            spot = foldedDipAt(logs, judging, centre, scale);
            if (spot && (!darkensEverySideAlike(spot->sides) ||
                         (outshone && judgedByRedness(judging) && darkensBlueMore(*spot))))
                spot.reset();
        }
        // Where no fit told a red spot from the shade beside it, the level is taken from the side away from the shade.
        // Smaller spots are left to the fits above: their reach holds too little skin on one side to say its level. So
        // is an outshone core: the stronger place beside it is what lay on the side set aside, and on the chin of a
        // face without a spot the skin kept fitted a dip there all the same.
        if (found && !outshone && (!spot || !isLifted(*spot, spotScale)) && judgedByRedness(judging) &&
            spotScale >= minAwayFromShadeScale)
            spot = dipAwayFromShade(logs, judging, centre, scale, spotScale, plainDepth);
        if (spot && isLifted(*spot, spotScale)) {
            lifted.emplace_back(*spot,
                                Rim{.centre = spot->centre, .spread = scale, .judging = judging, .outshone = outshone});
        } else if (found && unlifted && judging.folded(centre) != 0) {
            unlifted->push_back(centre);
        }
    }
    return lifted;
}

/// The same for the dips fitted across a fold at `places`, the cores of half the spread; see `dipAcrossFold`. Only
/// where the plain fit finds a dip that it cannot lift: a fold makes it too deep, or leaves too much of the skin
/// unexplained. The plain fits, one for each of the many finer cores, were nearly all the time that the fits across
/// folds added, so a core is fitted only beside one of the places `unlifted` on a fold, where the plain fit at the
/// spot's own scale found a dip that it could not lift, and not where one of the dips `fitted` at that scale is lifted
/// already.
std::vector<Fitted> dipsAcrossFoldsAt(const cv::Mat3f& logs, const cv::Mat1b& places, const Judging& judging,
                                      float spotScale, double scale, const std::vector<Fitted>& fitted,
                                      const std::vector<cv::Point>& unlifted) {
    /// In spreads: how far from such a place its spot's own cores may lie.
    constexpr double nearUnlifted = 2.5;
    std::vector<Fitted> lifted;
    std::vector<cv::Point> centres;
    cv::findNonZero(places, centres);
    for (const cv::Point centre : centres) {
        const Rim place{.centre = centre, .spread = scale};
        if (std::ranges::any_of(fitted, [&](const Fitted& entry) { return ofOneSpot(entry.first, place); })) continue;
        if (std::ranges::none_of(unlifted,
                                 [&](cv::Point other) { return apart(centre, other) < nearUnlifted * scale; }))
            continue;
        const auto plain = dipAt(logs, judging, centre, scale);
        if (!plain || isLifted(*plain, spotScale)) continue;
        if (const auto spot = dipAcrossFold(logs, judging, centre, scale, plain->depth[1]))
            lifted.emplace_back(*spot, Rim{.centre = spot->centre, .spread = scale, .judging = judging});
    }
    return lifted;
}

/// The same for the dips fitted with the thin lines as a part of the skin; see `linedDipAt`. The lines are told in the
/// green alone. A shadow that darkens the blue more, as below the eyes, is no red spot, yet with its lines explained it
/// fits a dip: lifted, it came out as a pale patch. And where the robust fit sets aside much of the dip's body, a fold
/// runs through the place, which the dip then takes with the spot.
std::vector<Fitted> linedDipsAt(const cv::Mat3f& logs, const cv::Mat1b& places, const Judging& judging, float spotScale,
                                double scale) {
    std::vector<Fitted> lifted;
    std::vector<cv::Point> centres;
    cv::findNonZero(places, centres);
    for (const cv::Point centre : centres) {
        const auto spot = linedDipAt(logs, judging, centre, scale);
        if (!spot || !darkensEverySideAlike(spot->sides) || darkensBlueMore(*spot) || !isLifted(*spot, spotScale))
            continue;
        if (const auto robust = dipAt(logs, judging, centre, scale, true);
            !robust || robust->trustedBody < minTrustedBody)
            continue;
        lifted.emplace_back(*spot, Rim{.centre = spot->centre, .spread = scale, .judging = judging});
    }
    return lifted;
}

/// What one signal shows at one scale.
struct ScaleFindings {
    std::vector<Fitted> fitted;
    /// Those of the looser test, which stand beside the others as `withLooserFits` says.
    std::vector<Fitted> looserFitted;
    cv::Mat1b cores;
    double scale = 0;
    bool heals = false;
    bool lastResort = false;
};

/// `faceParts` are what the looser test hears; see `looserPlacesToFit`.
ScaleFindings findingsAt(const FaceCrop& crop, const cv::Mat3f& logs, const cv::Mat1b& faceParts, const Signal& signal,
                         float spotScale, const cv::Mat1f& lines) {
    /// In spreads: where a spot has faded to almost nothing.
    constexpr float ringReach = 2.5F;
    constexpr double minContrast = 0.04;
    constexpr double contrastPerScale = 1.0;
    /// The share of the contrast to the ring on average that a spot has to its darkest point.
    constexpr double minIsolation = 0.25;
    /// Of the flatter curvature to the steeper one, for a core and for a place where a red dip is fitted (see
    /// `looserPlacesToFit`). The green is not looked at so loosely: the shadows between locks of hair along the
    /// hairline pass there for dips.
    constexpr double minCoreRoundness = 0.35, minFitRoundness = 0.15;
    /// In face units: the least spot that may be lifted as fitted over curved shading. The fits of smaller ones hold
    /// so little of the skin that curved shading and a dip together take the grain and the ends of creases for a
    /// spot: lifted so, the frown lines between the brows of a larger portrait came out fainter.
    constexpr float minCurvedLiftScale = 0.04F;
    /// In face units: the least spot whose fit may take thin lines as a part of the skin. A smaller one is as narrow as
    /// the lines are told by, and they would take it in.
    constexpr float minLinedScale = 0.04F;
    /// In face units: the least spot that is fitted across a fold at the cores of half its spread. Those of a smaller
    /// one are as narrow as the grain.
    constexpr float minAcrossFoldScale = 0.04F;

    if (spotScale < signal.leastScale) return {};
    const double scale = spotScale * crop.unit;
    const double contrastNeeded = signal.contrastShare * (minContrast + contrastPerScale * spotScale);
    const CoreTest test{.scale = scale,
                        .ringRadius = cvRound(ringReach * scale),
                        .minContrast = contrastNeeded,
                        .isolated = signal.isolated,
                        .minRoundness = minCoreRoundness,
                        .minIsolation = minIsolation};
    const auto judgingOn = [&](const cv::Mat1b& bare) {
        return Judging{.bare = bare,
                       .weights = signal.weights,
                       .minMixDepth = 0.5 * contrastNeeded,
                       .folded = signal.folded,
                       .curvedLiftFrom = minCurvedLiftScale * crop.unit,
                       .lines = spotScale >= minLinedScale ? lines : cv::Mat1f(),
                       .bodyReach = signal.bodyReach,
                       .shade = signal.shade};
    };
    Cores cores = coresOf(signal.values, signal.bare, test);
    ScaleFindings found{.scale = scale, .heals = signal.healsCores, .lastResort = signal.lastResort};
    const cv::Mat1b places = centresOf(cores, signal.bare, scale, false);
    std::vector<cv::Point> unlifted;
    found.fitted = liftedDipsAt(logs, places, judgingOn(signal.bare), spotScale, scale, false, &unlifted);
    const cv::Mat1b outshonePlaces = outshoneCentresOf(cores, signal.bare, scale, places);
    const std::vector<Fitted> outshone =
        liftedDipsAt(logs, outshonePlaces, judgingOn(signal.bare), spotScale, scale, true, &unlifted);
    found.fitted.insert(found.fitted.end(), outshone.begin(), outshone.end());
    if (signal.lastResort) {
        found.cores = std::move(cores.cores);
        return found;
    }
    // Deep wrinkles through a larger spot and its ring bend it out of round and darken the ring, and no core is told
    // there. With thin dark lines closed, it stands out again; such places are judged only by the fit that takes the
    // lines as a part of the skin, since the plain fits have judged the places of their own.
    if (spotScale >= minLinedScale) {
        cv::Mat1f closed;
        cv::morphologyEx(signal.values, closed, cv::MORPH_CLOSE, discOf(lineHalfWidthBeside(spotScale) * crop.unit));
        const cv::Mat1b more =
            centresOf(coresOf(closed, signal.bare, test), signal.bare, scale, false) & ~(places | outshonePlaces);
        const std::vector<Fitted> lined = linedDipsAt(logs, more, judgingOn(signal.bare), spotScale, scale);
        found.fitted.insert(found.fitted.end(), lined.begin(), lined.end());
    }
    // Where a fold or the rim of glasses runs through a larger red spot, the strongest places at the spot's own scale
    // lie off the spot towards the shade; a core of half its spread lies on it. See `dipAcrossFold`.
    if (spotScale >= minAcrossFoldScale && judgedByRedness(judgingOn(signal.bare))) {
        CoreTest finer = test;
        finer.scale = 0.5 * scale;
        finer.ringRadius = cvRound(ringReach * finer.scale);
        finer.minContrast = signal.contrastShare * (minContrast + contrastPerScale * 0.5 * spotScale);
        const Cores finerCores = coresOf(signal.values, signal.bare, finer);
        const cv::Mat1b finerPlaces = centresOf(finerCores, signal.bare, finer.scale, false);
        const cv::Mat1b nearer = finerPlaces | outshoneCentresOf(finerCores, signal.bare, finer.scale, finerPlaces);
        const std::vector<Fitted> across =
            dipsAcrossFoldsAt(logs, nearer, judgingOn(signal.bare), spotScale, scale, found.fitted, unlifted);
        found.fitted.insert(found.fitted.end(), across.begin(), across.end());
    }
    if (!signal.looserBare.empty()) {
        CoreTest looser = test;
        looser.isolated = true;
        looser.minRoundness = minFitRoundness;
        looser.heard = faceParts;
        found.looserFitted = liftedDipsAt(logs, looserPlacesToFit(signal.values, signal.looserBare, looser),
                                          judgingOn(signal.looserBare), spotScale, scale);
    }
    found.cores = std::move(cores.cores);
    return found;
}

/// What thin dark lines, such as wrinkles and creases, darken the green by: what a closing as wide as they are fills.
cv::Mat1f thinLinesOf(const cv::Mat1f& green, float halfWidth) {
    cv::Mat1f closed;
    cv::morphologyEx(green, closed, cv::MORPH_CLOSE, discOf(halfWidth));
    return closed - green;
}

/// Of the fits about a larger spot, the one that explains the largest share of the skin's unevenness around is often
/// narrower and shallower than the spot: a wider fit's reach holds more of the wrinkles and pores around, which leaves
/// it a smaller share of that unevenness though it takes more of the spot. Lifted, the narrower left a ring of the spot
/// that explained too little of the skin to be lifted again: among the wrinkles below the eye's outer corner almost
/// half of a spot was left. So the widest of the fits about the best that are wider and deeper than it, and explain
/// nearly as large a share, stands for the spot, where no spot kept already lies near it. Only plain round fits are
/// weighed so: a fit beside a fold or one lifted over curved shading has its depth from other shading, and a wider
/// one of those beside the rim of glasses lifted the rim's shade as well. A robust fit may stand for a plain one, not
/// the other way round: by the bend of the jaw, the plain fit's shading took a third of the spot, which the wider
/// robust fit, setting the creases aside, did not. A fit more than `largestWidening` times as wide as the best one is
/// not the same spot.
///
/// A best fit narrower than `leastSpread` has a reach so small that its share says little against a wider fit's over
/// five times the skin, where creases and the broader shading outweigh the spot. A wider fit of at least `leastSpread`
/// stands for it only where it explains at least as much of the same skin, that within the narrower's reach; none
/// stands for one narrower than `leastNarrowSpread`, which is as narrow as the grain.
const Fitted& standingFor(const Fitted& best, const std::vector<Fitted>& fitted, const std::vector<RoundSpot>& kept,
                          double leastSpread, double leastNarrowSpread) {
    constexpr double minFitShare = 0.9;
    const RoundSpot& spot = best.first;
    const auto plainRound = [](const RoundSpot& dip) { return !dip.fold && !dip.lift && !dip.lined; };
    if (spot.spread < leastNarrowSpread || !plainRound(spot)) return best;
    const auto explainsAsMuch = [&](const RoundSpot& wider) {
        if (spot.spread >= leastSpread) return wider.fit >= minFitShare * spot.fit;
        return wider.spread >= leastSpread && shareWithin(wider, spot.reach) >= shareWithin(spot, spot.reach);
    };
    const Fitted* widest = &best;
    for (const Fitted& other : fitted) {
        const RoundSpot& wider = other.first;
        const auto near = [&](const RoundSpot& dip) { return ofOneSpot(wider, dip); };
        if (plainRound(wider) && (wider.robust || !spot.robust) && wider.spread > widest->first.spread &&
            wider.spread <= largestWidening * spot.spread && wider.depth[1] > spot.depth[1] && explainsAsMuch(wider) &&
            apart(wider.centre, spot.centre) < liftedReach * spot.spread && !std::ranges::any_of(kept, near))
            widest = &other;
    }
    return *widest;
}

/// A dip of the last resort stands only where no other dip, however narrow, lies near it: lifted on top of a pore or
/// of part of the spot lifted already, it took the cheek paler than the skin around. Of those near each other, the
/// widest stands: each share is of a body of its own, so no two are weighed against each other, and where the one
/// that explained the most stood, a narrower one took the core of a spot beside the glasses and left three quarters.
/// Nor does one judged without the shade of its own place stand where the spot is healed from its rim already: such a
/// dip may be wider than the spot, and where healing had taken a spot below the lens of glasses, the lift beneath it
/// left a patch paler than the skin around by a third of the spot.
void standAmong(RoundFindings& findings, std::vector<Fitted> lastResort) {
    std::ranges::sort(lastResort, std::ranges::greater{},
                      [](const Fitted& entry) { return std::pair(entry.first.spread, entry.first.fit); });
    for (const Fitted& entry : lastResort) {
        const RoundSpot& spot = entry.first;
        if (spot.ownShade && findings.holes(spot.centre) != 0) continue;
        if (std::ranges::any_of(findings.dips, [&](const RoundSpot& kept) { return ofOneSpot(spot, kept); })) continue;
        findings.dips.push_back(spot);
        findings.places.push_back(entry.second);
        findings.places.back().liftedSpread = spot.spread;
    }
}

/// Of the dips `fitted`, in the order in which they stand, the one that stands for each spot, with where it was found
/// and judged; and, in `lifted`, where its lift takes the spot, whose cores are then not healed. `unit`: the face unit,
/// in pixels.
void standForEachSpot(RoundFindings& findings, cv::Mat1b& lifted, const std::vector<Fitted>& fitted,
                      const cv::Mat3f& logs, float unit) {
    /// In face units: the least spread of a dip for which a wider fit may stand as by its own share, and the least for
    /// which one may stand at all; see `standingFor`.
    constexpr float minStandingScale = 0.04F, minNarrowStandingScale = 0.021F;
    for (const Fitted& best : fitted) {
        const auto near = [&](const RoundSpot& kept) { return ofOneSpot(best.first, kept); };
        if (std::ranges::any_of(findings.dips, near)) continue;
        const Fitted& entry =
            standingFor(best, fitted, findings.dips, minStandingScale * unit, minNarrowStandingScale * unit);
        RoundSpot spot = entry.first;
        // Only a plain fit is moved: the others' shares are of what they set aside or took as a part of the skin, which
        // a plain fit beside them does not weigh.
        if (const double scale = entry.second.spread;
            scale >= minMovedScale * unit && !spot.robust && !spot.fold && !spot.lined && !spot.awayFromShade)
            spot = recentred(logs, entry.second.judging, spot, float(scale / unit), scale);
        findings.dips.push_back(spot);
        findings.places.push_back(entry.second);
        findings.places.back().centre = spot.centre;
        findings.places.back().liftedSpread = spot.spread;
        // The lift of a dip beside a fold is bounded by the fold's shade and often leaves some of the spot: the cores
        // about it are healed from the lifted skin as well.
        if (!spot.fold) cv::circle(lifted, spot.centre, cvRound(liftedReach * spot.spread), 255, cv::FILLED);
    }
}

/// Where the cores of the signals that heal theirs are healed from their rims: where no dip is lifted, out to
/// `rimReach` spreads of each core's scale, as far as a spot fades out beyond its core.
cv::Mat1b healedAbout(const std::vector<std::pair<cv::Mat1b, double>>& coresByScale, const cv::Mat1b& lifted,
                      float rimReach) {
    cv::Mat1b healed(lifted.size(), std::uint8_t{0});
    for (const auto& [cores, scale] : coresByScale) {
        cv::Mat1b holes = cores & ~lifted;
        cv::dilate(holes, holes, discOf(rimReach * float(scale)));
        healed |= holes;
    }
    return healed;
}

/// Larger spots, whose rings are wide enough to meet a wrinkle or a fold, are round and darker than their ring on
/// average. Some of that contrast remains to the ring's darkest point: lines that run on through the ring, like the
/// creases of a net of wrinkles or the rim of glasses, leave none. Healing a hole from its rim would leave the part of
/// a spot that fades out beyond, so a spot that a Gaussian dip fits is lifted out whole instead. Red spots are also
/// looked for by how much redder than their ring they are, where a darker fold or wrinkle in the ring hides them.
RoundFindings roundSpots(const FaceCrop& crop, const cv::Mat1b& bare) {
    /// The spreads of the spots looked for, as of a Gaussian, in face units.
    constexpr std::array<float, 5> spotScales{0.014F, 0.021F, 0.031F, 0.045F, 0.062F};
    /// In spreads: how far a spot fades out beyond its core.
    constexpr float rimReach = 1.5F;
    /// In the wider fit's spreads: how near its centre a lifted dip lies for it to be the narrower part of the spot
    /// that the wider fit stands for. Between the brows a dark speck on the bridge of glasses, more than one and a
    /// half spreads below a spot, had a fit twice as deep as the spot over both fitted again as its rim, and that lift
    /// left a pale patch.
    constexpr double narrowerPartReach = 1;

    const cv::Mat3f logs = logarithmOf(crop.colours);
    const cv::Mat1b faceParts = facePartsOf(crop, skinEdgeMargin, featureMargin);
    const std::array signals = signalsOf(crop, logs, bare);
    cv::Mat1f green;
    cv::extractChannel(logs, green, 1);
    // The smaller scales share the narrowest lines, which are found once.
    std::array<cv::Mat1f, spotScales.size()> lines;
    for (std::size_t scale = 0; scale < spotScales.size(); ++scale) {
        const float halfWidth = lineHalfWidthBeside(spotScales[scale]);
        const bool asBefore = scale > 0 && halfWidth == lineHalfWidthBeside(spotScales[scale - 1]);
        lines[scale] = asBefore ? lines[scale - 1] : thinLinesOf(green, halfWidth * crop.unit);
    }
    // Each signal at each scale on a thread of its own, gathered in the same order whatever the threads do.
    std::array<ScaleFindings, signals.size() * spotScales.size()> found;
    cv::parallel_for_(cv::Range(0, int(found.size())), [&](const cv::Range& range) {
        for (int task = range.start; task < range.end; ++task) {
            const std::size_t scale = std::size_t(task) % spotScales.size();
            found[std::size_t(task)] = findingsAt(crop, logs, faceParts, signals[std::size_t(task) / spotScales.size()],
                                                  spotScales[scale], lines[scale]);
        }
    });
    std::vector<Fitted> fitted, lastResort;
    std::vector<std::pair<cv::Mat1b, double>> coresByScale;
    for (ScaleFindings& here : found) {
        std::vector<Fitted>& into = here.lastResort ? lastResort : fitted;
        into.insert(into.end(), here.fitted.begin(), here.fitted.end());
        if (here.heals) coresByScale.emplace_back(std::move(here.cores), here.scale);
    }
    std::vector<Fitted> looserFits;
    for (const ScaleFindings& here : found)
        looserFits.insert(looserFits.end(), here.looserFitted.begin(), here.looserFitted.end());
    // A fit with the lines as a part of the skin keeps no looser fit from standing, as it is weighed against none, and
    // nor does one at an outshone core, which stands only where nothing else does.
    const auto standAside = std::stable_partition(
        fitted.begin(), fitted.end(), [](const Fitted& entry) { return !entry.first.lined && !entry.second.outshone; });
    std::vector<Fitted> aside(standAside, fitted.end());
    fitted.erase(standAside, fitted.end());
    fitted = withLooserFits(std::move(fitted), looserFits, liftedReach);
    fitted.insert(fitted.end(), aside.begin(), aside.end());
    // One dip is found at several scales and places near its centre: the one that fits best stands for it. Two dips are
    // one where their centres are nearer than the reach of the wider, or a narrow dip that fits best would leave a wide
    // one around it to be lifted as well. A dip of the plain fit stands before any that only the robust fit found,
    // whose fits, with what they set aside, are not to be weighed against the plain ones, and those fitted with the
    // thin lines stand after those, and those fitted away from a shade after them, as their shares are of the skin they
    // kept alone. A dip fitted at an outshone core stands after all: where a fit at a place of its own was there to
    // stand for the spot, one such that fitted better took less of it.
    std::ranges::sort(fitted, std::ranges::greater{}, [](const Fitted& entry) {
        return std::tuple(!entry.second.outshone, !entry.first.robust, !entry.first.lined, !entry.first.awayFromShade,
                          entry.first.fit);
    });
    RoundFindings findings;
    cv::Mat1b lifted(bare.size(), 0);
    standForEachSpot(findings, lifted, fitted, logs, crop.unit);
    findings.holes = healedAbout(coresByScale, lifted, rimReach);
    standAmong(findings, lastResort);
    findings.rims = rimsAbout(findings.dips, fitted, lastResort, narrowerPartReach);
    // What a lifted spot that is no Gaussian to the last leaves in its core is healed from the lifted skin around. That
    // of a dip that only the robust fit found is not: it lies among what the fit set aside, a fold or a rim that
    // healing would draw into it.
    for (const RoundSpot& dip : findings.dips) {
        if (!dip.robust) cv::circle(findings.holes, dip.centre, cvRound(coreReach * dip.spread), 255, cv::FILLED);
    }
    return findings;
}

/// The middle of `values`, which it reorders.
double middleOf(std::vector<float>& values) {
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

/// The logarithm of the green that bounds the lifts of dips in `crop`, softened so that the pores stay out of it.
cv::Mat1f boundingGreenOf(const FaceCrop& crop) {
    /// In face units.
    constexpr float boundSoftening = 0.02F;
    cv::Mat green;
    cv::extractChannel(crop.colours, green, 1);
    cv::Mat1f smoothGreen;
    cv::GaussianBlur(logarithmOf(green), smoothGreen, {}, boundSoftening * crop.unit);
    return smoothGreen;
}

/// The logarithms that lift the dips out of the colours. Few spots are Gaussians to the last: nowhere does a lift
/// raise the green above the shading fitted around its dip, which leaves no pale ring where a spot ends more steeply.
/// `smoothGreen` is the crop's `boundingGreenOf`; `bounded`: whether the lift is so bounded, see `withheldLeft`.
cv::Mat3f liftOf(const FaceCrop& crop, const std::vector<RoundSpot>& dips, const cv::Mat1f& smoothGreen,
                 bool bounded = true) {
    /// In spreads: beyond, a dip is nothing.
    constexpr double reach = 3;
    cv::Mat3f lift(crop.colours.size(), cv::Vec3f::all(0));
    for (RoundSpot dip : dips) {
        if (const auto lifted = dip.lift) {
            dip.spread = lifted->spread;
            dip.depth = lifted->depth;
            dip.shading = lifted->shading;
        }
        const int r = cvRound(reach * dip.spread);
        const cv::Rect window =
            cv::Rect(dip.centre.x - r, dip.centre.y - r, 2 * r + 1, 2 * r + 1) & cv::Rect({}, lift.size());
        const auto skinAt = [&](double dx, double dy) {
            return dip.shading.dot(shadingTerms(dx / dip.reach, dy / dip.reach)) -
                   (dip.fold ? dip.fold->greenAt(dx, dy) : 0);
        };
        // Dark lines on either side of a spot bend the fitted shading up over it, above any skin around: the lift never
        // raises the skin above the brightest of its ring, where the window holds one.
        const double ringFrom = (reach - 1) * dip.spread;
        // A dip that only the robust fit found may hold a fold through its core, which the lift would raise to the
        // brightest skin around as a pale streak: it is raised no higher than the middle of its ring. A dip fitted with
        // its fold is bounded by the fold's shade instead, and the middle of a ring that the fold crosses would leave
        // a third of the spot. On the round of a cheek or the bend of the jaw most of the ring lies lower than the skin
        // over the spot, and its middle held the lift short of the spot: the middle of how far the ring lies off the
        // fitted shading follows that bend, and the higher of the two middles stands. A fold through the core still
        // lies below the skin beside it.
        std::vector<float> ring, offShading;
        for (int y = window.y; y < window.br().y; ++y) {
            for (int x = window.x; x < window.br().x; ++x) {
                const double dx = x - dip.centre.x, dy = y - dip.centre.y;
                if (std::hypot(dx, dy) < ringFrom) continue;
                ring.push_back(smoothGreen(y, x));
                offShading.push_back(float(smoothGreen(y, x) - skinAt(dx, dy)));
            }
        }
        double ceiling = std::numeric_limits<double>::infinity();
        double ceilingOffShading = -std::numeric_limits<double>::infinity();
        if (!ring.empty()) {
            if (dip.robust && !dip.fold) {
                ceiling = middleOf(ring);
                ceilingOffShading = middleOf(offShading);
            } else {
                ceiling = *std::ranges::max_element(ring);
            }
        }
        for (int y = window.y; y < window.br().y; ++y) {
            for (int x = window.x; x < window.br().x; ++x) {
                const double dx = x - dip.centre.x, dy = y - dip.centre.y;
                const double skin = skinAt(dx, dy);
                const double room =
                    std::max(std::min(skin, std::max(ceiling, ceilingOffShading + skin)) - smoothGreen(y, x), 0.0);
                const double shape = std::exp(-(dx * dx + dy * dy) / (2 * dip.spread * dip.spread));
                const double raised = shape * dip.depth[1];
                lift(y, x) += float(bounded && raised > room ? shape * room / raised : shape) * dip.depth;
            }
        }
    }
    return lift;
}

/// The same, bounded by the crop's own green.
cv::Mat3f liftOf(const FaceCrop& crop, const std::vector<RoundSpot>& dips) {
    return liftOf(crop, dips, boundingGreenOf(crop));
}

/// What is left of spots about lifted dips, fitted again on the lifted colours. Each is already known to be a spot, as
/// a wider dip that would have been lifted on its own or as the lifted dip itself, so what is left of it is lifted
/// where it is still a dip that explains some of the skin around and darkens each side of its centre alike. A fit
/// beside a fold or the corner of the mouth takes some of a spot for shading and comes out shallower than the spot: so
/// each dip's own place is fitted again too, unless what a wider fit about it found is lifted already, which would
/// then be lifted twice. `refound`, where given, says of each of the rims whether its fit again found what is left.
std::vector<RoundSpot> rimsLeft(const cv::Mat3b& lifted, const RoundFindings& found,
                                std::vector<bool>* refound = nullptr) {
    /// The least share of the skin's unevenness that what is left has to explain: about the spot's centre, most of the
    /// dip is gone.
    constexpr double minRimFit = 0.1;
    const cv::Mat3f logs = logarithmOf(lifted);
    /// Where what is left is wider than the dip lifted, that dip was the narrower part of a larger spot, whose rim
    /// is left as a faint wide dip that explains little more of the skin around than its grain does. What is left of a
    /// dip lifted too wide is narrower, and lifting it as well took the skin lighter than around.
    constexpr double minWideRimFit = 0.05;
    const auto leftAt = [&](const Rim& rim) {
        auto spot = dipAt(logs, rim.judging, rim.centre, rim.spread);
        if (!spot || !darkensEverySideAlike(spot->sides)) return std::optional<RoundSpot>();
        if (spot->fit > minRimFit) return spot;
        if (spot->spread <= rim.liftedSpread || spot->fit <= minWideRimFit) return std::optional<RoundSpot>();
        // So faint a fit says too little of the shading to lift the deeper dip over curved shading: beside the mouth
        // it came out twice as deep, and took the skin lighter than around.
        spot->lift.reset();
        return spot;
    };
    std::vector<RoundSpot> left;
    for (const Rim& rim : found.rims) {
        const auto spot = leftAt(rim);
        if (refound != nullptr) refound->push_back(spot.has_value());
        if (spot) left.push_back(*spot);
    }
    const std::size_t wider = left.size();
    for (const Rim& place : found.places) {
        const auto liftedAlready = [&](const RoundSpot& other) { return ofOneSpot(other, place); };
        if (std::any_of(left.begin(), left.begin() + std::ptrdiff_t(wider), liftedAlready)) continue;
        if (const auto spot = leftAt(place)) left.push_back(*spot);
    }
    return left;
}

/// The shape of what the lift of the `narrower` part of a spot leaves of the `wider` fit about it, at a pixel: the
/// wider Gaussian less the narrower.
double ringShapeAt(const RoundSpot& narrower, const RoundSpot& wider, int x, int y) {
    const auto shape = [&](const RoundSpot& dip) {
        const double dx = x - dip.centre.x, dy = y - dip.centre.y;
        return std::exp(-(dx * dx + dy * dy) / (2 * dip.spread * dip.spread));
    };
    return shape(wider) - shape(narrower);
}

/// How deep, in each log colour, the lifted colours `logs` darken a shape over smooth shading, on the bare skin within
/// the reach of the `wider` fit about a spot. `shapeAt(x, y, colour)` gives the shape at a pixel.
template <typename Shape>
std::optional<cv::Vec3d> depthOverShading(const cv::Mat3f& logs, const cv::Mat1b& bare, const RoundSpot& wider,
                                          const Shape& shapeAt) {
    /// In spreads of the wider fit, as far as a fit reaches.
    constexpr double reachInSpreads = 3.5;
    constexpr int terms = shadingCount + 1;
    const int reach = cvRound(reachInSpreads * wider.spread);
    const cv::Rect window = cv::Rect(wider.centre.x - reach, wider.centre.y - reach, 2 * reach + 1, 2 * reach + 1) &
                            cv::Rect({}, logs.size());
    cv::Vec3d depth;
    for (int c = 0; c < 3; ++c) {
        cv::Matx<double, terms, terms> normal = cv::Matx<double, terms, terms>::zeros();
        cv::Matx<double, terms, 1> moments = cv::Matx<double, terms, 1>::zeros();
        for (int y = window.y; y < window.br().y; ++y) {
            for (int x = window.x; x < window.br().x; ++x) {
                const double dx = x - wider.centre.x, dy = y - wider.centre.y;
                if (dx * dx + dy * dy > reach * reach || bare(y, x) == 0) continue;
                const cv::Vec<double, shadingCount> shading = shadingTerms(dx / reach, dy / reach);
                cv::Vec<double, terms> row;
                for (int term = 0; term < shadingCount; ++term) row[term] = shading[term];
                row[shadingCount] = -shapeAt(x, y, c);
                normal += row * row.t();
                moments += row * double(logs(y, x)[c]);
            }
        }
        cv::Mat1d solution;
        if (!cv::solve(cv::Mat1d(normal), cv::Mat1d(moments), solution, cv::DECOMP_CHOLESKY)) return std::nullopt;
        depth[c] = solution(shadingCount, 0);
    }
    return depth;
}

/// How deep, in each log colour, the lifted colours `logs` still darken the ring that the lift of the `narrower` part
/// of a spot leaves of the `wider` fit about it.
std::optional<cv::Vec3d> ringDepthAbout(const cv::Mat3f& logs, const cv::Mat1b& bare, const RoundSpot& narrower,
                                        const RoundSpot& wider) {
    return depthOverShading(logs, bare, wider, [&](int x, int y, int) { return ringShapeAt(narrower, wider, x, y); });
}

/// How much of `more`, what the wider fit about a spot would lift beyond what is lifted already, the lifted colours
/// `logs` still show, as a share in each log colour.
std::optional<cv::Vec3d> shareOfMoreLeft(const cv::Mat3f& logs, const cv::Mat1b& bare, const RoundSpot& wider,
                                         const cv::Mat3f& more) {
    return depthOverShading(logs, bare, wider, [&](int x, int y, int c) { return double(more(y, x)[c]); });
}

/// Where a narrower dip was lifted in place of a larger spot, the lift leaves the spot's broad tails about it, a tenth
/// of its depth at one to one and a half of its spreads, too faint for the fits of its rim to find again. The wider
/// fit's own lift took them, but with them the skin's own shading about a light patch under the spot, and left a
/// patch paler than the skin around; nor does the colour of the tails tell the spot from that shading, as the spot's
/// colour lies near the face's shade colour. So only where the ring is still darker than smooth shading in the lifted
/// colours is anything lifted: a light patch leaves no dark ring about the lifted dip. Where the narrower dip lay off
/// the spot's centre or took only part of its depth, the spot is left in its core as well as in its tails, in the shape
/// of what the wider fit would lift beyond what is lifted already: the share of that which the lifted colours still
/// show is lifted, in each colour. Where more than all of it seems left, what is left is the skin's own shading more
/// than the spot, and the ring alone is lifted, as deep in each colour as it is there and never more than the wider
/// fit's lift would add. `taken` is the lift of the dips already, in logarithms.
std::optional<cv::Mat3f> ringsLeft(const FaceCrop& crop, const cv::Mat3b& lifted, const cv::Mat1b& bare,
                                   const RoundFindings& found, const std::vector<bool>& refound,
                                   const cv::Mat3f& taken) {
    /// In spreads: beyond, a dip is nothing, as for its lift.
    constexpr double reach = 3;
    const cv::Mat3f logs = logarithmOf(lifted);
    std::optional<cv::Mat3f> rings;
    for (std::size_t i = 0; i < found.rims.size(); ++i) {
        if (refound[i] || !found.rims[i].parts) continue;
        const auto& [narrower, wider] = *found.rims[i].parts;
        const auto depth = ringDepthAbout(logs, bare, narrower, wider);
        if (!depth || (*depth)[1] <= 0) continue;
        const cv::Mat3f more = cv::max(liftOf(crop, {wider}) - taken, 0.0F);
        if (!rings) rings = cv::Mat3f(taken.size(), cv::Vec3f::all(0));
        if (const auto share = shareOfMoreLeft(logs, bare, wider, more); share && (*share)[1] > 0 && (*share)[1] < 1) {
            for (int y = 0; y < more.rows; ++y) {
                for (int x = 0; x < more.cols; ++x) {
                    for (int c = 0; c < 3; ++c)
                        (*rings)(y, x)[c] += float(std::clamp((*share)[c], 0.0, 1.0)) * more(y, x)[c];
                }
            }
            continue;
        }
        const int r = cvRound(reach * wider.spread);
        const cv::Rect window =
            cv::Rect(wider.centre.x - r, wider.centre.y - r, 2 * r + 1, 2 * r + 1) & cv::Rect({}, taken.size());
        for (int y = window.y; y < window.br().y; ++y) {
            for (int x = window.x; x < window.br().x; ++x) {
                // Where the narrower dip lies off the wider's centre, its lift reaches beyond the wider one's.
                const double shape = std::max(0.0, ringShapeAt(narrower, wider, x, y));
                for (int c = 0; c < 3; ++c)
                    (*rings)(y, x)[c] += std::min(more(y, x)[c], float(std::max(0.0, (*depth)[c] * shape)));
            }
        }
    }
    return rings;
}

/// The bound of a lift is judged on a softened green, which keeps only part of a narrower dip's depth: it held a dip
/// that stood for a spot to two thirds or four fifths of its fitted depth at the centre, and left the spot's core.
/// Lifted in full, the dips that a fit took deeper than their spots came out paler than the skin around, and a fuller
/// first lift kept the rims of larger spots from being fitted again. So this comes after everything else has been
/// lifted: of what the bound held back of each dip, the share that the lifted colours still darken over smooth shading
/// is lifted, the same share in every colour, as the spot's own colour is what was held back, and never more than all
/// of it. Where the lifted skin is as light as the shading about it, nothing more is lifted. Thin lines are no shading,
/// and a share judged with them took a spot between two wrinkles paler than the skin: they are filled first. Not so a
/// dip beside a fold, whose lift is bounded by the fold's shade, nor one that darkens the blue more than the green,
/// which is a shadow, nor one as dark in the red as in the green, which is no red spot: about a dark mark that a
/// wrinkle ran through, such a lift took out the wrinkle's crossing. Nor the smallest spots: what their bound holds
/// back is as narrow as the skin's grain, which then decides how much of it seems left, and on the forehead such a
/// lift took the skin paler than around. `lifted` are the lifted colours.
std::optional<cv::Mat3f> withheldLeft(const FaceCrop& crop, const cv::Mat3b& lifted, const cv::Mat1b& bare,
                                      const std::vector<RoundSpot>& dips) {
    /// In face units: wider than any fit of the smallest spots looked for.
    constexpr float leastSpread = 0.021F;
    /// In the logarithm of the green: what the bound has to hold back of a dip for any of it to be looked for again.
    constexpr float leastWithheld = 0.01F;
    const cv::Mat1f smoothGreen = boundingGreenOf(crop);
    cv::Mat3f logs = logarithmOf(lifted);
    cv::Mat1f green;
    cv::extractChannel(logs, green, 1);
    cv::Mat lines;
    cv::merge(std::vector(3, thinLinesOf(green, thinLineWidth * crop.unit)), lines);
    logs += lines;
    std::optional<cv::Mat3f> left;
    for (const RoundSpot& dip : dips) {
        if (dip.fold || darkensBlueMore(dip) || dip.depth[0] >= dip.depth[1] || dip.spread < leastSpread * crop.unit)
            continue;
        const cv::Mat3f withheld = liftOf(crop, {dip}, smoothGreen, false) - liftOf(crop, {dip}, smoothGreen);
        if (withheld(dip.centre)[1] < leastWithheld) continue;
        const auto share =
            depthOverShading(logs, bare, dip, [&](int x, int y, int c) { return double(withheld(y, x)[c]); });
        if (!share) continue;
        const double alike = std::min({(*share)[0], (*share)[1], (*share)[2]});
        if (alike <= 0) continue;
        if (!left) left = cv::Mat3f(lifted.size(), cv::Vec3f::all(0));
        *left += float(std::min(alike, 1.0)) * withheld;
    }
    return left;
}

/// A straight run of pixels `length` long from the middle of its square, towards `angle` in radians.
cv::Mat1b rayOf(int length, double angle) {
    cv::Mat1b ray(2 * length + 1, 2 * length + 1, std::uint8_t(0));
    const cv::Point2d middle(length, length);
    cv::line(ray, middle, middle + length * cv::Point2d(std::cos(angle), std::sin(angle)), 255);
    return ray;
}

/// What wrinkles and creases darken one of the `holes` by, and where, in the logarithms of `green`: of what is darker
/// than the skin about it, the part that runs straight through the hole and on beyond it on both sides. A spot fades
/// out within its hole, so none of it does.
std::pair<cv::Rect, cv::Mat1f> linesThroughHole(const cv::Mat1f& green, const cv::Mat1i& holes, int hole,
                                                cv::Rect box) {
    constexpr int directions = 16;
    /// In pixels: how far beyond the hole a line is looked for, which is as far as healing draws from.
    constexpr int beyond = 8;
    /// In pixels: the widest wrinkle or crease. A broader fold is shading that the rest of the removal bears with.
    constexpr int lineHalfWidth = 6;
    /// In pixels: across a wider hole, as where many spots run together, no line is looked for. Few lines run so far
    /// straight, and the runs would cost as much more as they are long.
    constexpr int widestHole = 96;
    if (std::max(box.width, box.height) > widestHole) return {box, cv::Mat1f(box.size(), 0.0F)};
    // From anywhere in the hole, a run that long crosses it and reaches the skin beyond.
    const int length = cvCeil(std::hypot(box.width + 2, box.height + 2)) + beyond;
    // What lies further out counts for nothing, as beyond the window.
    const int margin = beyond + lineHalfWidth + 1;
    const cv::Rect window = cv::Rect(box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin) &
                            cv::Rect({}, green.size());
    const cv::Mat1f part = green(window);
    const cv::Mat1f darker = thinLinesOf(part, float(lineHalfWidth));
    // Only the skin just beyond the hole tells a line: within it, the spot darkens every run. Widened by a pixel, a
    // line still holds a straight run where it bends a little or runs between the directions looked along; what is
    // found is never more than the darkening itself.
    const cv::Mat1b inHole = holes(window) == hole;
    cv::Mat1b near;
    cv::dilate(inHole, near, discOf(float(beyond)));
    cv::Mat runs;
    cv::dilate(darker, runs, discOf(1));
    runs.setTo(cv::Scalar::all(std::numeric_limits<float>::max()), inHole | ~near);
    // Plain matrices: with typed ones the library's extremes give way to the standard ones.
    std::array<cv::Mat, directions> along;
    for (std::size_t d = 0; d < directions; ++d) {
        const double angle = CV_PI * double(d) / directions;
        cv::Mat forward, backward;
        cv::erode(runs, forward, rayOf(length, angle));
        cv::erode(runs, backward, rayOf(length, angle + CV_PI));
        cv::min(forward, backward, along[d]);
    }
    // A spot may fade out beyond its hole, and pores or the skin's own shading may darken it: they darken runs across
    // a line about as much as along it, more or less by chance. Only what a run along darkens beyond twice the run
    // across it is the line's.
    cv::Mat longest(part.size(), part.type(), cv::Scalar::all(0));
    for (std::size_t d = 0; d < directions; ++d) {
        const cv::Mat beyondAcross = along[d] - 2 * along[(d + directions / 2) % directions];
        cv::max(longest, beyondAcross, longest);
    }
    cv::min(longest, darker, longest);
    // Nothing is known of lines further out, nor in another hole, whose spot may be wider than these runs are long.
    longest.setTo(0, ~near | ((holes(window) != hole) & (holes(window) != 0)));
    return {window, longest};
}

/// The same for all the holes, each on a thread of its own. Wrinkles are shading, which darkens every colour alike.
/// Healing draws nothing of these from a hole's rim, and they are put back after.
cv::Mat1f linesThrough(const cv::Mat1f& green, const cv::Mat1b& holes) {
    cv::Mat1i labels;
    cv::Mat1i stats;
    cv::Mat centroids;
    const int count = cv::connectedComponentsWithStats(holes, labels, stats, centroids);
    std::vector<std::pair<cv::Rect, cv::Mat1f>> found(std::size_t(std::max(count - 1, 0)));
    cv::parallel_for_(cv::Range(1, std::max(count, 1)), [&](const cv::Range& range) {
        for (int hole = range.start; hole < range.end; ++hole) {
            const cv::Rect box(stats(hole, cv::CC_STAT_LEFT), stats(hole, cv::CC_STAT_TOP),
                               stats(hole, cv::CC_STAT_WIDTH), stats(hole, cv::CC_STAT_HEIGHT));
            found[std::size_t(hole - 1)] = linesThroughHole(green, labels, hole, box);
        }
    });
    cv::Mat lines(green.size(), CV_32F, cv::Scalar::all(0));
    for (const auto& [window, darkening] : found) {
        cv::Mat into = lines(window);
        cv::max(into, darkening, into);
    }
    return lines;
}

/// Beyond the core of a dip lifted as fitted, the lift has already set the skin to the shading fitted about the dip,
/// and a hole healed over it continues the skin of its rim, further out. Where the skin about a spot is lighter than
/// that rim by its own grain or shading, healing pulled the lifted skin down to the rim's level: on the forehead it
/// left 0.35 of a spot that the lift had taken. So there, healing darkens the lifted skin no lower than the middle of
/// the ring of skin about the dip as it was before the lift. In the core, what the lift leaves is healed as before,
/// which also holds down a lift that its fit took too deep; and so is all about a dip where the rim lifted after it
/// was much wider than the dip, since that rim may have taken the face's own shading with the spot: on the round of
/// the chin, healing held down such a lift, which came out paler than the skin around.
void healNoDarkerThanTheRing(cv::Mat& change, const cv::Mat3b& lifted, const cv::Mat3b& unlifted, const cv::Mat1b& bare,
                             const std::vector<RoundSpot>& dips, const std::vector<RoundSpot>& rims) {
    /// In spreads of the dip: the ring whose middle bounds the healing.
    constexpr double ringFrom = liftedReach, ringTo = 3;
    cv::Mat1b green, around;
    cv::extractChannel(lifted, green, 1);
    cv::extractChannel(unlifted, around, 1);
    cv::Mat1f lowest(green.size(), 0.0F);
    cv::Mat1b bounded(green.size(), std::uint8_t{0});
    for (const RoundSpot& dip : dips) {
        if (dip.robust) continue;
        const auto muchWider = [&](const RoundSpot& rim) {
            return ofOneSpot(rim, dip) && rim.spread > largestWidening * dip.spread;
        };
        if (std::ranges::any_of(rims, muchWider)) continue;
        const int r = cvRound(ringTo * dip.spread);
        const cv::Rect window =
            cv::Rect(dip.centre.x - r, dip.centre.y - r, 2 * r + 1, 2 * r + 1) & cv::Rect({}, green.size());
        std::vector<float> ring;
        for (int y = window.y; y < window.br().y; ++y) {
            for (int x = window.x; x < window.br().x; ++x) {
                const double distance = std::hypot(x - dip.centre.x, y - dip.centre.y);
                if (distance >= ringFrom * dip.spread && distance <= ringTo * dip.spread && bare(y, x) != 0)
                    ring.push_back(float(around(y, x)));
            }
        }
        if (ring.empty()) continue;
        cv::Mat1b beyondCore(green.size(), std::uint8_t{0});
        cv::circle(beyondCore, dip.centre, cvRound(liftedReach * dip.spread), 255, cv::FILLED);
        cv::circle(beyondCore, dip.centre, cvRound(coreReach * dip.spread), 0, cv::FILLED);
        const cv::Mat1f level = cv::max(lowest, float(middleOf(ring)));
        level.copyTo(lowest, beyondCore);
        bounded |= beyondCore;
    }
    change.forEach<cv::Vec3f>([&](cv::Vec3f& step, const int* at) {
        if (bounded(at[0], at[1]) == 0 || step[1] >= 0) return;
        const float room = std::max(0.0F, float(green(at[0], at[1])) - lowest(at[0], at[1]));
        const float share = std::min(1.0F, room / -step[1]);
        for (int c = 0; c < 3; ++c) {
            if (step[c] < 0) step[c] *= share;
        }
    });
}

// Telea, "An Image Inpainting Technique Based on the Fast Marching Method", 2004. It continues the pixels at a hole's
// rim, so it is given a softened picture, or it would draw every pore there out into a streak.
cv::Mat3f removeBlemishes(const FaceCrop& crop) {
    const cv::Mat1b bare = crop.bareSkin(featureMargin) > 127;
    const RoundFindings round = roundSpots(crop, bare);
    cv::Mat3f colours, lifted;
    crop.colours.convertTo(colours, CV_32F);
    cv::Mat3b liftedBytes;
    const auto lift = [&](const FaceCrop& from, const cv::Mat3f& raised) {
        cv::exp(logarithmOf(from.colours) + raised, lifted);
        lifted -= cv::Scalar::all(logBlackOffset);
        lifted.convertTo(liftedBytes, CV_8U);
    };
    const cv::Mat3f taken = liftOf(crop, round.dips);
    lift(crop, taken);
    std::vector<bool> refound;
    std::vector<RoundSpot> rims = rimsLeft(liftedBytes, round, &refound);
    if (const auto rings = ringsLeft(crop, liftedBytes, bare, round, refound, taken)) {
        lift(crop, taken + *rings);
        rims = rimsLeft(liftedBytes, round);
    }
    if (!rims.empty()) {
        FaceCrop again = crop;
        again.colours = liftedBytes.clone();
        lift(again, liftOf(again, rims));
    }
    if (const auto extra = withheldLeft(crop, liftedBytes, bare, round.dips)) {
        FaceCrop again = crop;
        again.colours = liftedBytes.clone();
        lift(again, *extra);
    }

    // Healing continues the pixels around a hole: none of them may lie beyond the bare skin, or the hair, a cap or a
    // brow would be drawn into it.
    cv::Mat1b inner;
    cv::erode(bare, inner, discOf(healingReach));
    const cv::Mat1b holes = (isolatedSpots(crop, bare) | round.holes) & inner;
    const cv::Mat liftedLogs = logarithmOf(liftedBytes);
    cv::Mat1f liftedGreen;
    cv::extractChannel(liftedLogs, liftedGreen, 1);
    cv::Mat lines;
    cv::merge(std::vector(3, linesThrough(liftedGreen, holes)), lines);
    cv::Mat withoutLines, soft, healed, change;
    cv::exp(liftedLogs + lines, withoutLines);
    withoutLines -= cv::Scalar::all(logBlackOffset);
    withoutLines.convertTo(withoutLines, CV_8U);
    cv::GaussianBlur(withoutLines, soft, {}, softening);
    cv::inpaint(soft, holes, healed, inpaintRadius, cv::INPAINT_TELEA);
    cv::GaussianBlur(healed, healed, {}, softening);
    cv::exp(logarithmOf(healed) - lines, healed);
    healed -= cv::Scalar::all(logBlackOffset);
    cv::subtract(healed, liftedBytes, change, holes, CV_32F);
    healNoDarkerThanTheRing(change, liftedBytes, crop.colours, bare, round.dips, rims);
    // The finest detail stays, so that the healed place has the grain of the skin around it.
    cv::GaussianBlur(change, change, {}, 0.5 * softening);
    return cv::Mat3f(change + lifted - colours);
}

}  // namespace

std::unique_ptr<Node> blemish_removal() {
    return std::make_unique<FacePatchNode>(removeBlemishes, cropSide, maxFaceNum);
}

}  // namespace zelvo::nodes
