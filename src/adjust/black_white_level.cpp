#include "adjust/black_white_level.h"

#include <array>
#include <cmath>
#include <limits>
#include <span>

#include "core/numbers.h"

namespace zelvo {
namespace {

/// a x^b + c x + d x^3 + g, where x runs from 0 to 2 as the level runs from -1 to 1.
struct Fit {
    std::string_view property;
    double a, b, c, d, g;

    [[nodiscard]] double at(double level) const {
        // Below 0 the power is not a number, and far above 2 it overflows.
        constexpr double highest = std::numeric_limits<float>::max();
        const double x = std::max(level + 1, 0.0);
        const double power = a == 0 ? 0 : a * std::pow(x, b);
        return std::clamp(power + c * x + d * x * x * x + g, -highest, highest);
    }
};

constexpr std::array<Fit, 5> whiteFits{{
    {"u_wA", 0.000201681, 12.7002, -0.357971, 0.141771, 1.48832},
    {"u_wB", 0.000311934, 9.22906, -0.14743, 0.0536699, 1.29112},
    {"u_wC", -0.0000580473, 15.0757, 1.00038, -0.220237, -1.265},
    {"u_wD", 0.0000006634, 20.0879, -0.596334, 0.0811821, 0.74079},
    {"u_wG", 0, 0, 0, 0, 0},
}};

constexpr std::array<Fit, 4> blackFits{{
    {"u_bA", 0.0214384, 4.88205, 0.672108, -0.17827, -0.502644},
    {"u_bC", 0.0981577, 0.523106, -0.0571179, -0.00231412, -1.01451},
    {"u_bD", -1.49651, 1.78948, 2.32037, 0.273228, -0.977723},
    {"u_bG", 1.01626, 2.56643, -1.51078, -0.582785, 0.954031},
}};

// This one coefficient was fitted for each side of neutral apart, and jumps there.
constexpr Fit loweredBlackFit{"u_bX", -2.01543, 0, -0.63693, 2.66692, 6.47791};
constexpr Fit raisedBlackFit{"u_bX", 0, 329.462, -128.518, 19.8854, 148.004};

void getWhiteParamsPoints(double level, Material& material) {
    for (const Fit& fit : whiteFits) material.set(fit.property, fit.at(level));
}

void getBlackParamsPoints(double level, Material& material) {
    const Fit& side = level < 0 ? loweredBlackFit : raisedBlackFit;
    // The coefficients go out in their fixed order, "u_bX" second.
    material.set(blackFits[0].property, blackFits[0].at(level));
    material.set(side.property, side.at(level));
    for (const Fit& fit : std::span(blackFits).subspan(1)) material.set(fit.property, fit.at(level));
}

}  // namespace

void Lscript::onStart() {
    white = black = 0;
    material_ = ownMaterial();
}

void Lscript::onUpdate(double /*seconds*/) {
    if (!material_) return;
    getWhiteParamsPoints(white, *material_);
    getBlackParamsPoints(black, *material_);
    material_->set("u_black", black);
    material_->set("u_white", white);
}

void Lscript::onEvent(const Event& event) {
    if (const auto control = event.control()) {
        if (control->tag == "white_level") white = twoSided(control->value);
        if (control->tag == "black_level") black = twoSided(control->value);
    } else if (event.tag() == "reset_params" && event.arguments.size() == 2 && event.argument(1).number() == 1) {
        white = black = 0;
    }
}

}  // namespace zelvo
