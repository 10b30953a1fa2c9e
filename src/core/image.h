#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "core/geometry.h"
#include "zelvo/picture.h"

namespace zelvo {

/// Shaders read a grey format as (grey, grey, grey, 1). The real formats are 32-bit in memory, 16-bit in a texture.
enum class PixelFormat { Rgba8, Grey8, RgbaReal, GreyReal };

constexpr std::size_t bytesPerPixel(PixelFormat format) {
    switch (format) {
        case PixelFormat::Grey8: return 1;
        case PixelFormat::RgbaReal: return 16;
        default: return 4;
    }
}

/// Pixels in main memory, top row first, rows without padding.
class AlgorithmImage {
public:
    /// All zero.
    AlgorithmImage(Size size, PixelFormat format)
        : size_(size), format_(format), bytes_(size.area() * bytesPerPixel(format)) {}

    /// The picture must hold as many pixels as its size says.
    explicit AlgorithmImage(Picture picture)
        : size_{picture.width, picture.height}, format_(PixelFormat::Rgba8), bytes_(std::move(picture.rgba)) {}

    [[nodiscard]] Size size() const { return size_; }
    [[nodiscard]] PixelFormat format() const { return format_; }
    [[nodiscard]] std::span<std::uint8_t> bytes() { return bytes_; }
    [[nodiscard]] std::span<const std::uint8_t> bytes() const { return bytes_; }

private:
    Size size_;
    PixelFormat format_;
    std::vector<std::uint8_t> bytes_;
};

/// A shared image never changes, so the same pointer means the same pixels.
using ImagePtr = std::shared_ptr<const AlgorithmImage>;

}  // namespace zelvo
