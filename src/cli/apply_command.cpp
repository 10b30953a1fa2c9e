/*
 * Runs packages on one picture and writes the result as JPEG or PNG. The words become requests
 * first, one for each package with the events that its TAG=VALUE words stand for, so a wrong word
 * fails before the input is decoded. Then retouch loads the packages while the input decodes on
 * another thread, sends the events and returns the player. The last frame is taken from that
 * player as the output is written.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <future>
#include <limits>

#include "cli/analysis_file.h"
#include "cli/commands.h"
#include "cli/jpeg_stream.h"
#include "zelvo/zelvo.h"

namespace zelvo::cli {
namespace {

struct Request {
    // Not owned: it points to what packageOnCommandLine returned by reference.
    const PackageInfo* package;
    std::vector<events::Any> events;
};

double parseValue(const std::string& tag, std::string_view text) {
    // std::from_chars takes no leading plus, so "+0.5" is passed on as "0.5".
    const std::string_view digits = text.starts_with('+') ? text.substr(1) : text;
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    const bool whole = error == std::errc() && end == digits.data() + digits.size();
    // The negated comparison also catches NaN, for which every comparison is false. "0.5x" fails
    // because the parse stops before the x, and "1e39" because it fits a double but not a float.
    if (!whole || !(std::abs(value) <= std::numeric_limits<float>::max())) {
        throw UsageError(tag + "=" + std::string(text) + ": give a finite number, such as " + tag + "=0.5");
    }
    return value;
}

events::Any parseUserInput(const UserInput& input, const std::string& text) {
    // A leading @ names a file, so a text that itself begins with @ must come from one.
    const bool isFile = text.starts_with('@');
    if (input.kind == UserInput::Kind::Texture) {
        if (!isFile) throw UsageError(input.key + " is a picture: give it as " + input.key + "=@FILE");
        return events::UserTexture{input.key, readPicture(text.substr(1)).picture};
    }
    std::string content = isFile ? readTextFile(text.substr(1)) : text;
    if (input.kind == UserInput::Kind::CacheText) return events::CacheText{input.key, std::move(content)};
    return events::UserText{input.key, std::move(content)};
}

// Controls are searched before inputs, so a control wins if both have the name. The names passed
// on the way are gathered for the suggestion, and the list is complete only when nothing has
// matched.
std::vector<events::Any> parseAssignment(const PackageInfo& package, const std::string& name, const std::string& text) {
    std::vector<std::string> known;
    for (const Control& control : package.controls) {
        if (control.tag == name) return {events::Set{name, parseValue(name, text)}};
        known.push_back(control.tag);
    }
    for (const UserInput& input : package.inputs) {
        known.push_back(input.key);
        if (input.key != name) continue;
        if (input.announcedBy.empty()) return {parseUserInput(input, text)};
        // The content goes first, so that it has been sent by the time the tag that announces it
        // is set.
        return {parseUserInput(input, text), events::Set{input.announcedBy, 1}};
    }
    const std::string advice = known.empty() ? "it has no controls" : "did you mean " + nearestName(name, known) + "?";
    throw UsageError("package " + package.name + " has no tag \"" + name + "\": " + advice);
}

std::vector<Request> parseRequests(const std::vector<std::string>& words) {
    std::vector<Request> requests;
    for (const std::string& word : words) {
        // Only the first equals sign splits, so "title=a=b" gives the name "title" and the text
        // "a=b". A word without one opens a new request, even for a package that was named before.
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos) {
            requests.push_back({&packageOnCommandLine(word)});
        } else if (requests.empty()) {
            throw UsageError(word + " comes before any package: name its package first");
        } else {
            Request& request = requests.back();
            std::ranges::move(parseAssignment(*request.package, word.substr(0, equals), word.substr(equals + 1)),
                              std::back_inserter(request.events));
        }
    }
    return requests;
}

struct Retouched {
    Player player;
    std::vector<std::uint8_t> iccProfile;
    std::vector<std::string> warnings;
};

/// Leaves the last frame to be drawn while it is taken: see Player::finalResult.
Retouched retouch(const ApplyCommand& command, std::vector<Request> requests, const Console& console) {
    // If anything below throws, the future's destructor still waits for the decoding to end. A
    // failure of the decoding itself is thrown by get().
    auto decoding = std::async(std::launch::async, readPicture, command.input);
    Player player(console.withOptions({}));
    if (!command.analysis.empty()) player.setAnalysis(readAnalysis(command.analysis));
    std::vector<PackageId> ids;
    ids.reserve(requests.size());
    // Keeps ids[i] matched to requests[i], which the sending below relies on.
    for (const Request& request : requests) ids.push_back(player.load(request.package->name));
    player.prepare();

    PictureFile file = decoding.get();
    player.setInput(std::move(file.picture));
    player.settle();
    for (std::size_t i = 0; i < requests.size(); ++i) {
        for (events::Any& event : requests[i].events) player.send(std::move(event), ids[i]);
    }
    player.settle();
    // Taken before the return moves the player away.
    std::vector<std::string> warnings = player.warnings();
    return {std::move(player), std::move(file.iccProfile), std::move(warnings)};
}

}  // namespace

void run(const ApplyCommand& command, const Console& console) {
    // Checked before any other work, so that a wrong file name costs no decoding.
    const std::optional<PictureFormat> format = formatOf(command.output);
    if (!format) throw UsageError("cannot write " + command.output + ": name it .jpg or .png");
    Retouched done = retouch(command, parseRequests(command.words), console);
    if (format == PictureFormat::Jpeg) {
        JpegStream stream(command.output, std::move(done.iccProfile), command.quality);
        done.player.finalResult([&](PictureBand band) { stream.add(std::move(band)); });
        stream.finish();
    } else {
        // Whether a PNG needs alpha is known only once every row is.
        writePicture(command.output, {done.player.finalResult(), std::move(done.iccProfile)}, command.quality);
    }
    // Comes after the output is finished, so a run that fails prints no warnings from here.
    console.warn(done.warnings);
}

}  // namespace zelvo::cli
