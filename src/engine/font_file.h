#pragma once

#include <memory>
#include <string>

#include "core/host/font.h"

namespace zelvo {

/// Throws Error, naming the package to install, if the file is missing or no outline font.
std::unique_ptr<Font> openFont(const std::string& path);

}  // namespace zelvo
