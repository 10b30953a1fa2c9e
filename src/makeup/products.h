#pragma once

#include "makeup/makeup_feature.h"

namespace zelvo::makeup {

/// One slider and the layers that it drives.
struct Product {
    std::string tag;
    std::string summary;
    std::vector<KeyedLayer> layers;
    /// If given, values are multiplied by this and held at 1.
    std::optional<double> gain;

    [[nodiscard]] double intensityOf(double value) const { return gain ? std::min(1.0, *gain * value) : value; }
};

/// Those that come in two packages: one for all faces at once, and one with a strength for each.
namespace products {

Product blusher();
Product brows();
Product catchlights();
Product eyeShadow();
Product lashes();
Product lenses();
Product lidCrease();
Product liner();
Product lipstick();
Product underEyes();

}  // namespace products
}  // namespace zelvo::makeup
