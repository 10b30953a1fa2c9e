/*
 * Builds test pictures with a known object mask, and scores a cut-out against that mask. Each
 * composite gives a layer number for a position, and sceneOf() turns it into a picture by filling
 * each layer from a square of a photo, noting at the same time which pixels belong to layer 1.
 * Positions are fractions of the picture, from the top left. overlap() then compares a cut-out's
 * alpha with the mask, pixel by pixel.
 */
#include "trials/composites.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/geometry.h"
#include "trials/pictures.h"
#include "trials/subject.h"

namespace zelvo::test {
namespace {

constexpr Size pictureSize{400, 300};

bool inEllipse(glm::vec2 at, glm::vec2 centre, glm::vec2 radii) {
    const glm::vec2 offset = (at - centre) / radii;
    return glm::dot(offset, offset) < 1;
}

/// Within `radius`, in fractions of the height, of a line between two positions.
bool nearLine(glm::vec2 at, glm::vec2 from, glm::vec2 to, float radius) {
    // Scaling x by 400 / 300 makes both axes count in heights, so that the line is equally thick
    // in every direction. A radius of 0.022 is 6.6 pixels of the 300. The two ends must differ, or
    // the share below divides by zero.
    const glm::vec2 aspect(pictureSize.vec().x / pictureSize.vec().y, 1);
    const glm::vec2 offset = (at - from) * aspect;
    const glm::vec2 along = (to - from) * aspect;
    const float share = std::clamp(glm::dot(offset, along) / glm::dot(along, along), 0.0F, 1.0F);
    return glm::length(offset - share * along) < radius;
}

}  // namespace

const std::vector<Composite>& composites() {
    // Built once and kept for the whole run, so the references that composite() returns stay
    // valid.
    static const std::vector<Composite> all{
        {"a head on shoulders",
         [](glm::vec2 at) {
             return int(inEllipse(at, {0.5, 0.35}, {0.15, 0.2}) || inEllipse(at, {0.5, 0.95}, {0.35, 0.4}));
         },
         {{{0.02, 0.02}, 0.4}, {{0.2, 0.15}, 0.6}},
         {{0.5, 0.25}, {0.52, 0.5}, {0.48, 0.8}}},
        {"an object that fills the frame",
         [](glm::vec2 at) {
             return int(inEllipse(at, {0.5, 0.55}, {0.4, 0.42}) || inEllipse(at, {0.5, 0.15}, {0.1, 0.15}));
         },
         {{{0.02, 0.02}, 0.4}, {{0.2, 0.15}, 0.6}},
         {{0.5, 0.12}, {0.45, 0.5}, {0.55, 0.8}}},
        {"a stone on a backdrop",
         [](glm::vec2 at) {
             return int(inEllipse(at, {0.35, 0.5}, {0.22, 0.15}));
         },
         {{{0.02, 0.02}, 0.4}, {{0.2, 0.15}, 0.6}},
         {{0.2, 0.52}, {0.5, 0.48}}},
        {"an object before others alike",
         [](glm::vec2 at) {
             // The first match wins, so the object covers the things behind it where the ellipses
             // overlap.
             if (inEllipse(at, {0.45, 0.55}, {0.2, 0.22})) return 1;
             if (inEllipse(at, {0.7, 0.4}, {0.22, 0.3})) return 2;
             return inEllipse(at, {0.25, 0.35}, {0.2, 0.25}) ? 3 : 0;
         },
         {{{0.55, 0.05}, 0.3}, {{0.3, 0.3}, 0.35}, {{0.25, 0.2}, 0.4}, {{0.35, 0.35}, 0.3}},
         {{0.35, 0.55}, {0.55, 0.58}}},
        {"an object partly of the backdrop's colours",
         [](glm::vec2 at) {
             return int(inEllipse(at, {0.45, 0.5}, {0.28, 0.3}));
         },
         {{{0, 0}, 0.45}, {{0.2, 0.05}, 0.5}},
         {{0.3, 0.45}, {0.5, 0.55}, {0.6, 0.45}}},
        {"a spoon with a thin handle",
         [](glm::vec2 at) {
             return int(inEllipse(at, {0.45, 0.72}, {0.12, 0.14}) || nearLine(at, {0.47, 0.6}, {0.62, 0.08}, 0.022F));
         },
         {{{0.02, 0.05}, 0.45}, {{0.4, 0.3}, 0.3}},
         {{0.6, 0.12}, {0.52, 0.42}, {0.45, 0.72}}},
        {"a bent arm across the frame",
         [](glm::vec2 at) {
             return int(nearLine(at, {0.1, 0.8}, {0.5, 0.4}, 0.06F) || nearLine(at, {0.5, 0.4}, {0.85, 0.5}, 0.045F));
         },
         {{{0.6, 0.05}, 0.35}, {{0.25, 0.45}, 0.5}},
         {{0.15, 0.75}, {0.5, 0.42}, {0.8, 0.5}},
         true},
        {"a cup before a bowl",
         [](glm::vec2 at) {
             if (inEllipse(at, {0.55, 0.5}, {0.25, 0.25})) return 1;
             return inEllipse(at, {0.3, 0.6}, {0.25, 0.3}) ? 2 : 0;
         },
         {{{0.6, 0.05}, 0.35}, {{0.35, 0.3}, 0.3}, {{0.1, 0.1}, 0.35}},
         {{0.45, 0.45}, {0.65, 0.55}},
         true},
        {"a face on a body",
         [](glm::vec2 at) {
             const bool body = at.x > 0.35F && at.x < 0.65F && at.y > 0.7F;
             return int(body || inEllipse(at, {0.5, 0.45}, {0.22, 0.35}));
         },
         {{{0, 0.3}, 0.4}, {{0.15, 0.1}, 0.7}},
         {{0.5, 0.2}, {0.48, 0.6}, {0.5, 0.95}},
         true},
    };
    return all;
}

const Composite& composite(std::string_view name) {
    const auto found = std::ranges::find(composites(), name, &Composite::name);
    if (found == composites().end()) throw std::invalid_argument("no composite " + std::string(name));
    return *found;
}

CompositeScene sceneOf(const Composite& composite) {
    return sceneOf(composite, {portrait().picture});
}

CompositeScene sceneOf(const Composite& composite, const std::vector<Picture>& photos) {
    CompositeScene scene;
    scene.picture = makePicture(pictureSize, [&](int x, int y) {
        const glm::vec2 at = (glm::vec2(x, y) + 0.5F) / pictureSize.vec();
        const int layer = composite.layerAt(at);
        // This relies on makePicture() asking for each pixel once, row by row from the top; in
        // another order the mask would not fit the picture.
        scene.object.push_back(layer == 1);
        // A layer number without an entry in fills throws.
        const auto& [corner, side] = composite.fills.at(static_cast<std::size_t>(layer));
        // The square is stretched over the whole picture: with corner (0.2, 0.15) and side 0.6 the
        // centre (0.5, 0.5) reads the photo at (0.5, 0.45). With a single photo each layer takes
        // its own part of it.
        return pixelNear(photos.at(static_cast<std::size_t>(layer) % photos.size()), corner + side * at);
    });
    return scene;
}

double overlap(const Picture& cutOut, const std::vector<bool>& object) {
    int both = 0;
    int either = 0;
    for (std::size_t i = 0; i < object.size(); ++i) {
        // The cut-out needs at least as many pixels as the mask, or at() throws.
        const bool kept = cutOut.rgba.at(4 * i + 3) > 127;
        both += int(kept && object[i]);
        either += int(kept || object[i]);
    }
    // With 30 pixels kept, 40 in the object and 20 in both, this is 20 / 50 = 0.4. If nothing is
    // kept and there is no object, the two agree fully.
    return either == 0 ? 1 : double(both) / either;
}

}  // namespace zelvo::test
