#pragma once

#include <opencv2/core.hpp>

#include "core/image.h"

namespace zelvo {

/// The image's own pixels, not a copy: read it only, and no longer than the image lives. Channels are in RGBA order.
cv::Mat viewOf(const AlgorithmImage& image);

/// A copy of a matrix of bytes or floats with one, three or four channels. Three get an opaque alpha.
ImagePtr imageOf(const cv::Mat& matrix);

/// Scaled down by averaging until its longer side is at most `longSide`; the matrix itself if it is that small.
cv::Mat reduced(const cv::Mat& matrix, int longSide);

}  // namespace zelvo
