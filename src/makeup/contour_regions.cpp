/*
 * Holds the dabs behind the contour sliders and turns them into the two forms that packages are
 * built from. A region is plain data made anew by each call; asProduct and asLayer then wrap its
 * dabs in contour looks under the region's tag. Shades end each dab with a negative number and
 * lights with a positive one, which is all that sets their dabs apart in kind.
 */
#include "makeup/contour_regions.h"

namespace zelvo::makeup {

// A single key gets all dabs in one look. With more, key i gets dab i alone, so the order of the
// dabs in a region decides which layer draws which. There may be no more keys than dabs, or at()
// throws; with fewer, the last dabs are left out. No keys give a product without layers.
Product ContourRegion::asProduct(const std::vector<std::string>& keys) const {
    if (keys.size() == 1) return {tag, summary, {{keys.front(), looks::contour(dabs)}}};
    Product product{tag, summary};
    for (std::size_t i = 0; i < keys.size(); ++i) product.layers.push_back({keys[i], looks::contour({dabs.at(i)})});
    return product;
}

// The entity always carries the whole region, so the order of its dabs does not select a layer
// here.
SeekModeScript::Layer ContourRegion::asLayer(std::string entity) const {
    return {std::move(entity), {slider(tag, summary), looks::contour(dabs)}};
}

namespace shades {

ContourRegion nose() {
    return {"Touchup_nose_negative",
            "Shade down the sides of the nose",
            {{{0.16F, 0.26F}, {0.12F, 0.5F}, 0, -0.9F}, {{0, 0.72F}, {0.2F, 0.08F}, 0, -0.5F}}};
}

ContourRegion forehead() {
    return {"Touchup_forehead_negative",
            "Shade along the hairline and temples",
            {{{1.0F, -0.5F}, {0.42F, 0.6F}, 0.8F, -0.9F}, {{0, -1.05F}, {1.0F, 0.42F}, 0.15F, -0.9F}}};
}

// The only region with a single dab: asProduct can take one key for it, but two would ask for
// dabs.at(1) and throw.
ContourRegion cheek() {
    return {"Touchup_cheek_negative", "Shade under the cheekbones", {{{0.9F, 0.74F}, {0.52F, 0.28F}, -0.6F, -1}}};
}

ContourRegion eyebrow() {
    return {"Touchup_eyebrow_negative",
            "Shade in the hollows under the brows",
            {{{0.22F, -0.13F}, {0.16F, 0.17F}, -0.6F, -0.9F}, {{0.52F, -0.18F}, {0.36F, 0.09F}, 0, -0.6F}}};
}

ContourRegion jaw() {
    return {"Touchup_jaw_negative",
            "Shade along the jaw",
            {{{0.74F, 1.36F}, {0.42F, 0.4F}, -1.3F, -1}, {{0.15F, 1.8F}, {0.5F, 0.2F}, -0.3F, -0.7F}}};
}

ContourRegion mouth() {
    return {"Touchup_mouth_negative",
            "Shade under the lower lip and in the dip above the mouth",
            {{{0, 1.34F}, {0.32F, 0.11F}, -0.15F, -1}, {{0, 0.86F}, {0.06F, 0.12F}, 0, -0.7F}}};
}

}  // namespace shades

namespace lights {

// Each light shares its function name with a shade, and its tag is the shade's without
// "_negative", so the two stay separate controls.
ContourRegion nose() {
    return {"Touchup_nose",
            "Light along the bridge and tip of the nose",
            {{{0, 0.2F}, {0.1F, 0.4F}, 0, 0.9F}, {{0, 0.53F}, {0.12F, 0.1F}, 0, 0.6F}}};
}

ContourRegion forehead() {
    return {"Touchup_forehead",
            "Light in the middle of the forehead",
            {{{0, -0.64F}, {0.72F, 0.38F}, 0, 0.8F}, {{0, -0.35F}, {0.2F, 0.3F}, 0, 0.5F}}};
}

ContourRegion cheek() {
    return {"Touchup_cheek",
            "Light on top of the cheeks",
            {{{0.5F, 0.42F}, {0.36F, 0.28F}, 0, 0.7F}, {{0.76F, 0.32F}, {0.3F, 0.16F}, -0.45F, 0.6F}}};
}

ContourRegion eyebrow() {
    return {"Touchup_eyebrow",
            "Light on the bone around the brows",
            {{{0.68F, -0.2F}, {0.26F, 0.1F}, 0.25F, 0.9F}, {{0.6F, -0.46F}, {0.34F, 0.12F}, 0.1F, 0.6F}}};
}

ContourRegion jaw() {
    return {"Touchup_jaw",
            "Light on the chin and above the jaw",
            {{{0, 1.56F}, {0.3F, 0.2F}, 0, 0.9F}, {{0.62F, 1.2F}, {0.26F, 0.2F}, -1, 0.45F}}};
}

ContourRegion mouth() {
    return {"Touchup_mouth",
            "Light above the lips and beside the mouth",
            {{{0.07F, 0.9F}, {0.2F, 0.1F}, 0.2F, 0.9F}, {{0.46F, 1.14F}, {0.16F, 0.16F}, 0, 0.7F}}};
}

}  // namespace lights
}  // namespace zelvo::makeup
