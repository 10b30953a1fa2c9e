#pragma once

#include <vector>

#include "core/analysis/frame_result.h"

namespace zelvo {

/// The base landmarks, eight points far out around the face, and the outlines of brows, eyes and lips. An outline that
/// the face lacks is left out, which moves up those after it.
std::vector<glm::vec2> getLandmark248(const FaceRecords& face);

/// Empty for an index without a face.
std::vector<glm::vec2> getLandmark248(const AlgorithmFrameResult& result, int index);

}  // namespace zelvo
