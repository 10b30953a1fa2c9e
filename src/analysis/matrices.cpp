/*
 * Bridges the program's images and OpenCV matrices, and holds the pixel helpers that work on such
 * matrices. Going to a matrix shares the image's memory, while going back allocates a new image
 * and writes through such a shared view. The helpers keep no state and return their results,
 * leaving their inputs as they were.
 */
#include "analysis/matrices.h"

#include <algorithm>
#include <cmath>

#include <opencv2/imgproc.hpp>

namespace zelvo {
namespace {

int typeOf(PixelFormat format) {
    switch (format) {
        case PixelFormat::Grey8: return CV_8UC1;
        case PixelFormat::GreyReal: return CV_32FC1;
        case PixelFormat::RgbaReal: return CV_32FC4;
        default: return CV_8UC4;
    }
}

PixelFormat formatOf(const cv::Mat& matrix) {
    const bool grey = matrix.channels() == 1;
    // Three channels count as colour with alpha, and any depth but bytes as floats.
    if (matrix.depth() == CV_8U) return grey ? PixelFormat::Grey8 : PixelFormat::Rgba8;
    return grey ? PixelFormat::GreyReal : PixelFormat::RgbaReal;
}

}  // namespace

cv::Mat viewOf(const AlgorithmImage& image) {
    // A matrix has no form that cannot be written to.
    auto* pixels = const_cast<std::uint8_t*>(image.bytes().data());
    // Rows come before columns here, and no stride is given, so the image's rows must lie back to
    // back.
    return {image.size().height, image.size().width, typeOf(image.format()), pixels};
}

ImagePtr imageOf(const cv::Mat& matrix) {
    auto image = std::make_shared<AlgorithmImage>(Size{matrix.cols, matrix.rows}, formatOf(matrix));
    // The view already has the target's size and type, so OpenCV writes into the image's memory
    // instead of allocating its own.
    cv::Mat pixels = viewOf(*image);
    if (matrix.channels() == 3) {
        cv::cvtColor(matrix, pixels, cv::COLOR_RGB2RGBA);
    } else {
        matrix.convertTo(pixels, pixels.type());
    }
    return image;
}

cv::Rect pixelsOf(const Box& box, cv::Size size) {
    // An app's box may reach far outside the picture, and only the part inside counts.
    const auto inside = [](double share, int side) { return std::clamp(share, 0.0, 1.0) * side; };
    // Rounds outwards, so that pixels covered in part count: at a width of 100, a box from 0.105
    // to 0.305 takes columns 10 to 30.
    const cv::Point from(cvFloor(inside(box.x, size.width)), cvFloor(inside(box.y, size.height)));
    const cv::Point to(cvCeil(inside(double(box.x) + box.width, size.width)),
                       cvCeil(inside(double(box.y) + box.height, size.height)));
    return cv::Rect(from, to) & cv::Rect({}, size);
}

float lightOf(float encoded) {
    // Linear near black and a power curve above: 0.5 becomes about 0.214.
    return encoded <= 0.04045F ? encoded / 12.92F : std::pow((encoded + 0.055F) / 1.055F, 2.4F);
}

cv::Mat1b partsTouching(const cv::Mat1b& mask, const cv::Mat1b& touched) {
    cv::Mat1i labels;
    std::vector<std::uint8_t> kept(static_cast<std::size_t>(cv::connectedComponents(mask, labels, 4)));
    const int count = static_cast<int>(mask.total());
    // The two bytes must share a bit to count, as 255 and 255 do. Background pixels are 0 in the
    // mask, so label 0 is never kept.
    for (int i = 0; i < count; ++i) kept[static_cast<std::size_t>(labels(i))] |= mask(i) & touched(i);
    cv::Mat1b parts(mask.size());
    for (int i = 0; i < count; ++i) parts(i) = kept[static_cast<std::size_t>(labels(i))] != 0 ? 255 : 0;
    return parts;
}

cv::Mat1b smallPartsOf(const cv::Mat1b& mask, double largestArea) {
    cv::Mat1i labels;
    cv::Mat1i statistics;
    cv::Mat centres;
    cv::connectedComponentsWithStats(mask, labels, statistics, centres, 4);
    cv::Mat1b parts(mask.size());
    parts.forEach([&](std::uint8_t& part, const int* at) {
        // A part of exactly the largest area is dropped. The background has a label and an area
        // too, but its mask value is 0 either way. Calls may run in parallel, and each writes only
        // its own pixel.
        part = statistics(labels(at[0], at[1]), cv::CC_STAT_AREA) < largestArea ? mask(at[0], at[1]) : 0;
    });
    return parts;
}

cv::Mat1f guidedFilter(const cv::Mat1f& guide, const cv::Mat1f& rough, int radius, double smoothness) {
    const auto mean = [&](const cv::Mat1f& matrix) {
        cv::Mat1f averaged;
        cv::boxFilter(matrix, averaged, CV_32F, {2 * radius + 1, 2 * radius + 1});
        return averaged;
    };
    const cv::Mat1f meanGuide = mean(guide);
    const cv::Mat1f meanRough = mean(rough);
    const cv::Mat1f variance = mean(guide.mul(guide)) - meanGuide.mul(meanGuide);
    const cv::Mat1f covariance = mean(guide.mul(rough)) - meanGuide.mul(meanRough);
    // Divides element by element. With a smoothness of 0.001, variance and covariance of 0.009
    // give a slope of 0.9, while a flat guide gives 0 and leaves the mean of the rough mask.
    const cv::Mat1f slope = covariance / (variance + smoothness);
    const cv::Mat1f offset = meanRough - slope.mul(meanGuide);
    // Each pixel lies in many windows, so their slopes and offsets are averaged before use.
    return mean(slope).mul(guide) + mean(offset);
}

cv::Mat reduced(const cv::Mat& matrix, int longSide) {
    const double scale = double(longSide) / std::max(matrix.cols, matrix.rows);
    // The result then shares its pixels with the argument, so writing to one changes the other.
    if (scale >= 1) return matrix;
    // A thin strip keeps at least one pixel: 4000 by 3 reduced to 100 would otherwise round to a
    // height of 0.
    const cv::Size size(std::max(cvRound(matrix.cols * scale), 1), std::max(cvRound(matrix.rows * scale), 1));
    cv::Mat small;
    cv::resize(matrix, small, size, 0, 0, cv::INTER_AREA);
    return small;
}

}  // namespace zelvo
