#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>

namespace zelvo::test {

/// Feeds bytes to one door through which outside data comes in. Refusing them is fine; anything that escapes is a
/// fault.
using FuzzTarget = std::function<void(std::span<const std::uint8_t>)>;

/// By the name of their folder in corpus/.
const std::map<std::string, FuzzTarget>& fuzzTargets();

}  // namespace zelvo::test
