#include <gtest/gtest.h>

#include "cli/files.h"
#include "fuzz/targets.h"

namespace zelvo::test {
namespace {

// The corpus holds a few seeds for each target, and every input that once found a fault.
TEST(FuzzCorpus, Replays) {
    for (const auto& [name, target] : fuzzTargets()) {
        for (const auto& file : std::filesystem::directory_iterator(cli::Path(ZELVO_FUZZ_CORPUS) / name)) {
            EXPECT_NO_THROW(target(cli::readFile(file.path()))) << file.path();
        }
    }
}

}  // namespace
}  // namespace zelvo::test
