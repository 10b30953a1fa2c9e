#pragma once

#include "support/rig.h"

namespace zelvo::test {

/// Runs a package on a picture whose red and green are each pixel's x and y, so the result shows where its pixels came
/// from.
class FlowProbe {
public:
    FlowProbe(std::string_view package, Analysis analysis = {}) : rig(package, coordinates()) {
        rig.player.setAnalysis(std::move(analysis));
        rig.player.settle();
    }

    /// Takes the picture that the questions below are about.
    FlowProbe& look() {
        result_ = rig.picture();
        return *this;
    }

    [[nodiscard]] const Picture& result() const { return result_; }

    /// In pixels: the way that what is now at the position has come.
    [[nodiscard]] glm::vec2 moveAt(glm::vec2 position) const {
        return glm::vec2(pixelNear(coordinates(), position) - pixelNear(result_, position));
    }

    [[nodiscard]] testing::AssertionResult stillWhere(const Area& area) const {
        return matches(result_, coordinates(), 0, area);
    }

    /// Whether no square of the picture has been turned over. Each side may be off by one through rounding.
    [[nodiscard]] testing::AssertionResult unfolded() const {
        constexpr int span = 5;
        for (int y = 0; y + span < result_.height; ++y) {
            for (int x = 0; x + span < result_.width; ++x) {
                const Pixel across = pixelAt(result_, x + span, y) - pixelAt(result_, x, y);
                const Pixel down = pixelAt(result_, x, y + span) - pixelAt(result_, x, y);
                const int rounding = std::abs(across.r) + std::abs(across.g) + std::abs(down.r) + std::abs(down.g);
                if (across.r * down.g - across.g * down.r < -rounding)
                    return testing::AssertionFailure() << "at " << x << ", " << y;
            }
        }
        return testing::AssertionSuccess();
    }

    Rig rig;

private:
    static const Picture& coordinates() {
        static const Picture picture = makePicture({256, 256}, [](int x, int y) { return Pixel(x, y, 0, 255); });
        return picture;
    }

    Picture result_;
};

}  // namespace zelvo::test
