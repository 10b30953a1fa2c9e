#pragma once

#include <array>
#include <optional>

#include "core/analysis/frame_result.h"

namespace zelvo {

/// The longer side of the picture that the subject is cut out at, and that of the mask that is handed out.
inline constexpr int subjectCutSide = 256;
inline constexpr int subjectMaskSide = 768;

/// What stands in front: the people of the faces, or without a face whatever fills the middle of the picture. Nothing
/// if the cut finds no such thing. `within`, where given, is a box that the subject is known to fill.
std::optional<BackgroundMattingRecord> findSubject(const AlgorithmImage& picture, const FaceList& faces,
                                                   std::optional<Box> within = std::nullopt);

/// What surely belongs to the person below a face, in the picture's shares: the middle of the face, and the chest below
/// it. Either may reach outside the picture.
std::array<Box, 2> surelyOfPerson(const Box& face);

/// The record for a mask that the app gave, with the box around its white part; nothing if it has none.
std::optional<BackgroundMattingRecord> subjectOfMask(ImagePtr mask);

}  // namespace zelvo
