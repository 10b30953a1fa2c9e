#pragma once

#include <cstdint>
#include <vector>

namespace zelvo {

/// 8-bit sRGB with straight alpha, top row first, rows without padding. A picture owns its pixels.
struct Picture {
    static constexpr int maxSide = 16384;
    static constexpr std::int64_t maxPixels = 128'000'000;

    static constexpr bool sizeIsAllowed(std::int64_t width, std::int64_t height) {
        return width > 0 && height > 0 && width <= maxSide && height <= maxSide && width * height <= maxPixels;
    }

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// Whole rows of a picture that is handed on a band at a time: `rows` holds them, as wide as the picture.
struct PictureBand {
    int firstRow = 0;
    int pictureHeight = 0;
    Picture rows;
};

}  // namespace zelvo
