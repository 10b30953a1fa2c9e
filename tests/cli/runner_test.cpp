/*
 * Drives the command line from end to end through cli::runCommandLine, with files in a scratch
 * folder and both output streams caught in strings. Each test hands over a list of arguments or a
 * script of JSON steps, then checks the exit status, the messages and the files written, in places
 * against the pixels of a Rig. The streams are emptied before each run, so a check on them must
 * come before the next run.
 */
#include <sstream>

#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "support/rig.h"
#include "support/scratch_folder.h"

namespace zelvo::test {
namespace {

using nlohmann::json;
using testing::HasSubstr;

class Runner : public testing::Test {
protected:
    // The body runs after the members are built, so folder, input and in are ready here although
    // they are declared further down.
    Runner() { cli::writePicture(in, {input}); }

    int run(std::vector<std::string> arguments) {
        out.str("");
        err.str("");
        return cli::runCommandLine(std::move(arguments), {out, err});
    }

    // The steps are spliced in as raw text, so that a test can pass broken JSON as easily as valid
    // steps. The head replaces the default packages as a whole and may bring other keys.
    int play(const std::string& steps, const std::string& head = R"("packages": ["hsl", "camera_origin"])") {
        cli::writeTextFile(folder / "s.json", "{" + head + R"(, "input": "in.png", "steps": [)" + steps + "]}");
        return run({"play", folder / "s.json"});
    }

    // Asks for exactly one line break, so a message that is repeated or spread over lines fails as
    // well as a missing one.
    void expectOneLineNaming(const std::string& what) {
        EXPECT_THAT(err.str(), HasSubstr(what));
        EXPECT_EQ(std::ranges::count(err.str(), '\n'), 1) << err.str();
    }

