/*
 * Builds a matrix for linear sRGB from a temperature and a tint slider. The sliders become a
 * colour temperature and an offset from the black-body curve, and the table turns these into a
 * white in XYZ. The matrix then adapts colours from the white at 6500 K to that one.
 */
#include "composition_effects/white_balance.h"

#include <algorithm>
#include <array>

namespace zelvo {
namespace {

/// A black body in CIE 1960 UCS, and the slope of the line of equal temperature through it.
struct Isotemperature {
    // A million divided by the kelvins, so it grows towards warm light. The rows have to stay
    // sorted by it for the search.
    double mired;
    double u;
    double v;
    double slope;

    // Unit length, so that steep slopes don't outweigh flat ones when two are mixed. The u part is
    // positive, so a positive tint raises u.
    [[nodiscard]] glm::dvec2 direction() const { return glm::normalize(glm::dvec2(1, slope)); }
};

// Robertson, "Computation of Correlated Color Temperature and Distribution Temperature", 1968, as tabled in Wyszecki
// and Stiles, "Color Science", 2nd edition, with that table's misprint of u at 325 mired corrected.
constexpr std::array<Isotemperature, 31> isotemperatures{{
    {0, 0.18006, 0.26352, -0.24341},   {10, 0.18066, 0.26589, -0.25479},  {20, 0.18133, 0.26846, -0.26876},
    {30, 0.18208, 0.27119, -0.28539},  {40, 0.18293, 0.27407, -0.30470},  {50, 0.18388, 0.27709, -0.32675},
    {60, 0.18494, 0.28021, -0.35156},  {70, 0.18611, 0.28342, -0.37915},  {80, 0.18740, 0.28668, -0.40955},
    {90, 0.18880, 0.28997, -0.44278},  {100, 0.19032, 0.29326, -0.47888}, {125, 0.19462, 0.30141, -0.58204},
    {150, 0.19962, 0.30921, -0.70471}, {175, 0.20525, 0.31647, -0.84901}, {200, 0.21142, 0.32312, -1.0182},
    {225, 0.21807, 0.32909, -1.2168},  {250, 0.22511, 0.33439, -1.4512},  {275, 0.23247, 0.33904, -1.7298},
    {300, 0.24010, 0.34308, -2.0637},  {325, 0.24792, 0.34655, -2.4681},  {350, 0.25591, 0.34951, -2.9641},
    {375, 0.26400, 0.35200, -3.5814},  {400, 0.27218, 0.35407, -4.3633},  {425, 0.28039, 0.35577, -5.3762},
    {450, 0.28863, 0.35714, -6.7262},  {475, 0.29685, 0.35823, -8.5955},  {500, 0.30505, 0.35907, -11.324},
    {525, 0.31320, 0.35968, -15.628},  {550, 0.32129, 0.36011, -23.325},  {575, 0.32931, 0.36038, -40.770},
    {600, 0.33724, 0.36051, -116.45},
}};

constexpr double baseTemperature = 6500;
constexpr double uvPerTint = 0.0001;

// GLM's constructor takes columns; the transpose lets the matrices below be written row by row.
glm::dmat3 fromRows(glm::dvec3 first, glm::dvec3 second, glm::dvec3 third) {
    return glm::transpose(glm::dmat3(first, second, third));
}

/// In CIE XYZ, with Y = 1.
glm::dvec3 computeTemperatureTintVec3(double kelvin, double tint) {
    const double mired = 1e6 / kelvin;
    // Leaving the first and last rows out of the search gives every temperature a row on either
    // side. Beyond the last row, the last two are extrapolated.
    const auto warmer = std::ranges::upper_bound(isotemperatures.begin() + 1, isotemperatures.end() - 1, mired, {},
                                                 &Isotemperature::mired);
    const auto cooler = warmer - 1;
    // The weight of the cooler row. 6500 K is 153.85 mired, between 150 and 175, so the share is
    // 21.15 / 25 = 0.846.
    const double share = (warmer->mired - mired) / (warmer->mired - cooler->mired);
    const glm::dvec2 blackBody = glm::mix(glm::dvec2(warmer->u, warmer->v), glm::dvec2(cooler->u, cooler->v), share);
    const glm::dvec2 along = glm::normalize(glm::mix(warmer->direction(), cooler->direction(), share));
    const glm::dvec2 uv = blackBody + tint * uvPerTint * along;
    // From CIE 1960 uv to xy. The clamp keeps y above 0, because the next line divides by it.
    const glm::dvec2 xy = glm::clamp(glm::dvec2(1.5 * uv.x, uv.y) / (uv.x - 4 * uv.y + 2), 0.000001, 0.999999);
    return {xy.x / xy.y, 1, (1 - xy.x - xy.y) / xy.y};
}

/// A von Kries adaptation in the Bradford cone space.
glm::dmat3 computeTemperatureTintMat3(glm::dvec3 white, glm::dvec3 baseWhite) {
    const glm::dmat3 toCones =
        fromRows({0.8951, 0.2664, -0.1614}, {-0.7502, 1.7135, 0.0367}, {0.0389, -0.0685, 1.0296});
    const glm::dmat3 fromCones = fromRows({0.987, -0.1471, 0.16}, {0.4323, 0.5184, 0.0493}, {-0.0085, 0.04, 0.9685});
    const glm::dmat3 toXyz = fromRows({0.4123907992659595, 0.357584339383878, 0.1804807884018343},
                                      {0.21263900587151036, 0.715168678767756, 0.07219231536073371},
                                      {0.019330818715591832, 0.11919477979462598, 0.9505321522496607});
    // How much stronger each cone answers to the new white than to the base white. Equal whites
    // give gains of 1.
    const glm::dvec3 gains = (toCones * white) / (toCones * baseWhite);
    const glm::dmat3 scaling = fromRows({gains.x, 0, 0}, {0, gains.y, 0}, {0, 0, gains.z});
    // Applied from right to left: to XYZ, to cones, scaled, and back again by the same way.
    return glm::inverse(toXyz) * fromCones * scaling * toCones * toXyz;
}

}  // namespace

glm::dmat3 whiteBalanceMatrix(double temperature, double tint) {
    // Falls steadily as the slider rises: 11976 K at -1, 6500 K at 0 and 2776 K at 1, all within
    // the table.
    const double kelvin = baseTemperature + temperature * (-1970 + temperature * (876 - 2630 * temperature));
    // A tint of 1 becomes 100 and, times uvPerTint, moves the white by 0.01 in uv.
    return computeTemperatureTintMat3(computeTemperatureTintVec3(kelvin, 100 * tint),
                                      computeTemperatureTintVec3(baseTemperature, 0));
}

}  // namespace zelvo
