#pragma once

#include <cstdint>
#include <random>

namespace zelvo {

/// Gives the same numbers for a seed on every platform, which the standard distributions do not promise.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    /// From 0 up to but not including 1, even after rounding to a float.
    double uniform() { return static_cast<double>(engine_() >> 8U) / (1U << 24U); }

private:
    std::mt19937 engine_;
};

}  // namespace zelvo
