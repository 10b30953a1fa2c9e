// Prints how closely the auto cut-outs follow a known outline: an object's silhouette filled with one part of the
// sample portrait over another, cut out with a rough stroke along it. The overlap is intersection over union.

#include <cstdio>

#include "trials/composites.h"
#include "zelvo/player.h"

namespace zelvo::test {
namespace {

using enum events::TouchCode;

constexpr double brushPixels = 16;

Picture cutOut(const char* package, const Picture& picture, const std::vector<glm::vec2>& stroke) {
    Player player;
    player.load(package);
    player.setAnalysis({.faces = std::vector<Face>{}});
    player.setInput(picture);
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

}  // namespace
}  // namespace zelvo::test

int main() try {
    using namespace zelvo::test;
    for (const Composite& composite : composites()) {
        const CompositeScene scene = sceneOf(composite);
        std::printf("%-45s%s", composite.name, composite.heldOut ? " (held out)" : "           ");
        for (const char* package : {"zv_brush_cutout_auto", "zv_brush_cutout_auto_new_model"}) {
            std::printf("  %s %.3f", package, overlap(cutOut(package, scene.picture, composite.stroke), scene.object));
        }
        std::printf("\n");
    }
} catch (const std::exception& error) {
    std::fprintf(stderr, "zelvo_cutout_bench: %s\n", error.what());
    return 1;
}
