#pragma once

#include <bit>
#include <cstdint>
#include <span>

namespace zelvo {

/// A 64-bit digest of everything that went into a picture. Equal stamps are taken to mean equal pixels.
class Stamp {
public:
    Stamp& add(std::uint64_t word) {
        // The finaliser of SplitMix64 (Steele, Lea and Flood, 2014), in which every bit reaches every other.
        std::uint64_t mixed = (digest_ ^ word) + 0x9E3779B97F4A7C15U;
        mixed = (mixed ^ (mixed >> 30U)) * 0xBF58476D1CE4E5B9U;
        mixed = (mixed ^ (mixed >> 27U)) * 0x94D049BB133111EBU;
        digest_ = mixed ^ (mixed >> 31U);
        return *this;
    }
    Stamp& add(Stamp other) { return add(other.digest_); }
    Stamp& add(std::span<const float> reals) {
        for (const float real : reals) add(std::bit_cast<std::uint32_t>(real));
        return *this;
    }

    bool operator==(const Stamp&) const = default;

private:
    std::uint64_t digest_ = 0;
};

}  // namespace zelvo
