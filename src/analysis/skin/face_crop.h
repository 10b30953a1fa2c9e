#pragma once

#include <optional>

#include <opencv2/core.hpp>

#include "core/face/face_records.h"
#include "core/image.h"

namespace zelvo {

/// An upright square around a face, from above the hairline to below the chin.
class FaceSquare {
public:
    /// The side in face units.
    static constexpr float span = 3.6F;

    FaceSquare(const FaceBaseRecord& face, Size picture);

    /// From the unit square to pixels of the picture.
    [[nodiscard]] const glm::mat3& toPicture() const { return toPicture_; }
    /// The matrix that lays the full-screen quad on the square.
    [[nodiscard]] glm::mat4 deviceTransform() const;
    [[nodiscard]] float sidePixels() const { return glm::length(toPicture_[0]); }

private:
    glm::mat3 toPicture_;
    Size picture_;
};

/// What a retouching method works on: the pixels of a face's square.
struct FaceCrop {
    cv::Mat3b colours;
    /// The picture's skin mask.
    cv::Mat1b skin;
    /// In the crop's pixels, like the unit.
    Landmarks106 points{};
    float unit = 0;
    /// From a pixel of the crop to one of the picture, both counted from the centre of the first.
    glm::mat3x2 toPicture{1};

    /// The bare skin, which keeps a margin in face units from the outline and the features, and `skinMargin` from the
    /// edge of the skin mask. Holes in the mask that are small enough to be blemishes are filled.
    [[nodiscard]] cv::Mat1b bareSkin(float margin, float skinMargin = 0) const;

    /// A face patch, as skin/shaders/lib/face_patch.glsl reads it, from what to add to each colour.
    [[nodiscard]] ImagePtr patchOf(const cv::Mat3f& change) const;
};

/// Nothing for a face that is too small to work on or lies outside the picture.
std::optional<FaceCrop> cropFace(const AlgorithmImage& picture, const AlgorithmImage& skinMask,
                                 const FaceBaseRecord& face, int side);

/// A filled circle for morphology.
cv::Mat discOf(float radius);

}  // namespace zelvo
