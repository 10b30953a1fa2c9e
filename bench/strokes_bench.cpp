// Prints what the brushes promise beyond a frame: that a result follows the finger's lift as soon on a large picture
// as on a small one, and that a long history slows nothing down.

#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "player/session.h"
#include "stopwatch.h"
#include "trials/pictures.h"
#include "trials/subject.h"

namespace zelvo::test {
namespace {

using enum events::TouchCode;

constexpr int liftCount = 7;
constexpr int strokeCount = 1000;
constexpr int timedStrokes = 40;

void drawFrame(Player& player) {
    player.runFrame();
    sessionOf(player).finish();
}

Player playerOf(const char* package, Picture picture, Analysis analysis = {.faces = std::vector<Face>{}}) {
    Player player;
    player.load(package);
    player.setAnalysis(std::move(analysis));
    player.setInput(std::move(picture));
    player.settle();
    return player;
}

void pressAndMove(Player& player, Point from) {
    player.send(events::Touch{Begin, from});
    drawFrame(player);
    player.send(events::Touch{Move, {from.x + 0.04F, from.y}});
    drawFrame(player);
}

/// A dab where the finger barely moves, and a rough stroke down the middle of the sitter from the hair to the chest:
/// the cut-outs have the most to find after the second.
const std::vector<Point> dab{{0.48F, 0.4F}, {0.52F, 0.4F}, {0.52F, 0.4F}};
const std::vector<Point> downTheSitter{{0.5F, 0.15F}, {0.48F, 0.4F}, {0.52F, 0.65F}, {0.5F, 0.9F}};

struct LiftTimes {
    /// After the first stroke on the picture, which may have to wait for what is found once for it.
    double first = 0;
    double typical = 0;
};

/// Without the drawing of the frames, but with what the nodes have to wait for. The sitter's face is given, as an app
/// gives the faces that it found, unless `facesGiven` is false; the first stroke begins `pause` after the picture.
LiftTimes liftSeconds(const char* package, Size size, const std::vector<Point>& stroke, bool facesGiven = true,
                      std::chrono::milliseconds pause = {}) {
    const Subject sitter = portrait();
    Player player = playerOf(package, resized(sitter.picture, size), facesGiven ? sitter.analysis : Analysis{});
    std::this_thread::sleep_for(pause);
    std::vector<double> times;
    for (int lift = 0; lift < liftCount; ++lift) {
        player.send(events::Touch{Begin, stroke.front()});
        drawFrame(player);
        for (std::size_t i = 1; i + 1 < stroke.size(); ++i) {
            player.send(events::Touch{Move, stroke[i]});
            drawFrame(player);
        }
        player.send(events::Touch{End, stroke.back()});
        double seconds = 0;
        do {
            seconds += secondsFor([&] { player.runFrame(); });
            sessionOf(player).finish();
        } while (sessionOf(player).busy());
        times.push_back(seconds);
    }
    return {.first = times.front(), .typical = typical(times)};
}

double strokeSeconds(Player& player, int number) {
    const Point from{0.4F + 0.01F * float(number % 10), 0.4F};
    return secondsFor([&] {
        pressAndMove(player, from);
        player.send(events::Touch{End, from});
        drawFrame(player);
    });
}

/// The two are timed in turns, so that a busy machine slows both alike.
void reportHistory(const char* package) {
    Player fresh = playerOf(package, benchmarkPortrait().picture);
    Player used = playerOf(package, benchmarkPortrait().picture);
    for (Player* player : {&fresh, &used}) player->send(events::Set{package, 1});
    for (int stroke = 0; stroke < strokeCount; ++stroke) strokeSeconds(used, stroke);
    std::vector<double> first;
    std::vector<double> late;
    for (int stroke = 0; stroke < timedStrokes; ++stroke) {
        first.push_back(strokeSeconds(fresh, stroke));
        late.push_back(strokeSeconds(used, stroke));
    }
    std::printf("%s: a stroke takes %.1f ms at first and %.1f ms after %d others\n", package, 1e3 * typical(first),
                1e3 * typical(late), strokeCount);
}

}  // namespace
}  // namespace zelvo::test

int main() try {
    using namespace zelvo::test;
    for (const char* package : {"manual_acne_v2", "zv_brush_cutout_auto", "zv_brush_cutout_auto_new_model"}) {
        const double small = liftSeconds(package, {1224, 1632}, dab).typical;
        const double large = liftSeconds(package, {3000, 4000}, dab).typical;
        std::printf("%s: from lift to result %.0f ms at 2 megapixels and %.0f ms at 12\n", package, 1e3 * small,
                    1e3 * large);
    }
    for (const char* package : {"zv_brush_cutout_auto", "zv_brush_cutout_auto_new_model"}) {
        const LiftTimes times = liftSeconds(package, {3000, 4000}, downTheSitter);
        std::printf(
            "%s: from lift to result after a stroke down the sitter %.0f ms at 12 megapixels, %.0f ms the "
            "first time\n",
            package, 1e3 * times.typical, 1e3 * times.first);
        // The faces are then found in the background from when the picture comes, and a user looks at it before the
        // first stroke.
        const auto atOnce = liftSeconds(package, {3000, 4000}, downTheSitter, false).first;
        const auto later = liftSeconds(package, {3000, 4000}, downTheSitter, false, std::chrono::seconds(1)).first;
        std::printf(
            "%s: where the app gives no faces, the first stroke %.0f ms begun at once, %.0f ms a second after "
            "the picture\n",
            package, 1e3 * atOnce, 1e3 * later);
    }
    reportHistory("ZVBrightenPen");
} catch (const std::exception& error) {
    std::fprintf(stderr, "zelvo_strokes_bench: %s\n", error.what());
    return 1;
}
