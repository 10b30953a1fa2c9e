// Prints how closely the auto cut-outs follow a known outline: an object's silhouette filled with one part of the
// sample portrait over another, cut out with a rough stroke along it. The overlap is intersection over union. Given a
// folder, it also writes each composite there beside what each package kept of it, the true outline drawn in red.
// Given photos after the folder ("-" for none), it fills the backdrop, the object and what stands behind it each from
// a photo of its own, in turn, so that object and backdrop no longer share their colours.
//
//     zelvo_cutout_bench [FOLDER [PHOTO...]]

#include <algorithm>
#include <cstdio>
#include <string>

#include "cli/picture_file.h"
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

/// The composite washed green where the cut left it out, with the true outline in red.
Picture keptOf(const CompositeScene& scene, const Picture& cut) {
    Picture kept = scene.picture;
    const auto object = [&](int x, int y) {
        return scene.object[static_cast<std::size_t>(std::clamp(y, 0, kept.height - 1) * kept.width +
                                                     std::clamp(x, 0, kept.width - 1))];
    };
    for (int y = 0; y < kept.height; ++y) {
        for (int x = 0; x < kept.width; ++x) {
            std::uint8_t* pixel = &kept.rgba[4 * static_cast<std::size_t>(y * kept.width + x)];
            const bool outline = object(x, y) != object(x + 1, y) || object(x, y) != object(x, y + 1);
            const float alpha =
                static_cast<float>(cut.rgba[4 * static_cast<std::size_t>(y * kept.width + x) + 3]) / 255;
            for (int c = 0; c < 3; ++c) {
                const float green = c == 1 ? 160 : 0;
                pixel[c] = outline ? (c == 0 ? 255 : 0)
                                   : static_cast<std::uint8_t>(green + (pixel[c] - green) * (0.35F + 0.65F * alpha));
            }
            pixel[3] = 255;
        }
    }
    return kept;
}

}  // namespace
}  // namespace zelvo::test

int main(int argc, char** argv) try {
    using namespace zelvo::test;
    const std::string folder = argc > 1 && std::string(argv[1]) != "-" ? argv[1] : "";
    std::vector<zelvo::Picture> photos;
    for (int i = 2; i < argc; ++i) photos.push_back(zelvo::cli::readPicture(argv[i]).picture);
    int number = 0;
    for (const Composite& composite : composites()) {
        const CompositeScene scene = photos.empty() ? sceneOf(composite) : sceneOf(composite, photos);
        std::printf("%-45s%s", composite.name, composite.heldOut ? " (held out)" : "           ");
        const std::string stem = folder + "/" + std::to_string(++number);
        if (!folder.empty()) zelvo::cli::writePicture(stem + ".png", {.picture = scene.picture});
        for (const char* package : {"zv_brush_cutout_auto", "zv_brush_cutout_auto_new_model"}) {
            const zelvo::Picture cut = cutOut(package, scene.picture, composite.stroke);
            std::printf("  %s %.3f", package, overlap(cut, scene.object));
            if (!folder.empty()) {
                zelvo::cli::writePicture(stem + "-" + package + ".png", {.picture = keptOf(scene, cut)});
            }
        }
        std::printf("\n");
    }
} catch (const std::exception& error) {
    std::fprintf(stderr, "zelvo_cutout_bench: %s\n", error.what());
    return 1;
}
