/*
 * Builds the catalogue of packages on first use and finds entries in it by name. The full
 * declarations are sorted once, and the public list is derived from them in the same order, so one
 * index serves both. A failed lookup throws an error that suggests the closest name.
 */
#include "zelvo/catalogue.h"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <utility>

#include "player/declarations.h"
#include "zelvo/error.h"

namespace zelvo {
namespace {

/// Levenshtein's distance, blind to case.
std::size_t editDistance(std::string_view a, std::string_view b) {
    // The cast matters because std::tolower is undefined for negative char values other than EOF.
    const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    // One row is enough: row[j] is the distance from the letters of a read so far to the first j
    // letters of b. It starts at 0, 1, 2 and so on, the cost of inserting j letters.
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        std::size_t diagonal = row[0]++;
        for (std::size_t j = 1; j < row.size(); ++j) {
            const std::size_t replaced = diagonal + (lower(letter) == lower(b[j - 1]) ? 0 : 1);
            // The old row[j] is kept as the next diagonal before it is overwritten. For "ab"
            // against "b" the row goes from 0, 1 to 1, 1 and then 2, 1, so the distance is 1.
            diagonal = std::exchange(row[j], std::min({replaced, row[j] + 1, row[j - 1] + 1}));
        }
    }
    return row.back();
}

std::size_t indexOf(std::string_view name) {
    const std::vector<Package>& all = allPackages();
    // The match is exact, case included, so "zvmakeuplips" is unknown although the suggestion
    // would be "ZVMakeupLips".
    const auto package = std::ranges::find(all, name, &Package::name);
    if (package != all.end()) return static_cast<std::size_t>(package - all.begin());

    std::vector<std::string> names(all.size());
    std::ranges::transform(all, names.begin(), &Package::name);
    throw Error("unknown package \"" + std::string(name) + "\": did you mean " + nearestName(name, names) + "?");
}

}  // namespace

const std::vector<Package>& allPackages() {
    // Being static, the list is built once, and references into it stay valid until the program
    // shuts down.
    static const std::vector<Package> all = [] {
        std::vector<Package> declared;
        for (const packages::Factory& factory : packages::all()) declared.push_back(factory.make());
        std::ranges::sort(declared, {}, &Package::name);
        return declared;
    }();
    return all;
}

const Package& declarationOf(std::string_view name) {
    return allPackages()[indexOf(name)];
}

const std::vector<PackageInfo>& listPackages() {
    static const std::vector<PackageInfo> all = [] {
        std::vector<PackageInfo> infos;
        // This must keep the order of allPackages(), since packageNamed() uses an index found
        // there.
        for (const Package& package : allPackages()) {
            infos.push_back({package.name, package.summary, package.controls, package.inputs});
        }
        return infos;
    }();
    return all;
}

const PackageInfo& packageNamed(std::string_view name) {
    return listPackages()[indexOf(name)];
}

std::string nearestName(std::string_view name, const std::vector<std::string>& candidates) {
    // On a tie the first candidate wins; an empty list gives an empty string.
    const auto nearest =
        std::ranges::min_element(candidates, {}, [&](const std::string& other) { return editDistance(name, other); });
    return nearest != candidates.end() ? *nearest : std::string();
}

}  // namespace zelvo
