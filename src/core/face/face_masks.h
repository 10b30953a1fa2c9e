#pragma once

#include <array>
#include <optional>

#include "core/face/face_records.h"
#include "core/image.h"

namespace zelvo {

/// A square, upright mask of one part of one face.
struct FaceMaskRecord {
    /// From input pixels to pixels of the mask, as two rows of three.
    std::array<float, 6> warpMatrix{};
    float maskSize = 0;
    ImagePtr maskImage;
};

// Both are drawn from the landmarks, each time that they are asked for. A face without a size has neither.

/// From the chin to the hairline.
std::optional<FaceMaskRecord> faceMaskRecord(const FaceBaseRecord& face, Size picture);
/// What the lips leave open; nothing for a closed mouth.
std::optional<FaceMaskRecord> teethMaskRecord(const FaceBaseRecord& face, Size picture);

}  // namespace zelvo
