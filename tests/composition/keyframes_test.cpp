/*
 * Reads small keyframe records from JSON text and checks the value at a given time, then checks
 * that a malformed record is refused with the path to its fault. Values are compared within 0.02.
 */
#include <gmock/gmock.h>

#include "composition/keyframe_evaluator.h"
#include "zelvo/error.h"

namespace zelvo::test {
namespace {

std::vector<double> valueAt(const std::string& segments, double time, AETools::Form form = AETools::Form::Current) {
    const TessoExportData record = readExportData(R"({"ae_keyframes": {"k": [)" + segments + "]}}");
    const auto value = AETools(record.keyframes, form).GetVal("k", time);
    // An empty vector stands for no value at that time. The components are read as one run in
    // memory from x on, and only the first kept() of them count.
    return value ? std::vector(&value->at.x, &value->at.x + value->kept()) : std::vector<double>();
}

auto isNear(const std::vector<double>& expected) {
    return testing::Pointwise(testing::DoubleNear(0.02), expected);
}

TEST(Keyframes, EaseHoldOffsetAndGaps) {
    // The first segment holds its 2 until time 1, which is already outside it, and nothing covers
    // the gap up to 2. In the second, 2.3 gives 10 + 0.3 * 10 = 13, and the end at 3 still counts.
    const std::string steps = "[[0, 0, 1, 1], [0, 1], [[2], [7]], [6417], [2]], [[0, 0, 1, 1], [2, 3], [[10], [20]]]";
    // Where both ends are 5, the ease still moves the value by its two inner heights, 0.375 each
    // at mid-time: 5.75. With twelve ease numbers each component has its own curve; a quarter into
    // the time they give 0.25, 0.15625 and 0.015625 of 8.
    const std::vector<std::tuple<std::string, double, std::vector<double>>> cases{
        {steps, -1, {2}},
        {steps, 0.99, {2}},
        {steps, 1, {}},
        {steps, 2.3, {13}},
        {steps, 3, {20}},
        // Time runs evenly along this ease, so its height is the smoothstep.
        {"[[0.33333, 0, 0.66667, 1], [0, 4], [[0], [10]]]", 1, {1.5625}},
        {"[[0.5, 1, 0.5, 1], [0, 1], [[5], [5]], [6417], [0]]", 0.5, {5.75}},
        {"[[0, 0.33333, 0.33333, 0, 0, 0, 1, 0.66667, 0.66667, 1, 1, 0], [0, 4], [[0, 0, 0], [8, 8, 8]]]",
         1,
         {2, 1.25, 0.125}},
    };
    for (const auto& [segments, time, expected] : cases) {
        EXPECT_THAT(valueAt(segments, time), isNear(expected)) << segments << " at " << time;
    }
}

TEST(Keyframes, APathIsTravelledByItsLengthAndNotByItsParameter) {
    const std::string line = "[[0, 0, 1, 1], [2, 6], [[0, 0], [8, 4], [0, 0], [0, 0]], [6415], [0]]";
    // A quarter of the time is a quarter of the straight way to (8, 4), which is (2, 1); the curve
    // parameter 0.25 would fall short of it.
    EXPECT_THAT(valueAt(line, 3), isNear({2, 1}));
    EXPECT_THAT(valueAt(line, 0.25, AETools::Form::Older), isNear({2, 1, 0}));
    // Four equal points make a path of no length, so there is no length to divide by.
    const std::string still = "[[0, 0, 1, 1], [0, 1], [[3, 4, 5], [3, 4, 5], [3, 4, 5], [3, 4, 5]], [6413], [0]]";
    EXPECT_THAT(valueAt(still, 0.7), isNear({3, 4, 5}));
}

TEST(ExportData, RefusesAMalformedRecordWithThePlaceOfTheFault) {
    const std::vector<std::pair<const char*, const char*>> cases{
        {"{", "JSON"},
        {"[]", "record must be a map"},
        {R"({"ae_durations": {"a": {}}})", "ae_durations.a.nodeDuration"},
        {R"({"ae_compDurations": [3, 1]})", "ae_compDurations"},
        {R"({"ae_keyframes": {"k": [[[0, 0, 1], [0, 1], [[0], [1]]]]}})", "ae_keyframes.k[0][0]"},
        {R"({"ae_keyframes": {"k": [[[0, 0, 1, 1], [0, 1], [[0, 0], [1, 1]], [6415], [0]]]}})", "ae_keyframes.k[0][2]"},
        {R"({"ae_sliderInfos": {"s": [["a", "b", "number"]]}})", "ae_sliderInfos.s[0]"},
        {R"({"ae_attribute": {"a": {"b": [1, "2"]}}})", "ae_attribute.a.b[1]"},
    };
    for (const auto& [json, place] : cases) {
        // ThrowsMessage needs something to call, so the reading is put off in a lambda.
        const auto read = [text = json] { readExportData(text); };
        EXPECT_THAT(read, testing::ThrowsMessage<Error>(testing::HasSubstr(place)));
    }
}

}  // namespace
}  // namespace zelvo::test
