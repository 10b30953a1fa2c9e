#pragma once

#include <span>
#include <string>

#include "engine/loaded_package.h"

namespace zelvo {

/// What the scripts have set, as JSON: package, then owner, then name. docs/runner.md lists the owners.
std::string reportState(std::span<const LoadedPackage* const> packages, const Host& host);

}  // namespace zelvo
