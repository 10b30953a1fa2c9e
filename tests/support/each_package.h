/*
 * Runs each test of a fixture once per declared package, with the package's name as the test
 * parameter and, slightly changed, as the test's name.
 */
#pragma once

#include <gtest/gtest.h>

#include "player/declarations.h"

namespace zelvo::test {

/// A fixture whose tests run once for every package, after ZELVO_FOR_EACH_PACKAGE(Fixture).
class EachPackage : public testing::TestWithParam<std::string> {
public:
    static std::vector<std::string> names() {
        std::vector<std::string> all;
        for (const Package& declared : allPackages()) all.push_back(declared.name);
        return all;
    }

    static std::string testNameOf(const testing::TestParamInfo<std::string>& info) {
        std::string name = info.param;
        // GoogleTest allows no hyphen in test names. Two packages that differ only in '-' against
        // '_' would clash.
        std::ranges::replace(name, '-', '_');
        return name;
    }

protected:
    const Package& package = declarationOf(GetParam());
};

#define ZELVO_FOR_EACH_PACKAGE(Fixture) \
    INSTANTIATE_TEST_SUITE_P(All, Fixture, testing::ValuesIn(EachPackage::names()), EachPackage::testNameOf)

}  // namespace zelvo::test
