// Prints how the heap and the number of graphics objects change over long use. Both should stay flat, but for the
// history that strokes keep.

#include <cstdio>

#include <malloc.h>

#include "chosen_packages.h"
#include "player/session.h"
#include "trials/pictures.h"
#include "trials/trial_run.h"

namespace zelvo::test {
namespace {

// The table heading in main() spells out these three counts, so they have to change together.
constexpr int frames = 10'000;
constexpr int loads = 200;
constexpr int strokes = 1000;
// As RGBA this takes 96 x 112 x 4 bytes, or 42 KiB, so one copy lost per load would show as 8,400
// KiB over 200 loads.
constexpr Size pictureSize{96, 112};

struct Use {
    long kibibytes;
    long objects;
};

Use useOf(Player& player) {
    // uordblks counts the bytes in use within malloc's arenas, and hblkhd those of large blocks
    // mapped on their own. Either one alone would miss growth in the other.
    const struct mallinfo2 heap = mallinfo2();
    return {long((heap.uordblks + heap.hblkhd) / 1024), long(sessionOf(player).graphics().counts().objects)};
}

/// Prints the growth over `count` rounds, after enough of them to fill every cache and bounded log.
template <class Round>
void printGrowth(Player& player, int count, Round round) {
    const auto repeat = [&](int times) {
        for (int i = 0; i < times; ++i) {
            round(i);
            player.runFrame();
            sessionOf(player).finish();
        }
        return useOf(player);
    };
    // The warm-up is a fifth of the count, 2,000 rounds for 10,000 frames. Its rounds are not part
    // of the growth printed, and the numbering starts again at 0 afterwards.
    const Use before = repeat(count / 5);
    const Use after = repeat(count);
    std::printf(" %+6ld KiB, %+5ld |", after.kibibytes - before.kibibytes, after.objects - before.objects);
    std::fflush(stdout);
}

void paint(TrialRun& run, const Package& package, int number) {
    // Ten rows in turn, from 0.2 down to 0.74 of the height.
    const float y = 0.2F + 0.06F * float(number % 10);
    run.player.send(events::Touch{events::TouchCode::Begin, {0.4F, y}});
    run.player.runFrame();
    run.player.send(events::Touch{events::TouchCode::End, {0.6F, y}});
    run.player.settle();
    // The undo is settled before the redo is sent. Tags are matched by their ending, so a prefix
    // does not matter.
    for (const std::string_view command : {"brush_undo", "brush_redo"}) {
        for (const Control& control : package.controls) {
            if (control.tag.ends_with(command)) run.player.send(events::Set{control.tag, 1});
        }
        run.player.settle();
    }
}

void soak(const Package& package) {
    const std::vector<TrialMove> moves = movesOf(package);
    TrialRun run(package, {resized(portrait().picture, pictureSize), portrait().analysis});
    // The share runs from 0.4 to 0.85 in ten steps, so it differs from one round to the next. In
    // round 3, a strength from 0 to 1 is set to 0.55.
    const auto moveAll = [&](int round) {
        for (const TrialMove& move : moves)
            run.move(move, std::lerp(move.neutral, fullValueOf(move), 0.4 + 0.05 * (round % 10)));
    };
    moveAll(0);
    run.conclude();

    std::printf("| %-44s |", package.name.c_str());
    printGrowth(run.player, frames, moveAll);
    if (std::ranges::any_of(package.controls,
                            [](const Control& control) { return control.tag.ends_with("brush_undo"); })) {
        printGrowth(run.player, strokes, [&](int round) { paint(run, package, round); });
    } else {
        // 17 characters is the width of a cell from printGrowth, which keeps the columns aligned.
        std::printf(" %17s |", "");
    }
    // Captured by reference, so that each round unloads what the round before it loaded, also from
    // the warm-up into the measured rounds.
    PackageId loaded{0};
    printGrowth(run.player, loads, [&](int /*round*/) {
        run.player.unload(loaded);
        loaded = run.player.load(package.name);
        run.player.settle();
        run.play(cli::parseSteps(package.trial.before));
        moveAll(0);
        run.conclude();
    });
    std::printf("\n");
}

}  // namespace
}  // namespace zelvo::test

int main(int argc, char** argv) try {
    const auto packages = zelvo::test::chosenPackages({argv + 1, argv + argc});
    std::printf(
        "| heap and graphics objects gained | 10,000 frames | 1,000 strokes | 200 loads |\n| --- | ---: | ---: | ---: "
        "|\n");
    // An exception from one package ends the whole run, and the packages after it are not
    // measured.
    for (const zelvo::Package* package : packages) zelvo::test::soak(*package);
} catch (const std::exception& error) {
    std::fprintf(stderr, "zelvo_soak: %s\n", error.what());
    return 1;
}
