/*
 * Builds three saturation controls, each joining a slider and a look to the weighted landmark sums
 * for its position uniforms.
 */
#include "makeup/layer_control.h"

namespace zelvo::makeup::saturations {
namespace {

// The looks are neutral at 0.5, so intensityOf takes -1 to 0, 0 to 0.5 and 1 to 1.
constexpr ControlRange bothWays{.min = -1};

}  // namespace

LayerControl blusher() {
    // The x weights add up to 1: 0.64 - 0.18 + 0.54.
    return {slider("Saturation_blusher", "Takes colour out of the cheeks or adds to it", bothWays),
            looks::cheekSaturation(),
            {{"posX", "posY", {{{57, {0.64, 0.64}}, {44, {-0.18, -0.18}}, {82, {0.54, 0.54}}}}}}};
}

LayerControl eyePart() {
    constexpr glm::dvec2 weight{0.5, 0.1};
    return {slider("Saturation_eyePart", "Takes colour out of the lids or adds to it", bothWays),
            looks::eyeSaturation(),
            {{"posLX", "posLY", {{{33, weight}, {65, weight}, {52, weight}}}, true},
             {"posRX", "posRY", {{{42, weight}, {70, weight}, {61, weight}}}, true}}};
}

LayerControl lips() {
    return {slider("Saturation_lips", "Takes colour out of the lips or adds to it", bothWays),
            looks::lipSaturation(),
            {{"posX", "posY", {{{landmark::openingBottom, {1, 1}}}}}}};
}

}  // namespace zelvo::makeup::saturations
