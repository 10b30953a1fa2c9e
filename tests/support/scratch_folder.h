/*
 * Creates a uniquely named folder under the system's temporary path and removes it when the object
 * is destroyed.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace zelvo::test {

/// An empty folder that goes away with everything in it.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "zelvo-test-XXXXXX";
        // mkdtemp replaces the X's within the string itself, so it needs a writable buffer.
        path_ = mkdtemp(pattern.data());
    }
    // A copy would delete the folder while the other still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path_); }

    std::string operator/(const std::string& name) const { return path_ / name; }
    [[nodiscard]] std::ptrdiff_t fileCount() const {
        return std::distance(std::filesystem::directory_iterator(path_), {});
    }

private:
    std::filesystem::path path_;
};

}  // namespace zelvo::test
