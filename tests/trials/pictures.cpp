/*
 * Makes synthetic pictures, reads and resizes them, and measures how far two differ or how much
 * fine detail one has. The makers and resized() go through makePicture(), which fixes the byte
 * order and clamps the values. Reads go through pixelAt(), which repeats the edge pixels outside
 * the picture, so that callers need no bounds checks of their own.
 */
#include "trials/pictures.h"

#include <cmath>
#include <sstream>

#include "core/random.h"

namespace zelvo::test {
namespace {

std::ostream& operator<<(std::ostream& out, Pixel pixel) {
    return out << '(' << pixel.r << ", " << pixel.g << ", " << pixel.b << ", " << pixel.a << ')';
}

}  // namespace

Picture makePicture(Size size, const std::function<Pixel(int x, int y)>& pixelAt) {
    Picture picture{size.width, size.height};
    picture.rgba.reserve(size.area() * 4);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            // Callers may return values out of range, as colourfulPicture() does, since they are
            // cut to 0 to 255 before the narrowing to bytes.
            const Pixel pixel = glm::clamp(pixelAt(x, y), 0, 255);
            for (int c = 0; c < 4; ++c) picture.rgba.push_back(static_cast<std::uint8_t>(pixel[c]));
        }
    }
    return picture;
}

Picture flatPicture(Size size, Pixel pixel) {
    return makePicture(size, [&](int, int) { return pixel; });
}

Picture greyRamp(int height) {
    return makePicture({256, height}, [](int x, int) { return Pixel(x, x, x, 255); });
}

Picture colourfulPicture(Size size) {
    // The fixed seed and the fixed order of the pixels give the same noise on every call.
    Random random(7);
    return makePicture(size, [&](int x, int y) {
        const float angle = 6.2832F * float(x) / float(size.width);
        // The three channels are a third of a turn apart, so the hue runs once round across the
        // width.
        const glm::vec3 hue = glm::cos(angle - glm::vec3(0, 2.0944F, 4.1888F));
        const float grey = 255 * (float(y) + 0.5F) / float(size.height) + 24 * float(random.uniform() - 0.5);
        return Pixel(grey + 80.0F * hue, 255);
    });
}

Picture resized(const Picture& picture, Size size) {
    const glm::vec2 scale = Size{picture.width, picture.height}.vec() / size.vec();
    return makePicture(size, [&](int x, int y) {
        // Pixel centres are matched: at half the size, column 0 maps to 0.5 * 2 - 0.5 = 0.5 and
        // mixes columns 0 and 1 equally.
        const glm::vec2 at = (glm::vec2(x, y) + 0.5F) * scale - 0.5F;
        const glm::ivec2 first = glm::floor(at);
        const glm::vec2 share = glm::fract(at);
        const auto row = [&](int line) {
            return glm::mix(glm::vec4(pixelAt(picture, first.x, line)), glm::vec4(pixelAt(picture, first.x + 1, line)),
                            share.x);
        };
        return Pixel(glm::round(glm::mix(row(first.y), row(first.y + 1), share.y)));
    });
}

Pixel pixelAt(const Picture& picture, int x, int y) {
    const auto column = std::size_t(std::clamp(x, 0, picture.width - 1));
    const auto row = std::size_t(std::clamp(y, 0, picture.height - 1));
    const std::uint8_t* bytes = &picture.rgba[(row * std::size_t(picture.width) + column) * 4];
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

Pixel pixelNear(const Picture& picture, glm::vec2 position) {
    // A position of 1 gives one column or row too many, which pixelAt() brings back to the last.
    return pixelAt(picture, int(position.x * float(picture.width)), int(position.y * float(picture.height)));
}

Difference compare(const Picture& a, const Picture& b, Channels channels, const Area& area) {
    // Different sizes or an empty area return the largest difference, so that a comparison of
    // nothing cannot pass as a match.
    if (a.width != b.width || a.height != b.height) return {255, 255, "the sizes differ"};
    const int first = channels == Channels::Alpha ? 3 : 0;
    const int last = channels == Channels::Colour ? 2 : 3;
    Difference difference;
    glm::ivec2 worstAt(0);
    double count = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            if (area && !area(x, y)) continue;
            const Pixel apart = glm::abs(pixelAt(a, x, y) - pixelAt(b, x, y));
            for (int c = first; c <= last; ++c, ++count) {
                difference.mean += apart[c];
                // This has to come before worst is raised. Of equal differences the first one
                // found is reported.
                if (apart[c] > difference.worst) worstAt = {x, y};
                difference.worst = std::max(difference.worst, apart[c]);
            }
        }
    }
    if (count == 0) return {255, 255, "the area is empty"};
    difference.mean /= count;
    std::ostringstream where;
    where << "worst at " << worstAt.x << ", " << worstAt.y << ": " << pixelAt(a, worstAt.x, worstAt.y) << " against "
          << pixelAt(b, worstAt.x, worstAt.y);
    difference.where = where.str();
    return difference;
}

double meanLaplacian(const Picture& picture, const Area& area) {
    const auto luma = [&](int x, int y) {
        return glm::dot(glm::dvec3(glm::ivec3(pixelAt(picture, x, y))), glm::dvec3(0.299, 0.587, 0.114));
    };
    double sum = 0;
    int count = 0;
    // The border is left out because its pixels lack a neighbour.
    for (int y = 1; y + 1 < picture.height; ++y) {
        for (int x = 1; x + 1 < picture.width; ++x) {
            if (!area(x, y)) continue;
            // A flat area or an even slope gives 0, while a pixel 10 brighter than its four
            // neighbours gives 40.
            sum += std::abs(4 * luma(x, y) - luma(x - 1, y) - luma(x + 1, y) - luma(x, y - 1) - luma(x, y + 1));
            ++count;
        }
    }
    return count > 0 ? sum / count : 0;
}

}  // namespace zelvo::test
