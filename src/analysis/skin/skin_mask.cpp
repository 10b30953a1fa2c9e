#include "analysis/skin/skin_mask.h"

#include <opencv2/imgproc.hpp>

#include "analysis/matrices.h"
#include "analysis/skin/face_shapes.h"
#include "analysis/skin/log_colour.h"
#include "core/face/face_contours.h"
#include "core/face/face_values.h"

namespace zelvo {
namespace {

constexpr std::size_t minSamples = 12;
/// In face units.
constexpr float featureMargin = 0.02F;

/// The logarithms of red over green, of green over blue, and of green. The first two do not change with shading.
using Tint = glm::vec3;

/// Skin as a Gaussian over the first two parts of a tint, with a typical brightness.
struct SkinModel {
    Tint centre;
    glm::mat2 inverseCovariance;
    /// How far the model is trusted outside its face.
    float reach = 1;

    /// `tolerance` widens the model.
    [[nodiscard]] float likelihood(Tint tint, float tolerance) const {
        constexpr float shadowRedness = 0.6F;
        const float darker = centre.z - tint.z;
        // Light that reaches a fold has passed through skin, so shadows may be redder.
        glm::vec2 offset(tint - centre);
        offset.x -= std::clamp(offset.x, 0.0F, shadowRedness * (tolerance - 1) * std::max(darker, 0.0F));
        offset /= tolerance;
        const float deviations = std::sqrt(std::max(glm::dot(offset, inverseCovariance * offset), 0.0F));
        return (1 - glm::smoothstep(2.0F, 3.6F, deviations)) * (1 - glm::smoothstep(0.6F, 1.1F, darker / tolerance));
    }
};

/// Wide enough for all complexions in daylight.
const SkinModel commonSkin{{0.29F, 0.19F, 4.3F}, glm::inverse(glm::mat2(0.0064F, 0.003F, 0.003F, 0.005F))};

cv::Mat3f tintsOf(const AlgorithmImage& picture) {
    cv::Mat tints;
    cv::transform(logarithmOf(viewOf(picture)), tints, cv::Matx34f(1, -1, 0, 0, 0, 1, -1, 0, 0, 1, 0, 0));
    cv::GaussianBlur(tints, tints, {3, 3}, 0.7);
    return tints;
}

Tint tintOf(const cv::Vec3f& pixel) {
    return {pixel[0], pixel[1], pixel[2]};
}

Tint medianOf(std::vector<Tint>& samples) {
    Tint median;
    const auto middle = samples.begin() + std::ssize(samples) / 2;
    for (int part = 0; part < Tint::length(); ++part) {
        std::nth_element(samples.begin(), middle, samples.end(), [&](Tint a, Tint b) { return a[part] < b[part]; });
        median[part] = (*middle)[part];
    }
    return median;
}

std::optional<SkinModel> learnSkin(const cv::Mat3f& tints, const Landmarks106& points) {
    constexpr float outlier = 0.25F;
    constexpr float minVariance = 0.03F * 0.03F;

    cv::Mat1b midFace(tints.size(), 0);
    paintMidFace(midFace, points);
    std::vector<cv::Point> places;
    cv::findNonZero(midFace, places);
    if (places.size() < minSamples) return std::nullopt;
    std::vector<Tint> samples;
    samples.reserve(places.size());
    for (const cv::Point place : places) samples.push_back(tintOf(tints(place)));

    const Tint centre = medianOf(samples);
    glm::mat2 covariance(minVariance);
    for (const Tint sample : samples) {
        const glm::vec2 offset(sample - centre);
        if (glm::length(offset) < outlier) covariance += glm::outerProduct(offset, offset) / float(samples.size());
    }
    // In a picture without colour, everything has the colour of the face.
    const float reach = glm::smoothstep(0.04F, 0.12F, glm::length(glm::vec2(centre)));
    return SkinModel{centre, glm::inverse(covariance), reach};
}

/// Where a face is known to be, from 0 to 255.
struct FaceArea {
    cv::Mat1b oval;
    /// Below the brows, where hair is rare: shine, blush and shadow count as skin there too.
    cv::Mat1b belowBrows;

