#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "core/geometry.h"
#include "zelvo/picture.h"

namespace zelvo::test {

/// Channels from 0 to 255.
using Pixel = glm::ivec4;

Picture makePicture(Size size, const std::function<Pixel(int x, int y)>& pixelAt);
Picture flatPicture(Size size, Pixel pixel);
/// 256 wide: each column is the grey of its number.
Picture greyRamp(int height = 4);
/// Every hue, from dark to light and with noise, the same each time.
Picture colourfulPicture(Size size);
/// Bilinear.
Picture resized(const Picture& picture, Size size);

Pixel pixelAt(const Picture& picture, int x, int y);
/// At a position in picture space.
Pixel pixelNear(const Picture& picture, glm::vec2 position);

/// How two pictures differ, in steps of 1/255.
struct Difference {
    int worst = 0;
    /// Per channel compared.
    double mean = 0;
    /// Names the worst pixel and its two values.
    std::string where;
};

enum class Channels { All, Colour, Alpha };
using Area = std::function<bool(int x, int y)>;

/// Over all pixels, or those of the area. Pictures of different sizes differ by 255.
Difference compare(const Picture& a, const Picture& b, Channels channels = Channels::All, const Area& area = {});

/// How much fine detail an area holds: the mean absolute difference between a pixel's luma and that of its four
/// neighbours, over the pixels of the area that have all four. 0 for an area without such pixels.
double meanLaplacian(const Picture& picture, const Area& area);

}  // namespace zelvo::test
