#pragma once

#include <string>
#include <variant>
#include <vector>

#include "cli/picture_file.h"
#include "zelvo/player.h"

namespace zelvo::cli {

namespace step {

struct Send {
    events::Any event;
    /// A package's name; empty for all.
    std::string to;
};

struct Input {
    Path file;
};

struct Frames {
    int count;
    double seconds;
};

struct Settle {};

struct Save {
    Path file;
};

struct State {
    Path file;
};

}  // namespace step

struct Step {
    /// Such as "step 3", for error messages.
    std::string place;
    std::variant<step::Send, step::Input, Analysis, step::Frames, step::Settle, step::Save, step::State> action;
};

/// What an app would do, read from the format of docs/runner.md.
struct Scenario {
    std::vector<std::string> packages;
    Path input;
    Settings settings;
    Analysis analysis;
    std::vector<Step> steps;
};

// These check all that can be checked without running, and throw Error. Paths are relative to `folder`.

Scenario parseScenario(const std::string& text, const Path& folder);
/// Steps alone, separated by commas.
std::vector<Step> parseSteps(const std::string& text, const Path& folder = {});

}  // namespace zelvo::cli
