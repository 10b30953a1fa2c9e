#include "analysis/skin/even_skin.h"

#include <opencv2/imgproc.hpp>

#include "analysis/skin/log_colour.h"

namespace zelvo {
namespace {

// In face units.
constexpr float featureMargin = 0.05F;
constexpr float poreSigma = 0.018F;
constexpr float blotchSigma = 0.1F;
constexpr float complexionSigma = 0.36F;

// How much of a blotch's colour goes, and of its darkness. What stays keeps the face alive.
constexpr float colourShare = 0.85F;
constexpr float shadeShare = 0.5F;
constexpr float paleShare = 0.45F;

/// Three box filters are close to a Gaussian, at a cost that does not grow with it.
cv::Mat blurred(const cv::Mat& field, float sigma) {
    const int side = 2 * cvRound(sigma) + 1;
    cv::Mat result = field.clone();
    for (int pass = 0; pass < 3; ++pass) cv::blur(result, result, {side, side});
    return result;
}

glm::vec3 meanOf(const cv::Vec4f& weighted) {
    return glm::vec3(weighted[0], weighted[1], weighted[2]) / std::max(weighted[3], 1e-4F);
}

}  // namespace

// Blood and pigment mostly take away green and blue, while shading takes away all three (Tsumura et al., "Image-Based
// Skin Color and Texture Analysis/Synthesis", 2003). So red carries the face's shape, and is evened out only over short
// distances, while the other two are given their usual ratio to it.
cv::Mat3f evenOutSkin(const FaceCrop& crop) {
    cv::Mat1f weight;
    crop.bareSkin(featureMargin).convertTo(weight, CV_32F, 1.0 / 255);
    const cv::Mat3f logs = logarithmOf(crop.colours);
    cv::Mat weights, weighted;
    cv::merge(std::vector<cv::Mat>(3, weight), weights);
    cv::merge(std::vector<cv::Mat>{logs.mul(weights), weight}, weighted);

    const cv::Mat4f fine = blurred(weighted, poreSigma * crop.unit);
    const cv::Mat4f near = blurred(weighted, blotchSigma * crop.unit);
    const cv::Mat4f wide = blurred(weighted, complexionSigma * crop.unit);
    const cv::Mat1f fade = blurred(weight, featureMargin * crop.unit);

    cv::Mat3f change(logs.size());
    for (int i = 0; i < int(change.total()); ++i) {
        const glm::vec3 own = meanOf(fine(i));
        const glm::vec3 towardsUsual = meanOf(wide(i)) - own;
        glm::vec3 tint = towardsUsual - towardsUsual.r;
        // What is paler than usual is mostly the light on the face.
        tint = glm::max(tint, paleShare * tint);
        const float shade = meanOf(near(i)).r - own.r;
        // What differs this much is no blotch, but a fold, a frame or hair.
        const float isBlotch = 1 - glm::smoothstep(0.3F, 0.7F, glm::length(tint) + 2 * std::abs(shade));
        const float amount = isBlotch * glm::smoothstep(0.4F, 0.95F, fade(i)) * fine(i)[3];
        const glm::vec3 added = glm::exp(own) * (glm::exp(amount * (colourShare * tint + shadeShare * shade)) - 1.0F);
        change(i) = {added.r, added.g, added.b};
    }
    return change;
}

std::vector<SkinUnifyRecord> unifySkin(const AlgorithmImage& picture, const FaceList& faces,
                                       const AlgorithmImage& skinMask) {
    std::vector<SkinUnifyRecord> records;
    for (const FaceRecords& face : faces) {
        if (std::ssize(records) == evenSkinMaxFaces) break;
        if (const auto crop = cropFace(picture, skinMask, face.base, evenSkinCropSide)) {
            records.push_back({crop->patchOf(evenOutSkin(*crop)), picture.size(), crop->toPicture});
        }
    }
    return records;
}

}  // namespace zelvo
