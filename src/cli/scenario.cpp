/*
 * Turns JSON into steps that are ready to play, so that most mistakes show before any work is
 * done. The key found in a step object picks a row of the `stepKinds` table, whose options limit
 * the other keys and whose function builds the action. File names are taken relative to the given
 * folder, and errors name the step by its number. For a whole scenario, `checkOrder` then looks
 * for what a single step cannot show.
 */
#include "cli/scenario.h"

#include <algorithm>
#include <limits>
#include <map>

#include "cli/analysis_file.h"
#include "cli/json_field.h"
#include "zelvo/zelvo.h"

namespace zelvo::cli {
namespace {

constexpr int maxFramesPerStep = 1'000'000;
constexpr int maxFrameSeconds = 1'000'000;

using Action = decltype(Step::action);

/// One step of the file: the whole object, and the value under the key that says what it does.
struct StepField {
    const JsonField& whole;
    const JsonField& value;
    const Path& folder;

    // For values such as ["name", 0.5]: another length is refused first, so both indexes exist,
    // and the first item must be a text.
    [[nodiscard]] std::pair<std::string, JsonField> pair(std::string_view shape) const {
        const auto items = value.items(2, shape);
        return {items[0].text(), items[1]};
    }

    [[nodiscard]] Action send(events::Any event) const {
        // Without "to" the name is empty, which `Playback` takes as a send without a package id
        // and `checkOrder` skips.
        const auto to = whole.find("to");
        return step::Send{std::move(event), to ? to->text() : ""};
    }
};

Path existingFile(const JsonField& field, const Path& folder) {
    // An absolute name replaces the folder, as the path operator does.
    Path path = folder / field.text();
    std::error_code ignored;
    // With the error code, a path that cannot be looked up counts as missing and gets the same
    // refusal, instead of a filesystem exception without a place.
    if (!std::filesystem::exists(path, ignored)) field.refuse("there is no file " + path.string());
    return path;
}

Action parseSet(const StepField& step) {
    const auto [tag, value] = step.pair("[tag, value]");
    events::Set set{tag, value.number()};
    // Without "kind" the event keeps its default channel.
    if (const auto kind = step.whole.find("kind")) {
        const std::string name = kind->text();
        if (name != "composer" && name != "application") kind->refuse(R"(give "composer" or "application")");
        set.channel = name == "composer" ? events::Channel::Composer : events::Channel::Application;
    }
    return step.send(set);
}

Action parseIntensity(const StepField& step) {
    const auto [key, value] = step.pair("[key, number or list]");
    if (value.raw().is_array()) return step.send(events::Intensity{key, value.numbers()});
    return step.send(events::Intensity{key, value.number()});
}

template <class Event>
Action parseKeyAndText(const StepField& step) {
    const auto [key, text] = step.pair("[key, text]");
    // The text may also be written as plain JSON: the object {"a": 1} is sent as the text {"a":1}.
    return step.send(Event{key, text.textOrJson()});
}

Action parseTouch(const StepField& step) {
    const auto items = step.value.items(3, "[code, x, y]");
    const int code = items[0].integer();
    // Code 1 lies within the range but is refused on its own. The test has to come before the cast
    // to the enum.
    if (code < 0 || code == 1 || code > 4) items[0].refuse("give 0 (begin), 4 (move), 2 (end) or 3 (cancel)");
    return step.send(events::Touch{static_cast<events::TouchCode>(code), {items[1].real(), items[2].real()}});
}

Action parseTexture(const StepField& step) {
    const auto [key, file] = step.pair("[key, file]");
    // The picture is decoded while parsing, so a damaged file fails before the first frame; its
    // colour profile is not kept.
    return step.send(events::UserTexture{key, readPicture(existingFile(file, step.folder)).picture});
}

Action parsePoints(const StepField& step) {
    const auto [tag, list] = step.pair("[tag, list of points]");
    events::EditPoints edit{tag};
    for (const JsonField& item : list.items()) {
        item.allowOnly({"x", "y", "size", "intensity", "mask"});
        events::EditPoint point{{item.require("x").real(), item.require("y").real()}};
        // Each key left out leaves the point's default in place.
        if (const auto size = item.find("size")) point.size = size->real();
        if (const auto intensity = item.find("intensity")) point.intensity = intensity->real();
        // Accepts a switch as well as a number: true becomes 1 and false 0.
        if (const auto mask = item.find("mask"))
            point.mask = mask->raw().is_boolean() ? float(mask->flag()) : mask->real();
        edit.points.push_back(point);
    }
    return step.send(edit);
}

Action parseProperty(const StepField& step) {
    const auto [name, value] = step.pair("[name, value]");
    return step.send(events::Property{name, value.datum()});
}

Action parseFrames(const StepField& step) {
    // A count of 0 is accepted, but `checkOrder` does not take it as a drawn frame.
    step::Frames frames{int(step.value.integer(0, maxFramesPerStep)), Player::frameSeconds};
    if (const auto seconds = step.whole.find("seconds")) {
        frames.seconds = seconds->number();
        if (frames.seconds < 0 || frames.seconds > maxFrameSeconds) {
            seconds->refuse("give 0 to " + std::to_string(maxFrameSeconds));
        }
    }
    return frames;
}

Action parseSettle(const StepField& step) {
    // A value of false is refused, since the step has nothing else to do.
    if (!step.value.flag()) step.value.refuse("give true");
    return step::Settle{};
}

Action parseSave(const StepField& step) {
    const Path file = step.folder / step.value.text();
    // `writePicture` makes the same demand, but only once the frames before it have been computed.
    if (!formatOf(file)) step.value.refuse("name the file .jpg or .png");
    return step::Save{file};
}

struct StepKind {
    std::string key;
    std::vector<std::string> options;
    Action (*parse)(const StepField&);
};

// The rows are tried in this order and the first whose key is present wins. A new option name must
// also be added to `known` in `parseAction`, or an object without any step key would have it
// refused as unknown.
const std::vector<StepKind>& stepKinds() {
    static const std::vector<StepKind> kinds{
        {"set", {"to", "kind"}, parseSet},
        {"intensity", {"to"}, parseIntensity},
        {"message", {"to"}, parseKeyAndText<events::Message>},
        {"exclusive", {"to"}, [](const StepField& step) { return step.send(events::Exclusive{step.value.flag()}); }},
        {"touch", {"to"}, parseTouch},
        {"text", {"to"}, parseKeyAndText<events::UserText>},
        {"texture", {"to"}, parseTexture},
        {"cache", {"to"}, parseKeyAndText<events::CacheText>},
        {"points", {"to"}, parsePoints},
        {"property", {"to"}, parseProperty},
        {"record", {"to"}, [](const StepField& step) { return step.send(events::RecordVideo{step.value.integer()}); }},
        {"input", {}, [](const StepField& step) { return Action(step::Input{existingFile(step.value, step.folder)}); }},
        {"analysis", {}, [](const StepField& step) { return Action(parseAnalysis(step.value, step.folder)); }},
        {"frames", {"seconds"}, parseFrames},
        {"settle", {}, parseSettle},
        {"save", {}, parseSave},
        {"state", {}, [](const StepField& step) { return Action(step::State{step.folder / step.value.text()}); }},
    };
    return kinds;
}

Action parseAction(const JsonField& field, const Path& folder) {
    std::vector<std::string> known{"to", "kind", "seconds"};
    for (const StepKind& kind : stepKinds()) {
        if (const auto value = field.find(kind.key)) {
            // Each other key must be an option of this kind. {"frames": 5, "to": "x"} is refused
            // because of "to", and so is an object with two step keys, such as "set" and "frames",
            // because of the second.
            for (const auto& [key, member] : field.members()) {
                if (key != kind.key && std::ranges::count(kind.options, key) == 0) {
                    field.refuse("\"" + key + "\" does not go with \"" + kind.key +
                                 "\": remove it or give it its own step");
                }
            }
            return kind.parse({field, *value, folder});
        }
        known.push_back(kind.key);
    }
    // Reached only when no step key was found, so `known` is complete by now. A typing error such
    // as "fraems" is refused here with a suggestion; what is left, such as {} or {"to": "x"}, is
    // refused below.
    field.allowOnly(known);
    field.refuse(R"(say what to do, such as "set" or "frames")");
}

std::vector<Step> parseStepList(const JsonField& list, const Path& folder) {
    std::vector<Step> steps;
    for (const JsonField& item : list.items()) {
        // The number counts from 1 and replaces the place inside the list, so the second item and
        // everything in it is reported under "step 2".
        const JsonField field(item.raw(), "step " + std::to_string(steps.size() + 1));
        steps.push_back({field.place(), parseAction(field, folder)});
    }
    return steps;
}

Settings parseHost(const JsonField& field) {
    field.allowOnly({"textureUnits", "maleMakeup", "editor", "seed"});
    Settings settings;
    if (const auto units = field.find("textureUnits")) settings.textureUnits = int(units->integer(0, 1024));
    if (const auto male = field.find("maleMakeup")) settings.maleMakeup = male->flag();
    if (const auto editor = field.find("editor")) settings.editor = editor->flag();
    if (const auto seed = field.find("seed")) {
        // The range is checked on 64 bits, so the largest seed, 4294967295, passes before the
        // cast.
        settings.seed = std::uint32_t(seed->integer(0, std::numeric_limits<std::uint32_t>::max()));
    }
    return settings;
}

/// What only shows when the steps are read together.
void checkOrder(const Scenario& scenario) {
    bool drawn = false;
    for (const auto& [place, action] : scenario.steps) {
        const auto* send = std::get_if<step::Send>(&action);
        // `Playback` passes over a name that it has not loaded, so a wrong one has to be caught
        // here. Names must match exactly.
        if (send != nullptr && !send->to.empty() && std::ranges::count(scenario.packages, send->to) == 0) {
            throw Error(place + ": \"to\" names " + send->to + ": give one of the scenario's \"packages\"");
        }
        const auto* frames = std::get_if<step::Frames>(&action);
        // Stays true from the first settle or the first frames step with a count above 0, so
        // "frames": 0 followed by a save is still refused.
        drawn |= std::holds_alternative<step::Settle>(action) || (frames != nullptr && frames->count > 0);
        if (std::holds_alternative<step::Save>(action) && !drawn) {
            throw Error(place + R"(: there is no frame to save yet: put "frames" or "settle" before it)");
        }
    }
}

}  // namespace

Scenario parseScenario(const std::string& text, const Path& folder) {
    // Kept in a variable because the fields made below point into it; the scenario holds values of
    // its own.
    const nlohmann::json json = parseJson(text);
    const JsonField field(json, "");
    field.allowOnly({"packages", "input", "host", "analysis", "steps"});

    Scenario scenario;
    for (const JsonField& name : field.require("packages").items()) {
        scenario.packages.push_back(packageNamed(name.text()).name);
    }
    scenario.input = existingFile(field.require("input"), folder);
    if (const auto host = field.find("host")) scenario.settings = parseHost(*host);
    if (const auto analysis = field.find("analysis")) scenario.analysis = parseAnalysis(*analysis, folder);
    scenario.steps = parseStepList(field.require("steps"), folder);
    checkOrder(scenario);
    return scenario;
}

std::vector<Step> parseSteps(const std::string& text, const Path& folder) {
    // The brackets make a list of steps that are only separated by commas. The parsed document is
    // a temporary that lives until the call returns, which is as long as the fields need it.
    // `checkOrder` does not run here, so an unknown "to" or a save before any frame is not refused
    // at this point.
    return parseStepList({parseJson("[" + text + "]"), ""}, folder);
}

}  // namespace zelvo::cli
