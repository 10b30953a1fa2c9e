#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "zelvo/picture.h"

namespace zelvo::test {

/// An object's silhouette filled with one part of the sample portrait over another, with a rough stroke along it.
struct Composite {
    const char* name;
    /// 0 for the backdrop, 1 for the object and more for things behind it, at a position in picture space.
    std::function<int(glm::vec2)> layerAt;
    /// For each layer, the square of the portrait that fills the picture: its top left corner and its side.
    std::vector<std::pair<glm::vec2, float>> fills;
    /// In picture space.
    std::vector<glm::vec2> stroke;
    /// Kept apart from the choice of the cut-out's steps, so that its figure tells how the cut does on what it was
    /// not fitted to.
    bool heldOut = false;
};

/// Kinds that a cut-out finds hard, each in a picture of 400 x 300, the held-out ones last.
const std::vector<Composite>& composites();
/// By name; throws for an unknown one.
const Composite& composite(std::string_view name);

struct CompositeScene {
    Picture picture;
    /// Per pixel, top row first.
    std::vector<bool> object;
};

CompositeScene sceneOf(const Composite& composite);
/// With each layer filled from its own photo, layer n from `photos[n % size]`, where `fills` places it.
CompositeScene sceneOf(const Composite& composite, const std::vector<Picture>& photos);

/// Of the pixels whose alpha is above half and the object: intersection over union.
double overlap(const Picture& cutOut, const std::vector<bool>& object);

}  // namespace zelvo::test
