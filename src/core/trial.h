#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zelvo {

/// A strength that takes more than a plain control change. One that is named after a control stands in for it.
struct TrialMove {
    std::string name;
    /// Scenario steps in which "$" stands for the value.
    std::string steps;
    double neutral = 0;
    double min = 0;
    double max = 1;
};

/// How the picture-rule tests and the benchmark work a package, and where it is excused from a rule. They set every
/// control that has a neutral value; most packages need to say nothing more. Steps are those of a scenario file,
/// separated by commas. An excuse is its reason.
struct Trial {
    /// What an app does before the controls are set, and after, for them to show.
    std::string before;
    std::string after;
    std::vector<TrialMove> moves;
    /// The keys of the user textures that get a test picture first of all.
    std::vector<std::string> textures;

    /// Why the package changes the picture even with all controls at neutral.
    std::string noNeutral;
    /// Why the package changes alpha.
    std::string makesAlpha;
    /// By tag: why the control does nothing on the trial's picture.
    std::map<std::string, std::string> inert;
    /// By tag: why the control's effect does not grow with its value.
    std::map<std::string, std::string> notGradual;

    /// Whether the package is worked with a finger, so that a frame while painting is timed too.
    bool paints = false;
    /// The speed target in copies, with one control moved and, if that differs, with all.
    double copies = 4;
    std::optional<double> copiesWithAll;
};

}  // namespace zelvo
