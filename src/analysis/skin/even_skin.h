#pragma once

#include "analysis/skin/face_crop.h"
#include "core/analysis/frame_result.h"

namespace zelvo {

/// Blotches are broad, so a small crop shows them.
inline constexpr int evenSkinCropSide = 256;
inline constexpr int evenSkinMaxFaces = 5;

/// What to add to each colour of the crop to even out its blotches.
cv::Mat3f evenOutSkin(const FaceCrop& crop);

/// A record for each of the first faces that can be worked on.
std::vector<SkinUnifyRecord> unifySkin(const AlgorithmImage& picture, const FaceList& faces,
                                       const AlgorithmImage& skinMask);

}  // namespace zelvo
