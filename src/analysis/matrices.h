#pragma once

#include <utility>

#include <opencv2/core.hpp>

#include "core/image.h"
#include "zelvo/analysis.h"

namespace zelvo {

/// The image's own pixels, not a copy: read it only, and no longer than the image lives. Channels are in RGBA order.
cv::Mat viewOf(const AlgorithmImage& image);

/// A copy of a matrix of bytes or floats with one, three or four channels. Three get an opaque alpha.
ImagePtr imageOf(const cv::Mat& matrix);

/// Scaled down by averaging until its longer side is at most `longSide`; the matrix itself if it is that small.
cv::Mat reduced(const cv::Mat& matrix, int longSide);

/// The pixels of a picture of `size` that a box in the picture's shares covers, less what lies outside the picture.
cv::Rect pixelsOf(const Box& box, cv::Size size);

/// The linear light of an sRGB value, both from 0 to 1.
float lightOf(float encoded);

/// The four-connected parts of a mask that have a pixel in `touched`, white, and black elsewhere.
cv::Mat1b partsTouching(const cv::Mat1b& mask, const cv::Mat1b& touched);

/// The four-connected parts of a mask that are smaller than `largestArea` pixels, as they are in the mask.
cv::Mat1b smallPartsOf(const cv::Mat1b& mask, double largestArea);

/// `rough` with its edges moved onto those of `guide`, both of one size: He, Sun and Tang's guided filter, "Guided
/// Image Filtering", 2010, over windows of `radius` pixels. A larger `smoothness` keeps weaker edges from counting.
cv::Mat1f guidedFilter(const cv::Mat1f& guide, const cv::Mat1f& rough, int radius, double smoothness);

/// While it lives, the thread's random numbers start afresh, so that what draws on them, as the first fit of colour
/// models or k-means, gives the same answer for the same picture. The caller's come back after.
class FreshRandomNumbers {
public:
    FreshRandomNumbers() : callers_(std::exchange(cv::theRNG(), cv::RNG())) {}
    ~FreshRandomNumbers() { cv::theRNG() = callers_; }
    FreshRandomNumbers(const FreshRandomNumbers&) = delete;
    FreshRandomNumbers& operator=(const FreshRandomNumbers&) = delete;
    FreshRandomNumbers(FreshRandomNumbers&&) = delete;
    FreshRandomNumbers& operator=(FreshRandomNumbers&&) = delete;

private:
    cv::RNG callers_;
};

}  // namespace zelvo
