/*
 * Checks that reading JSON yields an empty result, not a wrong value, for absent keys, other types
 * and malformed text.
 */
#include "core/json.h"

#include <gmock/gmock.h>

namespace zelvo {
namespace {

TEST(Json, ReadsNestedValuesAndGivesNothingForTheWrongType) {
    const auto json = Json::parse(R"({"a": {"list": [1, 2.5]}, "text": "x", "mixed": [1, "2"], "big": 1e300})");
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["a"]["list"].reals(), (std::vector<float>{1, 2.5}));
    EXPECT_EQ((*json)["text"].text(), "x");
    EXPECT_FALSE((*json)["text"].number());
    EXPECT_FALSE((*json)["mixed"].reals());
    EXPECT_TRUE((*json)["absent"]["deeper"].isNull());
    // The number 1e300 fits a double but not a float, so it must come back limited to the float
    // range.
    EXPECT_TRUE(std::isfinite(static_cast<float>(*(*json)["big"].number())));
}

TEST(Json, RefusesMalformedAndHostileText) {
    // The nested brackets are well formed and refused for their depth alone; 1e999 exceeds even a
    // double.
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("[1] 2"), std::string("1e999"),
                                    std::string(100000, '[') + std::string(100000, ']')}) {
        EXPECT_FALSE(Json::parse(text)) << text.substr(0, 20);
    }
}

}  // namespace
}  // namespace zelvo