    FaceArea(cv::Size size, const Landmarks106& points) : oval(size, 0), belowBrows(size, 0) {
        paintFaceOval(oval, points);
        paintLowerFace(belowBrows, points);
        cv::blur(belowBrows, belowBrows, {5, 5});
    }
};

/// The faces, and where their people's skin can be.
struct People {
    cv::Mat1b faces;
    cv::Mat1b bodies;

    People(cv::Size size, const FaceList& faces, Size pictureSize) : faces(size, 0), bodies(size, 0) {
        for (const FaceRecords& face : faces) {
            const Landmarks106 points = inPixels(face.base.points106, pictureSize.vec());
            paintFaceOval(this->faces, points);
            paintBody(bodies, points);
        }
        bodies |= this->faces;
    }
};

/// Skin of a colour like the faces' is the people's only where it joins a face without a break: a beige wall, a cloud
/// or a cat's fur beside them is not.
void keepPeoplesSkin(cv::Mat1b& skin, const People& people) {
    constexpr int surelySkin = 96;
    cv::Mat1b kept = partsTouching((skin >= surelySkin) & people.bodies, people.faces);
    // The soft fringe of what is kept stays, and so does all of a face.
    cv::dilate(kept, kept, cv::getStructuringElement(cv::MORPH_ELLIPSE, {5, 5}));
    kept |= people.faces;
    skin = cv::min(skin, kept);
}

/// Without a face area, the model alone decides.
void addSkin(cv::Mat1b& skin, const cv::Mat3f& tints, const SkinModel& model, const std::optional<FaceArea>& face) {
    constexpr float toleranceInFace = 1.0F / 255;
    for (int y = 0; y < skin.rows; ++y) {
        for (int x = 0; x < skin.cols; ++x) {
            const float tolerance = 1 + toleranceInFace * (face ? float(face->belowBrows(y, x)) : 0.0F);
            const float likelihood = model.likelihood(tintOf(tints(y, x)), tolerance);
            const float trust = std::max(255 * model.reach, face ? float(face->oval(y, x)) : 0.0F);
            skin(y, x) = std::max(skin(y, x), cv::saturate_cast<std::uint8_t>(trust * likelihood));
        }
    }
}

}  // namespace

ImagePtr findSkin(const AlgorithmImage& picture, const FaceList& faces) {
    const cv::Mat3f tints = tintsOf(picture);
    cv::Mat1b skin(tints.size(), 0), features(tints.size(), 0);
    // Without a face, a colour like skin is far more often a wall, sand or fur than a person.
    if (faces.empty()) return imageOf(skin);
    int learnt = 0;
    for (const FaceRecords& face : faces) {
        const Landmarks106 points = inPixels(face.base.points106, picture.size().vec());
        paintFeatures(features, points, featureMargin);
        const std::optional<SkinModel> model = learnt < maxFaceNum ? learnSkin(tints, points) : std::nullopt;
        if (!model) continue;
        ++learnt;
        addSkin(skin, tints, *model, FaceArea(skin.size(), points));
    }
    if (learnt == 0) addSkin(skin, tints, commonSkin, std::nullopt);

    // Spots and creases are skin whatever their colour, and lone specks of its colour are not.
    const cv::Mat speck = cv::getStructuringElement(cv::MORPH_ELLIPSE, {5, 5});
    cv::morphologyEx(skin, skin, cv::MORPH_CLOSE, speck);
    cv::morphologyEx(skin, skin, cv::MORPH_OPEN, speck);
    keepPeoplesSkin(skin, People(skin.size(), faces, picture.size()));
    skin.setTo(0, features);
    cv::GaussianBlur(skin, skin, {}, 1);
    return imageOf(skin);
}

}  // namespace zelvo
