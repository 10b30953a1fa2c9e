// Prints what a frame of each package costs, in copies: its time divided by that of one plain 1920 x 1080 copy pass.
// The two are timed in turns, so that a busy machine slows both alike.

#include <algorithm>
#include <cstdio>

#include "chosen_packages.h"
#include "composition_effects/gaussian_blur.h"
#include "core/shaders.h"
#include "core/text.h"
#include "player/session.h"
#include "stopwatch.h"
#include "trials/pictures.h"
#include "trials/trial_run.h"

namespace zelvo::test {
namespace {

constexpr int warmUpFrames = 3;
constexpr int timedFrames = 15;
constexpr int scriptFrames = 200;

void drawFrame(Player& player) {
    player.runFrame();
    sessionOf(player).finish();
}

class CopyPass {
public:
    CopyPass() {
        const auto build = [](SceneBuilder& scene) { scene.pass("copy", shaders::copy); };
        sessionOf(player_).load({.name = "copy", .features = {sceneFeature("copy/", build)}});
        player_.setInput(benchmarkPortrait().picture);
    }

    double time() {
        return secondsFor([&] { drawFrame(player_); });
    }

private:
    Player player_{{.skipUnchangedPasses = false}};
};

/// The steps of one frame in which the strengths move. No value comes twice running.
std::vector<cli::Step> stepsOfFrame(std::span<const TrialMove> moves, int frame) {
    std::vector<cli::Step> steps;
    for (const TrialMove& move : moves) {
        const double share = 0.6 + 0.02 * (frame % 20);
        std::ranges::move(stepsOf(move, std::lerp(move.neutral, fullValueOf(move), share)), std::back_inserter(steps));
    }
    return steps;
}

std::vector<cli::Step> stepsOfFinger(int frame) {
    const double angle = 0.4 * frame;
    return cli::parseSteps(std::string(R"({"touch": [)") + (frame == 0 ? "0," : "4,") +
                           fixedText(0.52 + 0.04 * std::cos(angle), 4) + "," +
                           fixedText(0.5 + 0.07 * std::sin(angle), 4) + "]}");
}

class Bench {
public:
    explicit Bench(CopyPass& copy) : copy_(copy) {}

    /// With the given strengths changing in every frame and the others at neutral. With none, nothing is skipped
    /// instead, as if the picture were changing.
    double copies(const Package& package, std::span<const TrialMove> moves) {
        TrialRun run(package, benchmarkPortrait(), {.skipUnchangedPasses = !moves.empty()});
        run.play(stepsOfFrame(moves, 0));
        run.conclude();
        return timeFrames(run, [&](int frame) { return stepsOfFrame(moves, frame); });
    }

    /// With everything on and nothing changing.
    double stillCopies(const Package& package, std::span<const TrialMove> moves) {
        TrialRun run(package, benchmarkPortrait());
        run.play(stepsOfFrame(moves, 0));
        run.conclude();
        return timeFrames(run, [](int) { return std::vector<cli::Step>(); });
    }

    /// With everything on and a finger circling on the face.
    double paintingCopies(const Package& package, std::span<const TrialMove> moves) {
        TrialRun run(package, benchmarkPortrait());
        run.play(stepsOfFrame(moves, 0));
        run.conclude();
        run.play(stepsOfFinger(0));
        return timeFrames(run, stepsOfFinger);
    }

    [[nodiscard]] double copySeconds() const { return typical(allCopies_); }

private:
    double timeFrames(TrialRun& run, const std::function<std::vector<cli::Step>(int frame)>& stepsAt) {
        std::vector<double> frames;
        std::vector<double> copies;
        for (int frame = 1; frame <= warmUpFrames + timedFrames; ++frame) {
            const std::vector<cli::Step> steps = stepsAt(frame);
            const double seconds = secondsFor([&] {
                run.play(steps);
                drawFrame(run.player);
            });
            const double copy = copy_.time();
            if (frame <= warmUpFrames) continue;
            frames.push_back(seconds);
            copies.push_back(copy);
        }
        allCopies_.push_back(typical(copies));
        return typical(frames) / typical(copies);
    }

