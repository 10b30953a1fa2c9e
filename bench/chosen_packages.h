#pragma once

#include "player/declarations.h"

namespace zelvo::test {

/// The packages of those names, or all if there are none.
inline std::vector<const Package*> chosenPackages(const std::vector<std::string>& names) {
    std::vector<const Package*> packages;
    for (const std::string& name : names) packages.push_back(&declarationOf(name));
    if (names.empty()) {
        for (const Package& package : allPackages()) packages.push_back(&package);
    }
    return packages;
}

}  // namespace zelvo::test
