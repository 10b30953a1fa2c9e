#pragma once

#include "core/package.h"

namespace zelvo {

/// The declarations of all packages, sorted by name.
const std::vector<Package>& allPackages();

/// Throws Error, naming the nearest known package, if there is none of that name.
const Package& declarationOf(std::string_view name);

}  // namespace zelvo
