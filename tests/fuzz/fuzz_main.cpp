/*
 * Hands each libFuzzer input to one target, picked once per process through ZELVO_FUZZ_TARGET; an
 * unknown name throws.
 */
#include <cstdlib>

#include "fuzz/targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const char* const name = std::getenv("ZELVO_FUZZ_TARGET");
    static const zelvo::test::FuzzTarget& target = zelvo::test::fuzzTargets().at(name != nullptr ? name : "events");
    target({data, size});
    return 0;
}
