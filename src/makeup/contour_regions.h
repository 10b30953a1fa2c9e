#pragma once

#include "makeup/products.h"
#include "makeup/seek_mode_script.h"

namespace zelvo::makeup {

/// A part of the face that one slider shades or lightens, in packages of either generation.
struct ContourRegion {
    std::string tag;
    std::string summary;
    std::vector<Dab> dabs;

    /// One layer with all dabs, or a layer for each.
    [[nodiscard]] Product asProduct(const std::vector<std::string>& keys) const;
    [[nodiscard]] SeekModeScript::Layer asLayer(std::string entity) const;
};

namespace shades {
ContourRegion nose();
ContourRegion forehead();
ContourRegion cheek();
ContourRegion eyebrow();
ContourRegion jaw();
ContourRegion mouth();
}  // namespace shades

namespace lights {
ContourRegion nose();
ContourRegion forehead();
ContourRegion cheek();
ContourRegion eyebrow();
ContourRegion jaw();
ContourRegion mouth();
}  // namespace lights

}  // namespace zelvo::makeup
