#pragma once

#include <opencv2/core.hpp>

#include "core/face/landmarks.h"

namespace zelvo {

// Parts of a face painted white into a mask. The landmarks are in the mask's pixels, and may lie anywhere.

/// From the jaw to the hairline.
void paintFaceOval(cv::Mat1b& mask, const Landmarks106& points);

/// Where the neck, shoulders, arms and hands of the face's person may be, below the face and widening downwards.
void paintBody(cv::Mat1b& mask, const Landmarks106& points);

/// From the jaw to the brows.
void paintLowerFace(cv::Mat1b& mask, const Landmarks106& points);

/// The cheeks and the nose between the eyes and the mouth, where hair, a beard or a hat are least likely.
void paintMidFace(cv::Mat1b& mask, const Landmarks106& points);

/// Eyes, brows and mouth, grown by a margin in face units.
void paintFeatures(cv::Mat1b& mask, const Landmarks106& points, float margin);

/// The underside and the wings of the nose, likewise.
void paintNostrils(cv::Mat1b& mask, const Landmarks106& points, float margin);

}  // namespace zelvo
