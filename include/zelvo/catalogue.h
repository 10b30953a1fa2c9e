#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zelvo/events.h"

namespace zelvo {

struct Control {
    std::string tag;
    std::string summary;
    double min = 0;
    double max = 1;
    /// The value that changes nothing. A selection, mode, command, size or colour has none.
    std::optional<double> neutral;
    events::Channel channel = events::Channel::Composer;
};

/// A text or picture that a package takes from the app under a key.
struct UserInput {
    enum class Kind { Text, Texture, CacheText };

    std::string key;
    std::string summary;
    Kind kind = Kind::Text;
    /// The tag to send, with the value 1, for the package to take the input up; empty if it looks by itself.
    std::string announcedBy;
};

struct PackageInfo {
    std::string name;
    std::string summary;
    std::vector<Control> controls;
    std::vector<UserInput> inputs;
};

/// All packages, sorted by name. Starts neither graphics nor analysis; any thread may call it.
const std::vector<PackageInfo>& listPackages();

/// Throws Error, naming the nearest known package, if there is none of that name.
const PackageInfo& packageNamed(std::string_view name);

/// The candidate that a mistyped name most likely means; empty if there are no candidates.
std::string nearestName(std::string_view name, const std::vector<std::string>& candidates);

}  // namespace zelvo
