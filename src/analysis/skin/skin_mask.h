#pragma once

#include "core/face/face_records.h"
#include "core/image.h"

namespace zelvo {

/// The longer side that the picture is reduced to for finding skin.
inline constexpr int skinMaskSide = 512;

/// A Grey8 mask of the faces' people's skin, without their eyes, brows and lips: of what has the colours of a face's
/// own skin, or of skin in general where no face shows enough to learn from, and joins a face. All 0 without a face.
ImagePtr findSkin(const AlgorithmImage& picture, const FaceList& faces);

}  // namespace zelvo
