/*
 * Declares the command line with CLI11, runs the chosen subcommand and turns the outcome into an
 * exit status. The parser writes straight into the command structs and the console, which
 * therefore have to outlive the parse. Failures end in runCommandLine: a wrong command line gives
 * 2 and failed work gives 1, each with one line on the error stream.
 */
#include <algorithm>
#include <ostream>

#include <CLI/CLI.hpp>

#include "cli/commands.h"

namespace zelvo::cli {
namespace {

enum ExitStatus { done = 0, workFailed = 1, wrongCommandLine = 2 };

// Control characters, line breaks among them, become spaces, so the message stays on one line. The
// comparison is unsigned because bytes of UTF-8 above 127 could be negative as plain char and
// would be replaced too.
int fail(const Console& console, ExitStatus status, std::string reason) {
    // Names come from outside and may hold anything.
    std::ranges::replace_if(
        reason, [](unsigned char c) { return c < ' '; }, ' ');
    console.err << "zelvo: " << reason << '\n';
    return status;
}

void addQuality(CLI::App& command, int& quality) {
    command.add_option("--quality", quality, "JPEG quality")->check(CLI::Range(1, 100))->capture_default_str();
}

}  // namespace

void Console::warn(const std::vector<std::string>& warnings) const {
    for (const std::string& warning : warnings) err << "zelvo: warning: " << warning << '\n';
}

Settings Console::withOptions(Settings settings) const {
    settings.faceModel = faceModel;
    if (verbose) {
        // Captures the stream and not the Console, so the settings may outlive this object but not
        // the stream.
        settings.log = [&stream = err](LogLevel /*level*/, std::string_view tag, std::string_view text) {
            stream << tag << ": " << text << '\n';
        };
    }
    return settings;
}

const PackageInfo& packageOnCommandLine(std::string_view name) {
    try {
        return packageNamed(name);
    } catch (const Error& error) {
        // Changes the type of the error, so that an unknown package ends with status 2 and not 1.
        throw UsageError(error.what());
    }
}

int runCommandLine(std::vector<std::string> arguments, Console console) {
    CLI::App app("Runs Zelvo effect packages on pictures.", "zelvo");
    app.require_subcommand(1);
    // Lets the options of the whole program, such as --verbose, stand after the subcommand as
    // well. Subcommands inherit this when they are added, so it has to come first.
    app.fallthrough();
    app.add_flag("--verbose", console.verbose, "Print what the packages log");
    app.add_option("--face-model", console.faceModel, "dlib's 68-point landmark model")->capture_default_str();

    ListCommand list;
    CLI::App& listing = *app.add_subcommand("list", "Show all packages, or the controls of one");
    listing.add_option("PACKAGE", list.package);
    listing.add_flag("--json", list.json, "Print JSON");

    ApplyCommand apply;
    CLI::App& applying = *app.add_subcommand("apply", "Run packages on a picture");
    applying.add_option("INPUT", apply.input, "A JPEG or PNG file")->required();
    // Takes packages and their assignments as one flat list, which parseRequests later splits up.
    applying.add_option("PACKAGE", apply.words, "Packages in order, each followed by its TAG=VALUE words")->required();
    applying.add_option("-o,--output", apply.output, "The .jpg or .png file to write")->required();
    applying.add_option("--analysis", apply.analysis, "A JSON file with faces, masks and the like");
    addQuality(applying, apply.quality);

    PlayCommand play;
    CLI::App& playing = *app.add_subcommand("play", "Replay what an app would do");
    playing.add_option("SCENARIO", play.scenario, "A JSON file")->required();
    addQuality(playing, play.quality);

    try {
        std::ranges::reverse(arguments);  // As the parser wants them.
        app.parse(arguments);
        // An App converts to true if it was parsed, and exactly one subcommand is required, so one
        // of these three runs.
        if (listing) run(list, console);
        if (applying) run(apply, console);
        if (playing) run(play, console);
        return done;
    } catch (const CLI::Success& help) {
        // Success is itself a ParseError, so its handler has to come first. A request for help
        // ends here.
        return app.exit(help, console.out, console.err);
    } catch (const CLI::ParseError& error) {
        return fail(console, wrongCommandLine, std::string(error.what()) + "; see zelvo --help");
    } catch (const UsageError& error) {
        return fail(console, wrongCommandLine, error.what());
    } catch (const std::bad_alloc&) {
        return fail(console, workFailed, "out of memory: use a smaller picture");
    } catch (const std::exception& error) {
        return fail(console, workFailed, error.what());
    }
}

}  // namespace zelvo::cli