    CopyPass& copy_;
    std::vector<double> allCopies_;
};

/// A frame without graphics, with five faces, everything on and one strength changing.
double scriptSeconds(const Package& package, std::span<const TrialMove> moves) {
    Subject subject = benchmarkPortrait();
    subject.analysis.faces = rowOfFaces(5).faces;
    TrialRun run(package, std::move(subject), {}, false);
    run.play(stepsOfFrame(moves, 0));
    run.conclude();
    std::vector<double> times;
    for (int frame = 1; frame <= scriptFrames; ++frame) {
        const std::vector<cli::Step> steps = stepsOfFrame(moves.first(moves.empty() ? 0 : 1), frame);
        times.push_back(secondsFor([&] {
            run.play(steps);
            run.player.runFrame();
        }));
    }
    return typical(times);
}

/// Returns the copies with one control moving.
double report(Bench& bench, const Package& package) {
    const std::vector<TrialMove> moves = movesOf(package);
    // Of a long list of sliders, a spread of them stands for all.
    constexpr std::size_t maxSingles = 16;
    double one = moves.empty() ? bench.copies(package, {}) : 0;
    std::string dearest;
    for (std::size_t i = 0; i < moves.size(); i += (moves.size() + maxSingles - 1) / maxSingles) {
        const double copies = bench.copies(package, {&moves[i], 1});
        if (copies > one) dearest = moves[i].name;
        one = std::max(one, copies);
    }
    if (const double painting = package.trial.paints ? bench.paintingCopies(package, moves) : 0; painting > one) {
        dearest = "(painting)";
        one = painting;
    }
    const double all = moves.size() > 1 ? bench.copies(package, moves) : one;
    const double allTarget = package.trial.copiesWithAll.value_or(package.trial.copies);
    const bool met = one <= package.trial.copies && all <= allTarget;
    std::printf("| %-44s | %5.1f | %5.1f | %3g / %-3g %s |", package.name.c_str(), one, all, package.trial.copies,
                allTarget, met ? "      " : "missed");
    if (package.trial.noNeutral.empty()) {
        std::printf(" %7.2f |", bench.copies(package, {}));
    } else {
        std::printf(" %7s |", "");
    }
    std::printf(" %5.2f | %6.1f | %s |\n", bench.stillCopies(package, moves), scriptSeconds(package, moves) * 1e6,
                dearest.c_str());
    std::fflush(stdout);
    return one;
}

/// The makeup pen's blur alone, between the picture and the result, with its intensity changing in every frame.
double penBlurCopies(CopyPass& copy, double intensity) {
    pen_blur::ScriptCompGaussianBlur* blur = nullptr;
    const auto build = [&](SceneBuilder& scene) {
        blur = &addPenGaussianBlur(scene, {.name = "blur", .input = scene.input(), .output = scene.output()});
    };
    Player player;
    sessionOf(player).load({.name = "blur", .features = {sceneFeature("Blur/", build)}});
    player.setInput(benchmarkPortrait().picture);
    std::vector<double> frames;
    std::vector<double> copies;
    for (int frame = 0; frame < warmUpFrames + timedFrames; ++frame) {
        // Downwards, so that the lowest intensity stays at or below the one that copies.
        blur->intensity = intensity * (1 - 0.002 * (frame % 10));
        const double seconds = secondsFor([&] { drawFrame(player); });
        const double copySeconds = copy.time();
        if (frame < warmUpFrames) continue;
        frames.push_back(seconds);
        copies.push_back(copySeconds);
    }
    return typical(frames) / typical(copies);
}

/// What a frame costs per megapixel, with everything on, as the picture grows.
void reportGrowth(const Package& package) {
    std::printf("| %-44s |", package.name.c_str());
    const std::vector<TrialMove> moves = movesOf(package);
    for (const Size size : {Size{1920, 1080}, Size{3840, 2160}, Size{6528, 3672}}) {
        TrialRun run(package, {resized(benchmarkPortrait().picture, size), benchmarkPortrait().analysis});
        std::vector<double> times;
        for (int frame = 0; frame < 8; ++frame) {
            run.play(stepsOfFrame(moves, frame));
            times.push_back(secondsFor([&] { drawFrame(run.player); }));
        }
        std::printf(" %5.1f |", typical(times) * 1e9 / double(size.area()));
    }
    std::printf("\n");
}

/// The growth table alone, for the packages named or a spread of heavy ones.
void reportGrowthOf(const std::vector<std::string>& names) {
    std::printf("| milliseconds per megapixel at | 2 | 8 | 24 |\n| --- | ---: | ---: | ---: |\n");
    for (const std::string& name : names) reportGrowth(declarationOf(name));
}

const std::vector<std::string> growthPackages{"combination-all", "ZVMakeupAll",  "fd_v6_all",
                                              "ZV_Auto",         "detail_level", "zv_image_effect_gaussBlur"};

}  // namespace
}  // namespace zelvo::test

int main(int argc, char** argv) try {
    using namespace zelvo;
    if (argc > 1 && std::string_view(argv[1]) == "--growth") {
        test::reportGrowthOf(argc > 2 ? std::vector<std::string>(argv + 2, argv + argc) : test::growthPackages);
        return 0;
    }
    const auto packages = test::chosenPackages({argv + 1, argv + argc});
    test::CopyPass copy;
    test::Bench bench(copy);
    std::printf("| %-44s |   one |   all | target           | neutral | still | script | dearest control |\n",
                "package");
    std::printf("| --- | ---: | ---: | --- | ---: | ---: | ---: | --- |\n");
    std::vector<double> copies;
    for (const Package* package : packages) copies.push_back(test::report(bench, *package));
    std::ranges::sort(copies);
    std::printf("\nOne copy took %.2f ms. The median package takes %.1f copies.\n", bench.copySeconds() * 1e3,
                copies[copies.size() / 2]);
    if (std::ranges::any_of(packages, [](const Package* package) { return package->name == "ZVMakeupPen"; })) {
        std::printf("\n| the pen's blur at intensity | copies |\n| ---: | ---: |\n");
        for (const double intensity : {0.01, 0.02, 30.0, 100.0, 100.5, 200.0, 201.0, 500.0, 1000.0}) {
            std::printf("| %g | %.1f |\n", intensity, test::penBlurCopies(copy, intensity));
        }
    }
    if (argc > 1) return 0;

    std::printf("\n");
    test::reportGrowthOf(test::growthPackages);
} catch (const std::exception& error) {
    std::fprintf(stderr, "zelvo_bench: %s\n", error.what());
    return 1;
}
