#pragma once

#include <opencv2/core.hpp>

namespace zelvo {

// In logarithms, shading adds the same to every channel, and a blemish stands out as much on dark skin as on light.

/// Hides the noise of dark pixels, which their logarithm would magnify. Of 255.
inline constexpr double logBlackOffset = 10;

inline cv::Mat logarithmOf(const cv::Mat& bytes) {
    cv::Mat logs;
    bytes.convertTo(logs, CV_32F, 1, logBlackOffset);
    cv::log(logs, logs);
    return logs;
}

}  // namespace zelvo
