#include <cmath>
#include <numbers>
#include <span>

#include "support/rig.h"

namespace zelvo::test {
namespace {

struct Control {
    std::string_view package;
    std::string tag;
};

const std::vector<Control> sharpeningControls{
    {"combination-all", "sharp"}, {"zv_image_effect_sharp", "Internal_Intensity"}, {"unsharpen", "unsharpen"}};

/// The same scene at any size: waves of a few pixels' length at a shorter side of 160 and a disc with a soft rim.
Picture texturedScene(Size size) {
    const double side = std::min(size.width, size.height);
    return makePicture(size, [&](int x, int y) {
        const double u = (x + 0.5) / side;
        const double v = (y + 0.5) / side;
        const double waves = std::sin(2 * std::numbers::pi * (17 * u + 5 * v)) +
                             std::sin(2 * std::numbers::pi * (-7 * u + 13 * v)) +
                             0.5 * std::sin(2 * std::numbers::pi * (29 * u - 3 * v));
        const double disc = 0.5 - 0.5 * std::tanh((std::hypot(u - 0.6, v - 0.5) - 0.25) / 0.01);
        const double grey = 100 + 25 * waves + 70 * disc;
        return Pixel(std::lround(grey), std::lround(0.8 * grey + 20), std::lround(0.6 * grey + 40), 255);
    });
}

/// How much a package changed `input` into `result`, with both shrunk by `factor` in each direction first: the
/// sharpening that someone sees of a picture shown that much smaller.
double changeSeenShrunk(const Picture& result, const Picture& input, int factor) {
    double total = 0;
    const int width = input.width / factor;
    const int height = input.height / factor;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            glm::dvec3 change(0);
            for (int dy = 0; dy < factor; ++dy) {
                for (int dx = 0; dx < factor; ++dx) {
                    const int sx = x * factor + dx;
                    const int sy = y * factor + dy;
                    change += glm::dvec3(pixelAt(result, sx, sy) - pixelAt(input, sx, sy));
                }
            }
            change /= factor * factor;
            total += std::abs(change.r) + std::abs(change.g) + std::abs(change.b);
        }
    }
    return total / (3.0 * width * height);
}

TEST(Sharpening, LooksTheSameOnAPictureTwiceOrHalfTheSize) {
    const std::vector<Size> sizes{{100, 80}, {200, 160}, {400, 320}};
    for (const Control& control : sharpeningControls) {
        SCOPED_TRACE(control.package);
        std::vector<Picture> inputs;
        std::vector<Picture> results;
        for (const Size size : sizes) {
            inputs.push_back(texturedScene(size));
            results.push_back(Rig(control.package, inputs.back()).set(control.tag, 1).picture());
        }
        for (std::size_t smaller = 0; smaller + 1 < sizes.size(); ++smaller) {
            SCOPED_TRACE(sizes[smaller].height);
            const double seen = changeSeenShrunk(results[smaller], inputs[smaller], 1);
            const double seenOfTwice = changeSeenShrunk(results[smaller + 1], inputs[smaller + 1], 2);
            EXPECT_GT(seen, 1.5);
            EXPECT_GT(seenOfTwice, 0.75 * seen);
            EXPECT_LT(seenOfTwice, seen / 0.75);
        }
    }
}

TEST(Sharpening, SteepensAnEdgeWithoutLightingTheFlatGroundBesideIt) {
    // Dark up to column 199, light from column 200 on.
    const Picture input =
        makePicture({400, 320}, [](int x, int) { return Pixel(glm::ivec3(x < 200 ? 70 : 180), 255); });
    for (const Control& control : sharpeningControls) {
        SCOPED_TRACE(control.package);
        // The unsharpen package also clears haze, which moves the tones near an edge a little and smoothly.
        const int tolerance = control.package == "unsharpen" ? 4 : 2;
        const Picture result = Rig(control.package, input).set(control.tag, 1).picture();
        for (int y = 100; y < 220; y += 30) {
            SCOPED_TRACE(y);
            // Against the same side twelve columns from the edge, beyond where the sharpening reaches.
            for (int away = 2; away <= 8; ++away) {
                SCOPED_TRACE(away);
                EXPECT_LE(std::abs(pixelAt(result, 199 - away, y).g - pixelAt(result, 187, y).g), tolerance);
                EXPECT_LE(std::abs(pixelAt(result, 200 + away, y).g - pixelAt(result, 212, y).g), tolerance);
            }
            EXPECT_GE(pixelAt(result, 200, y).g - pixelAt(result, 199, y).g, 110 + 10);
        }
    }
}

TEST(Sharpening, LeavesCompressionBlocksAloneAtEverySize) {
    // The steps of a level or two at the seams of JPEG blocks, which are eight pixels at any size of picture.
    for (const Size size : {Size{200, 160}, Size{1600, 1200}}) {
        const Picture input = makePicture(size, [](int x, int y) {
            return Pixel(glm::ivec3(120 + (x / 8 + y / 8) % 2 * 2 + (x / 24 + y / 40) % 2), 255);
        });
        // Not the unsharpen package, which also clears haze and so moves flat tones.
        for (const Control& control : std::span(sharpeningControls).first(2)) {
            SCOPED_TRACE(std::string(control.package) + " at " + std::to_string(size.height));
            EXPECT_TRUE(matches(Rig(control.package, input).set(control.tag, 1).picture(), input, 1));
        }
    }
}

}  // namespace
}  // namespace zelvo::test
