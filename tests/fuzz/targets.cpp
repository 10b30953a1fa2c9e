/*
 * Turns raw bytes into calls on the decoder, the parsers and the player, one target for each way
 * in. Readers let an Error pass as a refusal, while players run frames on whatever was accepted
 * and then demand a finite state. Targets made by linesTo keep one player for all lines of an
 * input, so later lines meet the state that earlier ones left. fuzzTargets() gives them out by
 * name.
 */
#include "fuzz/targets.h"

#include <sstream>

#include "composition/manager.h"
#include "composition_effects/color_adjust_bundle.h"
#include "composition_effects/layer.h"
#include "player/declarations.h"
#include "player/session.h"
#include "support/scratch_folder.h"
#include "trials/pictures.h"
#include "trials/storm.h"
#include "trials/trial_run.h"
#include "zelvo/error.h"

namespace zelvo::test {
namespace {

using Bytes = std::span<const std::uint8_t>;

std::string textOf(Bytes bytes) {
    return {bytes.begin(), bytes.end()};
}

// Only an Error with a message counts as a refusal. One with an empty message is thrown on, and
// other exception types are not caught at all.
template <class Read>
void refusingIsFine(Read read) {
    try {
        read();
    } catch (const Error& error) {
        if (*error.what() == '\0') throw;
    }
}

void readPicture(Bytes bytes) {
    refusingIsFine([&] { cli::decodePicture(bytes); });
}

/// Reads it only, since playing it would write wherever it says.
void readScenario(Bytes bytes) {
    // Shared by all inputs of the process, so the picture that a scenario may name is written just
    // once.
    static const ScratchFolder folder;
    if (folder.fileCount() == 0) cli::writePicture(folder / "in.png", {colourfulPicture({4, 4})});
    refusingIsFine([&] { cli::parseScenario(textOf(bytes), folder / ""); });
}

void playEvents(Bytes bytes) {
    // The first byte picks the package, modulo their number, and the rest drives the storm. Empty
    // input has no first byte to read.
    if (!bytes.empty()) playStorm(allPackages()[bytes.front() % allPackages().size()], bytes.subspan(1), false);
}

void playComposition(Bytes bytes) {
    std::optional<TessoExportData> record;
    refusingIsFine([&] { record = readExportData(textOf(bytes)); });
    if (!record) return;
    // The same record is played in both forms, each with a fresh player.
    for (const RuntimeForm form : {RuntimeForm::Older, RuntimeForm::Newer}) {
        const auto build = [&](SceneBuilder& scene) {
            SceneEntity& root = addComposition(scene, std::make_unique<TessoManager>(*record, form));
            const TexturePtr between = scene.renderTexture();
            // The adjustment goes from the input into between, and the layer takes it from there
            // to the output. Both hang below the composition's root.
            addColorAdjustBundle(scene, {"colour", scene.input(), between, &root});
            addLayer(scene, {"TessoLayer", between, scene.output(), &root}).baseTex = scene.input();
        };
        Player player;
        sessionOf(player).goWithoutGraphics();
        sessionOf(player).load({.name = "fuzzed", .features = {sceneFeature("Composition/", build)}});
        player.setInput(flatPicture({8, 6}, Pixel(128)));
        player.send(events::Intensity{"grey", 0.7});
        for (const double seconds : {0.0, 0.6, 1.7, 3.4}) player.runFrame(seconds);
        requireFiniteState(player);
    }
}

/// Gives the package each line of the text by way of `send`, with a frame after each.
FuzzTarget linesTo(std::string package, std::function<void(Player&, const std::string& line)> send) {
    // Package and sender are moved into the closure, which outlives this call. The run is made
    // anew for each input, so nothing carries over from one to the next.
    return [package = std::move(package), send = std::move(send)](Bytes bytes) {
        TrialRun run(declarationOf(package), {flatPicture({64, 48}, Pixel(128)), portrait().analysis}, {}, false);
        std::istringstream lines(textOf(bytes));
        for (std::string line; std::getline(lines, line);) {
            send(run.player, line);
            run.player.runFrame();
        }
        requireFiniteState(run.player);
    };
}

/// A line is the end of a message's key, a space and its body.
void sendLiquify(Player& player, const std::string& line) {
    // Without a space find() gives npos, and substr(npos) would throw. Capped at the length, the
    // whole line becomes the key and the body is empty. Otherwise the body keeps its leading
    // space: "ab {}" gives "ab" and " {}".
    const std::size_t space = std::min(line.find(' '), line.size());
    player.send(events::Message{"effect_manual_liquefy_" + line.substr(0, space), line.substr(space)});
}

void sendCurves(Player& player, const std::string& line) {
    player.send(events::CacheText{"ZVCurveJsonValue", line});
}

/// A line is the text, and its parameters too.
void sendText(Player& player, const std::string& line) {
    // Only the first 12 bytes become the text, which may cut a multi-byte character in two.
    player.send(events::UserText{"text", line.substr(0, 12)});
    player.send(events::Property{"anim_params", line});
}

/// A line is a selective-adjustment description.
void sendSelective(Player& player, const std::string& line) {
    player.send(events::UserText{"selective_adjust_json", line});
    player.send(events::Set{"selective_adjust", 1});
}

}  // namespace

const std::map<std::string, FuzzTarget>& fuzzTargets() {
    // Built at the first call and constant from then on, so a caller may hold on to a reference.
    static const std::map<std::string, FuzzTarget> targets{
        {"picture", readPicture},
        {"scenario", readScenario},
        {"events", playEvents},
        {"text", linesTo("curve_text_new", sendText)},
        {"composition", playComposition},
        {"liquify", linesTo("liquefy", sendLiquify)},
        {"curves", linesTo("color_curve", sendCurves)},
        {"selective", linesTo("localadjust", sendSelective)},
    };
    return targets;
}

}  // namespace zelvo::test
