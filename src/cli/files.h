#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace zelvo::cli {

using Path = std::filesystem::path;

// Each throws Error, naming the file.

std::vector<std::uint8_t> readFile(const Path& path);
std::string readTextFile(const Path& path);

/// Writes beside the name and renames, so that a failure leaves what was there.
void writeFile(const Path& path, const std::function<void(std::FILE*)>& write);
void writeTextFile(const Path& path, const std::string& text);

}  // namespace zelvo::cli
