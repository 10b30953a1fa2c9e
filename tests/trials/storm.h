#pragma once

#include <cstdint>
#include <span>

#include "core/package.h"
#include "zelvo/player.h"

namespace zelvo::test {

/// Throws at the player whatever the bytes say: the package's own controls and trial steps with values far out of
/// range, events of every other kind, odd pictures and odd faces, in any order. Throws Error if the player fails or its
/// state comes to hold a number that is not finite.
void playStorm(const Package& package, std::span<const std::uint8_t> bytes, bool withGraphics);

/// Throws Error, naming it, if the state holds a number that is not finite.
void requireFiniteState(const Player& player);

}  // namespace zelvo::test
