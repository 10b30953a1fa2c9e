// Prints how closely the auto cut-outs follow a known outline: an object's silhouette filled with one part of the
// sample portrait over another, cut out with a rough stroke along it. The overlap is intersection over union.

#include <cstdio>
#include <functional>
#include <vector>

#include "trials/pictures.h"
#include "trials/subject.h"
#include "zelvo/player.h"

namespace zelvo::test {
namespace {

using enum events::TouchCode;

constexpr Size canvasSize{400, 300};
constexpr double brushPixels = 16;

/// A square of the portrait, as its top left corner and side in fractions of it.
struct Fill {
    glm::vec2 corner;
    float side = 0;
};

bool inEllipse(glm::vec2 at, glm::vec2 centre, glm::vec2 radii) {
    const glm::vec2 offset = (at - centre) / radii;
    return glm::dot(offset, offset) < 1;
}

/// Within `radius`, in fractions of the height, of a line between two positions.
bool nearLine(glm::vec2 at, glm::vec2 from, glm::vec2 to, float radius) {
    const glm::vec2 aspect(canvasSize.vec().x / canvasSize.vec().y, 1);
    const glm::vec2 offset = (at - from) * aspect;
    const glm::vec2 along = (to - from) * aspect;
    const float share = std::clamp(glm::dot(offset, along) / glm::dot(along, along), 0.0F, 1.0F);
    return glm::length(offset - share * along) < radius;
}

struct Composite {
    const char* name;
    /// 0 for the backdrop, 1 for the object and more for things behind it.
    std::function<int(glm::vec2)> layerAt;
    std::vector<Fill> fills;
    std::vector<glm::vec2> stroke;
};

const std::vector<Composite> composites{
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
};

struct Scene {
    Picture picture;
    std::vector<bool> object;
};

Scene sceneOf(const Composite& composite, const Picture& source) {
    Scene scene;
    scene.picture = makePicture(canvasSize, [&](int x, int y) {
        const glm::vec2 at = (glm::vec2(x, y) + 0.5F) / canvasSize.vec();
        const int layer = composite.layerAt(at);
        scene.object.push_back(layer == 1);
        const Fill& fill = composite.fills[static_cast<std::size_t>(layer)];
        return pixelNear(source, fill.corner + fill.side * at);
    });
    return scene;
}

Picture cutOut(const char* package, const Scene& scene, const std::vector<glm::vec2>& stroke) {
    Player player;
    player.load(package);
    player.setAnalysis({.faces = std::vector<Face>{}});
    player.setInput(scene.picture);
    player.settle();
    player.send(events::Set{"brush_size", brushPixels});
    player.runFrame();
    for (std::size_t i = 0; i < stroke.size(); ++i) {
        player.send(events::Touch{i == 0 ? Begin : Move, {stroke[i].x, stroke[i].y}});
        player.runFrame();
    }
    player.send(events::Touch{End, {stroke.back().x, stroke.back().y}});
    player.settle();
    return player.result();
}

double overlap(const Picture& result, const std::vector<bool>& object) {
    int both = 0;
    int either = 0;
    for (std::size_t i = 0; i < object.size(); ++i) {
        const bool kept = result.rgba[4 * i + 3] > 127;
        both += int(kept && object[i]);
        either += int(kept || object[i]);
    }
    return either == 0 ? 1 : double(both) / either;
}

}  // namespace
}  // namespace zelvo::test

int main() try {
    using namespace zelvo::test;
    const zelvo::Picture source = portrait().picture;
    for (const Composite& composite : composites) {
        const Scene scene = sceneOf(composite, source);
        std::printf("%-45s", composite.name);
        for (const char* package : {"zv_brush_cutout_auto", "zv_brush_cutout_auto_new_model"}) {
            std::printf("  %s %.3f", package, overlap(cutOut(package, scene, composite.stroke), scene.object));
        }
        std::printf("\n");
    }
} catch (const std::exception& error) {
    std::fprintf(stderr, "zelvo_cutout_bench: %s\n", error.what());
    return 1;
}