    ScratchFolder folder;
    const Picture input = colourfulPicture({24, 16});
    const std::string in = folder / "in.png";
    const std::string result = folder / "out.png";
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(Runner, ListsPackagesAndControls) {
    EXPECT_EQ(run({"list"}), 0);
    EXPECT_THAT(out.str(), HasSubstr("combination-all"));
    EXPECT_EQ(run({"list", "hsl", "--json"}), 0);
    const json controls = json::parse(out.str()).at(0).at("controls");
    // at throws on an absent key, so the key must be there and hold null.
    EXPECT_EQ(controls.at(0).at("neutral"), nullptr);
    EXPECT_EQ(controls.at(1).at("tag"), "Hue");
    EXPECT_EQ(controls.at(1).at("neutral"), 0.5);
}

TEST_F(Runner, WarnsOnceWithoutAFaceAndFailsWithoutTheModel) {
    const std::string head = R"("packages": ["ZVMakeupLips", "hsl", "lips_none"], "analysis": {"faces": []})";
    EXPECT_EQ(play(R"({"frames": 2}, {"save": "a.png"}, {"save": "b.png"})", head), 0);
    // Two frames and two saves give a single warning, which names the two packages that need a
    // face and leaves out hsl.
    expectOneLineNaming("no face found, so ZVMakeupLips, lips_none can");

    cli::writePicture(in, {colourfulPicture({64, 64})});
    // The test writes no file at the model's path, so this run must end with status 1.
    EXPECT_EQ(run({"apply", in, "-o", result, "ZVMakeupLips", "--face-model", in + ".dat"}), 1);
    expectOneLineNaming("libdlib-data");
}

TEST_F(Runner, ApplySendsEachValueToThePackageBeforeIt) {
    // A value belongs to the package named before it: 0.1 goes to camera_exposure, and
    // camera_origin, which follows, gets none. A Rig with camera_exposure alone must give the same
    // pixels, at a tolerance of 0.
    ASSERT_EQ(run({"apply", in, "-o", result, "camera_exposure", "Internal_Filter=0.1", "camera_origin"}), 0)
        << err.str();
    EXPECT_EQ(err.str(), "");
    EXPECT_TRUE(matches(cli::readPicture(result).picture,
                        Rig("camera_exposure", input).set("Internal_Filter", 0.1).picture(), 0));

    cli::writeTextFile(folder / "curve", R"({"rPoints": [0, 0, 0.3, 0, 0.6, 0, 1, 0]})");
    // The @ makes the value the text of the file. The red curve in it is 0 at each of its points,
    // so no red may be left.
    ASSERT_EQ(run({"apply", in, "-o", result, "color_curve", "ZVCurveJsonValue=@" + (folder / "curve")}), 0);
    EXPECT_EQ(pixelAt(cli::readPicture(result).picture, 0, 8).r, 0);
}

TEST_F(Runner, ApplyRefusesWithOneLineAndLeavesTheOutputAlone) {
    cli::writeTextFile(folder / "text.jpg", "no picture");
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string named;
    };
    // Status 2 stands for a fault in the arguments, status 1 for a file that is missing, cannot be
    // written or has the wrong content.
    const std::vector<Case> cases{
        {{in, "-o", result, "hsk"}, 2, "did you mean hsl"},
        {{in, "-o", result, "hsl", "hue=1"}, 2, "did you mean Hue"},
        {{in, "-o", result, "hsl", "Hue=nan"}, 2, "Hue=nan"},
        {{in, "-o", result, "hsl", "Hue=1x"}, 2, "Hue=1x"},
        {{in, "-o", result, "Hue=1", "hsl"}, 2, "Hue=1"},
        {{in, "-o", result, "hsl", "--quality", "0"}, 2, "--quality"},
        {{in, "-o", folder / "out.gif", "hsl"}, 2, "out.gif"},
        {{in, "hsl"}, 2, "--output"},
        {{folder / "absent.png", "-o", result, "hsl"}, 1, "absent.png"},
        {{folder / "text.jpg", "-o", result, "hsl"}, 1, "text.jpg"},
        {{in, "-o", folder / "absent/out.png", "hsl"}, 1, "absent/out.png"},
        {{in, "-o", result, "hsl", "--analysis", folder / "text.jpg"}, 1, "text.jpg"},
    };
    // The old content shows in each round that a refused run has not touched the output.
    cli::writeTextFile(result, "old");
    // Binds to a copy, since cases is const and the command name is put in front of the arguments.
    for (auto [arguments, status, named] : cases) {
        arguments.insert(arguments.begin(), "apply");
        EXPECT_EQ(run(arguments), status) << named;
        expectOneLineNaming(named);
        EXPECT_EQ(cli::readTextFile(result), "old");
    }
}

TEST_F(Runner, PlaySavesTheLastFrameAndTheStateOfTheMoment) {
    // One frame is drawn before the values are set. So before.png still shows the input, while
    // state.json already holds a uniAlpha of 1; the new value reaches the picture with settle, in
    // time for after.png.
    ASSERT_EQ(play(R"({"frames": 1}, {"set": ["Hue", 1], "to": "camera_origin"}, {"set": ["Internal_Filter", 1]},
                      {"save": "before.png"}, {"state": "state.json"}, {"settle": true}, {"save": "after.png"})"),
              0)
        << err.str();
    EXPECT_TRUE(matches(cli::readPicture(folder / "before.png").picture, input, 0));
    EXPECT_FALSE(matches(cli::readPicture(folder / "after.png").picture, input));
    const json state = json::parse(cli::readTextFile(folder / "state.json"));
    EXPECT_EQ(state.at("camera_origin").at("entity Origin/SeekModeScript").at("uniAlpha"), 1);
    // Hue was addressed to camera_origin, so hsl keeps its 0.
    EXPECT_EQ(state.at("hsl").at("entity HSL/SeekModeScript").at("hsl_param_0").at(0), 0);
}

TEST_F(Runner, PlayChecksTheWholeFileBeforeItRunsAnything) {
    // 1e39 is valid JSON but more than a float can hold, and 1e12 is more than a 32-bit int can.
    // localMask is not among the packages of the default head.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"sett": ["Hue", 1]})", R"(step 3: unknown key "sett": did you mean "set")"},
        {R"({"set": ["Hue", "1"]})", "step 3"},
        {R"({"set": ["Hue", 1e39]})", "step 3"},
        {R"({"set": ["Hue", 1], "frames": 1})", "step 3"},
        {R"({"set": ["Hue", 1], "to": "localMask"})", "localMask"},
        {R"({"touch": [1, 0, 0]})", "step 3"},
        {R"({"frames": 1e12})", "step 3"},
        {R"({"input": "absent.png"})", "absent.png"},
        {R"({"save": "out.bmp"})", "step 3"},
        {R"({"analysis": {"faces": [{"id": 1}]}})", "box"},
        {R"({"frames": )", "not valid JSON"},
        {std::string(500, '['), "nested"},
    };
    for (const auto& [step, named] : cases) {
        // The tested step is the third, behind a frame and a save that are valid. A script checked
        // step by step while it runs would have written out.png by then.
        EXPECT_EQ(play(R"({"frames": 1}, {"save": "out.png"}, )" + step), 1) << step;
        expectOneLineNaming(named);
        EXPECT_FALSE(std::filesystem::exists(result)) << step;
    }
    // Here save is the first step, with no frame drawn that it could write.
    EXPECT_EQ(play(R"({"save": "out.png"})"), 1);
    expectOneLineNaming("step 1");
    EXPECT_EQ(play("", R"("packages": ["hls"])"), 1);
    expectOneLineNaming("hsl");
}

}  // namespace
}  // namespace zelvo::test
