#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/picture_file.h"
#include "zelvo/catalogue.h"
#include "zelvo/error.h"
#include "zelvo/settings.h"

namespace zelvo::cli {

/// The command line is wrong, as opposed to the work having failed.
class UsageError : public Error {
public:
    using Error::Error;
};

struct Console {
    std::ostream& out;
    std::ostream& err;
    /// Whether `err` is a terminal, on which long work may show its progress.
    bool interactive = false;
    bool verbose = false;
    std::string faceModel = Settings().faceModel;

    /// The settings with the face model, and with the packages' log going to `err` if verbose.
    [[nodiscard]] Settings withOptions(Settings settings) const;
    void warn(const std::vector<std::string>& warnings) const;
};

struct ListCommand {
    std::string package;
    bool json = false;
};

struct ApplyCommand {
    std::string input;
    std::string output;
    std::string analysis;
    int quality = defaultJpegQuality;
    /// Packages, each followed by its TAG=VALUE words.
    std::vector<std::string> words;
};

struct PlayCommand {
    std::string scenario;
    int quality = defaultJpegQuality;
};

/// Throws UsageError for an unknown name.
const PackageInfo& packageOnCommandLine(std::string_view name);

void run(const ListCommand& command, const Console& console);
void run(const ApplyCommand& command, const Console& console);
void run(const PlayCommand& command, const Console& console);

/// The whole runner: returns the exit status. `arguments` leaves out the program's name.
int runCommandLine(std::vector<std::string> arguments, Console console);

}  // namespace zelvo::cli
