/*
 * Drives whole players through loading, events, input, frames and result, and compares the
 * pictures bit for bit wherever two ways must lead to the same one: another thread, another size,
 * skipped passes, or a result taken in bands. A table of misuses gives the calls that must end in
 * an Error, among them those on a player that was moved from or has given its final result. The
 * rest looks underneath, at draw counts, the threads of the process and the JSON that state()
 * returns.
 */
#include <filesystem>
#include <functional>
#include <future>
#include <memory>

#include <nlohmann/json.hpp>

#include "support/rig.h"
#include "trials/subject.h"
#include "zelvo/zelvo.h"

namespace zelvo::test {
namespace {

// Lives through a whole player in one call, so it can run on any thread and leaves only a picture
// behind. The value is sent before the input on purpose, since the event has to wait for it.
Picture brightened(double brightness) {
    Player player;
    player.load("combination-all");
    player.send(events::Set{"brightness", brightness});
    player.setInput(colourfulPicture({32, 32}));
    player.settle();
    return player.result();
}

TEST(Player, TwoCopiesOfAPackageShareNothingAndWorkInLoadOrder) {
    Player player;
    const PackageId first = player.load("combination-all");
    const PackageId second = player.load("combination-all");
    player.setInput(flatPicture({4, 4}, {200, 40, 40, 255}));
    // The first copy removes all colour and the second then cools the grey, which leaves blue
    // above red. In the opposite order the tint would be removed too, so the result shows the
    // order as well as the separation.
    player.send(events::Set{"saturation", 0}, first);
    player.send(events::Set{"temperature", 0}, second);
    player.settle();
    const Pixel coolGrey = pixelAt(player.result(), 0, 0);
    EXPECT_GT(coolGrey.b, coolGrey.r + 10);

    player.unload(second);
    EXPECT_EQ(pixelAt(player.result(), 0, 0), coolGrey) << "the result is that of the last frame";
    // Only a new frame drops the second copy's work, and the first copy's grey remains.
    player.settle();
    const Pixel grey = pixelAt(player.result(), 0, 0);
    EXPECT_NEAR(grey.b, grey.r, 1);
    // The id of an unloaded package stays invalid, even though the other copy is still loaded.
    EXPECT_THROW(player.send(events::Set{"fade", 1}, second), Error);
}

TEST(Player, EventsBeforeThePictureWaitForItAndThreadsDoNotMatter) {
    auto other = std::async(std::launch::async, brightened, 0.9);
    const Picture here = brightened(0.2);
    // The rig gets its picture first and the value afterwards, the other way round from
    // brightened, and must still give the same pixels.
    EXPECT_TRUE(
        matches(other.get(), Rig("combination-all", colourfulPicture({32, 32})).set("brightness", 0.9).picture(), 0));
    // The other thread has been waited for above, so this second run has no neighbour, while
    // `here` was drawn beside one.
    EXPECT_TRUE(matches(here, brightened(0.2), 0));
}

/// Analysis, skin, makeup and reshaping: what would suffer first from anything that two players shared.
Picture retouched() {
    cli::Playback playback({}, {"ZV_Auto", "ZVMakeupLips", "fd_v6_all"});
    playback.player.setAnalysis(portrait().analysis);
    playback.player.setInput(portrait().picture);
    // The first settle comes before any slider is moved, and the second lets all three changes
    // take effect before the result is read.
    playback.play(cli::parseSteps(
        R"({"settle": true}, {"set": ["smooth", 0.7]}, {"set": ["ZVMakeupLips", 0.8]}, {"set": ["fd_eye", 0.9]},
           {"settle": true})"));
    return playback.player.result();
}

TEST(Player, TwoPlayersRetouchingOnTwoThreadsGiveWhatEachGivesAlone) {
    const Picture alone = retouched();
    // If retouching did nothing, all the comparisons below would hold without proving anything.
    ASSERT_FALSE(matches(alone, portrait().picture));
    // The async policy guarantees a thread for each call; the default could put the work off until
    // get().
    auto first = std::async(std::launch::async, retouched);
    auto second = std::async(std::launch::async, retouched);
    EXPECT_TRUE(matches(first.get(), alone, 0));
    EXPECT_TRUE(matches(second.get(), alone, 0));
}

TEST(Player, MovingTheLastSliderOfAChainDrawsOnlyTheLastPackageAndChangesNoPixel) {
    // Packages work in load order, and white_level belongs to the last one, so everything drawn
    // before it can be kept.
    const std::vector<std::string> chain{"ZV_Auto", "ZVMakeupLips", "fd_v6_all", "combination-all",
                                         "black_white_level"};
    std::vector<Picture> results;
    // Skipping comes first, so results[0] is the picture with kept passes and results[1] the one
    // with everything drawn again.
    for (const bool skip : {true, false}) {
        cli::Playback playback({.skipUnchangedPasses = skip}, chain);
        playback.player.setAnalysis(portrait().analysis);
        playback.player.setInput(portrait().picture);
        playback.play(cli::parseSteps(R"({"settle": true}, {"set": ["smooth", 0.6]}, {"set": ["ZVMakeupLips", 0.6]},
            {"set": ["fd_eye", 0.9]}, {"set": ["brilliance", 0.5]}, {"set": ["white_level", 0.6]}, {"settle": true})"));
        Session& session = sessionOf(playback.player);
        session.finish();
        // Read after finish and just before the step, so that the difference holds only what that
        // one frame draws.
        const std::size_t drawsBefore = session.graphics().counts().draws;
        playback.play(cli::parseSteps(R"({"set": ["white_level", 0.8]}, {"frames": 1})"));
        results.push_back(playback.player.result());
        // With skipping there must be exactly one draw, and without it any number but one.
        EXPECT_EQ(session.graphics().counts().draws - drawsBefore == 1, skip);
    }
    EXPECT_TRUE(matches(results[0], results[1], 0));
}

TEST(Player, FollowsAChangeOfPictureSize) {
    Rig rig("combination-all", colourfulPicture({40, 30}));
    rig.set("Internal_Structure", 1).set("brilliance", 1).picture();
    // A single pixel, a single column and odd sides are where halved or rounded target sizes go
    // wrong first.
    for (const Size size : {Size{1, 1}, Size{1, 300}, Size{31, 57}}) {
        rig.player.setInput(colourfulPicture(size));
        // This player has never known another size, so anything the old one kept from its earlier
        // pictures shows as a difference.
        Rig fresh("combination-all", colourfulPicture(size));
        EXPECT_TRUE(matches(rig.picture(), fresh.set("Internal_Structure", 1).set("brilliance", 1).picture(), 0));
    }
}

TEST(Player, RefusesEveryMisuseWithAnError) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    const auto withPicture = [](Player& player) { player.setInput(greyRamp()); };
    // Returns an id that was valid once, for the calls that must refuse it.
    const auto unloaded = [](Player& player) {
        const PackageId package = player.load("combination-all");
        player.unload(package);
        return package;
    };
    // The taker dies at the end of this lambda, so the caller's player is left with nothing
    // inside.
    const auto movedFrom = [](Player& player) { Player taker(std::move(player)); };
    // Taking the final result ends the player's work, so later frames and results must be refused.
    const auto finished = [](Player& player) {
        player.setInput(greyRamp());
        player.settle();
        static_cast<void>(player.finalResult());
    };
    // The receiver throws on a band, and its error must come out of finalResult. The player counts
    // as finished all the same, which the last row of the table checks.
    const auto givenUp = [](Player& player) {
        player.setInput(greyRamp());
        player.settle();
        EXPECT_THROW(player.finalResult([](const PictureBand&) { throw Error("the disk is full"); }), Error);
    };
    const auto takeBands = [](Player& p) { p.finalResult([](const PictureBand&) {}); };
    // `before` may be empty and prepares the player; `call` is the step that has to throw.
    struct Misuse {
        std::string_view what;
        std::function<void(Player&)> before;
        std::function<void(Player&)> call;
    };
    const std::vector<Misuse> misuses{
        {"unknown package", {}, [](Player& p) { p.load("hls"); }},
        {"frame before a picture", {}, [](Player& p) { p.runFrame(); }},
        {"result before a picture", {}, [](Player& p) { static_cast<void>(p.result()); }},
        {"final result before a picture", {}, [](Player& p) { static_cast<void>(p.finalResult()); }},
        {"final result in bands before a picture", {}, takeBands},
        {"short buffer",
         {},
         [](Player& p) {
             // Two by two pixels need 16 bytes, and there are only 3.
             p.setInput({2, 2, {1, 2, 3}});
         }},
        {"empty picture", {}, [](Player& p) { p.setInput({}); }},
        {"infinite face box",
         {},
         [&](Player& p) {
             p.setAnalysis({.faces = std::vector{Face{.box = {0, 0, infinity, 1}}}});
         }},
        {"too few face points",
         {},
         [](Player& p) {
             p.setAnalysis({.faces = std::vector{Face{.points = {{0, 0}}}}});
         }},
        {"NaN value",
         {},
         [&](Player& p) {
             // No package is loaded that could take "a", so the value has to be refused on sending
             // and not when it is used.
             p.send(events::Set{"a", nan});
         }},
        {"value beyond a float",
         {},
         [](Player& p) {
             // This is finite as a double, but a float ends near 3.4e38 and would turn it into
             // infinity.
             p.send(events::Set{"a", 1e300});
         }},
        {"NaN intensity",
         {},
         [&](Player& p) {
             // The first value is fine, so each entry of the list has to be looked at.
             p.send(events::Intensity{"a", std::vector{1.0, nan}});
         }},
        {"infinite touch",
         {},
         [&](Player& p) {
             p.send(events::Touch{.position = {infinity, 0}});
         }},
        {"infinite pen size",
         {},
         [&](Player& p) {
             p.send(events::EditPoints{"a", {{.size = infinity}}});
         }},
        {"NaN property",
         {},
         [&](Player& p) {
             p.send(events::Property{"a", nan});
         }},
        {"empty user texture",
         {},
         [](Player& p) {
             p.send(events::UserTexture{"a", {}});
         }},
        {"send to an unloaded package",
         {},
         [&](Player& p) {
             p.send(events::Set{"fade", 1}, unloaded(p));
         }},
        {"unload twice", {}, [&](Player& p) { p.unload(unloaded(p)); }},
        {"frame of NaN seconds", withPicture, [&](Player& p) { p.runFrame(nan); }},
        {"frame of -1 seconds", withPicture, [](Player& p) { p.runFrame(-1); }},
        {"moved from: load", movedFrom, [](Player& p) { p.load("combination-all"); }},
        {"moved from: unload", movedFrom, [](Player& p) { p.unload(PackageId{0}); }},
        {"moved from: prepare", movedFrom, [](Player& p) { p.prepare(); }},
        {"moved from: input", movedFrom, [](Player& p) { p.setInput(greyRamp()); }},
        {"moved from: analysis", movedFrom, [](Player& p) { p.setAnalysis({}); }},
        {"moved from: send", movedFrom,
         [](Player& p) {
             p.send(events::Set{"fade", 1});
         }},
        {"moved from: frame", movedFrom, [](Player& p) { p.runFrame(); }},
        {"moved from: settle", movedFrom, [](Player& p) { p.settle(); }},
        {"moved from: result", movedFrom, [](Player& p) { static_cast<void>(p.result()); }},
        {"moved from: warnings", movedFrom, [](Player& p) { static_cast<void>(p.warnings()); }},
        {"moved from: state", movedFrom, [](Player& p) { static_cast<void>(p.state()); }},
        {"moved from: final result", movedFrom, [](Player& p) { static_cast<void>(p.finalResult()); }},
        {"after the final result: frame", finished, [](Player& p) { p.runFrame(); }},
        {"after the final result: result", finished, [](Player& p) { static_cast<void>(p.result()); }},
        {"moved from: final result in bands", movedFrom, takeBands},
        {"after the final result: final result in bands", finished, takeBands},
        {"after a final result given up: frame", givenUp, [](Player& p) { p.runFrame(); }},
    };
    for (const Misuse& misuse : misuses) {
        // Each row needs its own player, because one left moved from or finished would make the
        // later rows throw for the wrong reason.
        Player player;
        // Calling an empty std::function would throw an exception of its own.
        if (misuse.before) misuse.before(player);
        EXPECT_THROW(misuse.call(player), Error) << misuse.what;
    }
}

TEST(Player, TheFinalResultIsTheLastResultThroughPassesThatReadEachOther) {
    Player player;
    const PackageId blur = player.load("zv_image_effect_gaussBlur");
    const PackageId tone = player.load("combination-all");
    player.send(events::Set{"Internal_Intensity", 0.3}, blur);
    player.send(events::Set{"brightness", 0.7}, tone);
    const Picture input = colourfulPicture({64, 48});
    player.setInput(input);
    player.settle();
    // The last result has to be taken first, since finalResult leaves no player to ask.
    const Picture last = player.result();
    // Makes sure that the blur and the tone changed the input clearly, so that handing the input
    // back could not pass.
    EXPECT_FALSE(matches(last, input, 8));
    EXPECT_TRUE(matches(player.finalResult(), last, 0));
}

TEST(Player, TheFinalResultInBandsJoinsToTheLastResultTopFirst) {
    // Over a quarter of a mebibyte, so that it comes in more than one band.
    constexpr Size size{300, 500};
    // A final result uses its player up, so each comparison needs a new one prepared in the same
    // way.
    const auto tone = [&] {
        auto player = std::make_unique<Player>();
        player->load("combination-all");
        player->send(events::Set{"brightness", 0.7});
        player->setInput(colourfulPicture(size));
        player->settle();
        return player;
    };
    const Picture last = tone()->result();

    // Once as the last result was drawn, and once drawn only as it is taken, a stripe at a time.
    for (const bool shown : {true, false}) {
        const auto player = tone();
        if (shown) static_cast<void>(player->result());
        // The height starts at 0 and counts the rows received so far, which makes it the row where
        // the next band must begin.
        Picture joined{size.width, 0, {}};
        int bands = 0;
        player->finalResult([&](const PictureBand& band) {
            ++bands;
            // Each band has to start where the last one ended, which rules out gaps, overlaps and
            // a wrong order.
            EXPECT_EQ(band.firstRow, joined.height);
            EXPECT_EQ(band.pictureHeight, size.height);
            EXPECT_EQ(band.rows.width, size.width);
            // The rows are packed with 4 bytes for each pixel and no padding, so bands can be
            // joined by appending.
            EXPECT_EQ(band.rows.rgba.size(), std::size_t(band.rows.width * band.rows.height * 4));
            // This must follow the check of firstRow, which compares with the height before this
            // band.
            joined.height += band.rows.height;
            joined.rgba.insert(joined.rgba.end(), band.rows.rgba.begin(), band.rows.rgba.end());
        });
        EXPECT_GT(bands, 1);
        EXPECT_TRUE(matches(joined, last, 0)) << shown;
    }
}

TEST(Player, AMovedFromPlayerWorksAgainOnceGivenANewOne) {
    Player player;
    Player taker(std::move(player));
    // The assignment gives the emptied player new insides, while the taker keeps the old ones
    // until the test ends.
    player = Player();
    player.load("combination-all");
    player.send(events::Set{"brightness", 0.7});
    player.setInput(colourfulPicture({32, 32}));
    player.settle();
    EXPECT_TRUE(matches(player.result(), brightened(0.7), 0));
}

// Linux lists one directory for each thread of the process here. The iterator is used up by
// counting, so each call opens a new one.
std::size_t threadCount() {
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return std::size_t(std::distance(begin(tasks), end(tasks)));
}

TEST(Player, TheLastPlayerToGoStopsTheDriversThreads) {
    // The driver's threads serve the whole process, so the numbers hold only if no other player is
    // alive during this test.
    const std::size_t before = threadCount();
    std::vector<Picture> drawn;
    for (int round = 0; round < 2; ++round) {
        {
            Player first;
            Player second;
            // Preparing is enough to start the threads, without a package or a picture.
            first.prepare();
            second.prepare();
            ASSERT_GT(threadCount(), before);
        }
        // Both players ended with the block above, so the count must be back where it started.
        EXPECT_EQ(threadCount(), before) << "round " << round;
        // This player is born and gone inside the call, so the threads start and stop once more in
        // each round.
        drawn.push_back(brightened(0.7));
        EXPECT_EQ(threadCount(), before) << "round " << round;
    }
    EXPECT_TRUE(matches(drawn[1], drawn[0], 0)) << "a display that was ended starts again";
}

TEST(Player, StateNamesEachOwnerAndFlattensItsValues) {
    Rig rig("hsl", Size{6, 4});
    rig.player.load("localMask");
    rig.play(R"({"set": ["Hue", 1]}, {"points": ["localMask", [{"x": 0.3, "y": 0.6}]]})");
    // JSON has no number for NaN, so it is expected as the string "nan".
    rig.material("SeekModeScript").set("fault", std::numeric_limits<double>::quiet_NaN());
    // The shift of 5 is expected at index 3, so the state lists a matrix row by row: 1, 0, 0, 5
    // and so on, though glm stores columns.
    rig.material("SeekModeScript").set("matrix", glm::translate(glm::mat4(1), {5, 0, 0}));
    rig.host().frameBundle().writeInteger("cv248id_0", 7);
    // A refresh without an argument appears as null in the list, and one with 2 as the number.
    rig.host().requestInnerLoopRefresh();
    rig.host().requestInnerLoopRefresh(2);
    rig.host().log(LogLevel::Info, "hello");

    using nlohmann::json;
    const json state = json::parse(rig.player.state());
    const json& entity = state.at("hsl").at("entity HSL/SeekModeScript");
    EXPECT_EQ(entity.at("@visible"), true);
    EXPECT_EQ(entity.at("@target"), json({6, 4}));
    // A hue of 1 reaches the shader as 15 in the first of three components.
    EXPECT_EQ(entity.at("hsl_param_0"), json({15, 0, 0}));
    EXPECT_EQ(entity.at("fault"), "nan");
    EXPECT_EQ(entity.at("matrix").at(3), 5);
    EXPECT_EQ(state.at("localMask").at("feature localMask").at("shader/point1"), json({0.3, 0.6}));
    EXPECT_EQ(state.at("@host"),
              json::parse(R"({"bundle": {"cv248id_0": 7}, "refreshes": [null, 2], "log": ["hello"]})"));
}

}  // namespace
}  // namespace zelvo::test
