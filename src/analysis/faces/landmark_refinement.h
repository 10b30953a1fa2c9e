#pragma once

#include <opencv2/core.hpp>

#include "core/face/landmarks.h"

namespace zelvo {

/// Moves the points that the model can only guess onto what an upright close-up shows: the pupils and the brows.
void refineLandmarks(Landmarks106& points, const cv::Mat1b& closeUp);

}  // namespace zelvo
