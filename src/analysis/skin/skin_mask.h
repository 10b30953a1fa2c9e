#pragma once

#include "core/face/face_records.h"
#include "core/image.h"

namespace zelvo {

/// The longer side that the picture is reduced to for finding skin.
inline constexpr int skinMaskSide = 512;

/// A Grey8 mask of whatever has the colours of the faces' own skin, without their eyes, brows and lips. If no face
/// shows enough skin to learn from, of whatever has a colour that skin commonly has.
ImagePtr findSkin(const AlgorithmImage& picture, const FaceList& faces);

}  // namespace zelvo
