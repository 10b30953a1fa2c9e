/*
 * Sets sliders on the reshaping packages and reads the numbers that arrive at meshes, adjusters
 * and features, without comparing a picture. Most tests first show faces, since values go to slots
 * by a face's place or id and some wait until that face exists. What a feature holds is read back
 * through sent, and one test puts in a recording component where the order of sending matters.
 */
#include "player/declarations.h"
#include "reshape/face_warps.h"
#include "support/rig.h"

namespace zelvo::test {
namespace {

using testing::ElementsAre;

/// Faces with these ids, which the scripts have seen when this returns.
void showFaces(Rig& rig, const std::vector<int>& ids) {
    std::vector<Face> faces;
    // Boxes 0.06 wide stand 0.07 apart, so they never overlap, and even the twelfth ends at 0.83,
    // inside the picture.
    for (const int id : ids) faces.push_back({.box = {0.07F * float(faces.size()), 0.2F, 0.06F, 0.1F}, .id = id});
    rig.player.setAnalysis({.faces = faces});
    rig.player.settle();
}

// The value -99 means that the key was never sent, which sets it apart from a zero that was.
double sent(Rig& rig, const std::string& key, std::size_t feature = 0) {
    ValueMap state;
    rig.feature(feature).describe(state);
    return state.real(key, -99);
}

TEST(ReshapeRouter, ShowsAHalfOrdersByFirstUseAndStoresOnlyValuesOfOneFace) {
    Rig rig("fd_v6_all");
    showFaces(rig, {4, 7});
    // This refers to the live slots, so each check below sees what the latest set has done.
    const auto& slots = rig.component<FaceReshapeMesh>("NoseSize_Pos_entity").intensities;
    rig.set("fd_eye", 0.5).set("fd_nose", 0.3).set("fd_eye", 0.9);
    // The eye was used first and keeps its place 1 although it is set again after the nose.
    EXPECT_EQ(rig.component<MeshRenderer>("EyeSize_Neg_entity").sortingOrder, 1);
    EXPECT_EQ(rig.component<MeshRenderer>("NoseSize_Pos_entity").sortingOrder, 2);
    // A nose value of 0.3 is below the middle of 0.5, so the negative half is shown and the
    // positive one hidden.
    EXPECT_TRUE(rig.entity("NoseSize_Neg_entity").visible);
    EXPECT_FALSE(rig.entity("NoseSize_Pos_entity").visible);
    // Both faces get 0.3, and the eight slots without a face rest at 0.5.
    EXPECT_THAT(slots, ElementsAre(0.3, 0.3, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5));

    // Id 7 is the second face, so 0.6 goes to slot 1. No face has id 99, which leaves that choice
    // as it was, and index 12 has no face, so the 1 goes nowhere.
    rig.set("currentID", 7).set("currentID", 99).set("fd_nose", 0.6).set("currentIndex", 12).set("fd_nose", 1);
    // The first slot is back at 0.5, because the 0.3 was meant for all faces and is not kept for
    // any single one.
    EXPECT_THAT(slots, ElementsAre(0.5, 0.6, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5));
    EXPECT_TRUE(rig.entity("NoseSize_Neg_entity").visible);

    showFaces(rig, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    // An index below zero means all faces again. Twelve are shown, but there are only ten slots.
    rig.set("currentIndex", -0.2).set("fd_nose", 0.8);
    EXPECT_EQ(slots, std::vector(10, 0.8));
}

TEST(ReshapeRouter, BigEyeWaitsForAFaceAndThenFollowsNewOnes) {
    Rig rig("bigeye");
    rig.set("fd_eye", 0.5).play(R"({"set": ["fd_eye", 1], "kind": "application"})");
    // With no face the script only logs, and the slots stay empty instead of being filled with
    // neutral values.
    showFaces(rig, {});
    const auto& slots = rig.component<FaceReshapeMesh>("EyeSize_Pos_entity").intensities;
    EXPECT_THAT(rig.log, testing::Contains("face count is 0"));
    EXPECT_TRUE(slots.empty());
    // Nothing is set again after this, so the values sent earlier must have been kept until the
    // faces came.
    showFaces(rig, {1, 2});
    EXPECT_THAT(slots, ElementsAre(0.75, 0.75, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5));
}

TEST(FaceAdjust, WritesTheSameDegreesToAllSlotsWhileAnyValueCounts) {
    Rig rig("xiaolian");
    showFaces(rig, {1});
    // Neither a value of 0.0005 nor an eye spacing of 1 makes the reshaping visible, while 0.0006
    // below is enough.
    EXPECT_FALSE(
        rig.set("face_adjust_TotalFace", 0.0005).set("face_adjust_EyeSpacing", 1).frames().entity("reshape_1").visible);
    EXPECT_TRUE(rig.set("face_adjust_MoveMouth", 0.0006).frames().entity("reshape_1").visible);

    rig.set("face_adjust_TotalFace", 1).set("face_adjust_MoveMouth", -0.5).set("face_adjust_SmallFace", -1).frames();
    // The braces set only the first degree; all the others start at zero.
    std::array<double, degreeCount> expected{0.08};
    expected[6] = 0.36;
    expected[10] = expected[19] = -0.2;
    expected[12] = -0.01;
    // One face is shown, yet the tenth slot must carry the same degrees.
    EXPECT_EQ(rig.component<FaceShapeAdjuster>("reshape_10").degrees, expected);
}

TEST(Sliders, ScaleOntoTheirFeatures) {
    // The controls form a list because they are set in that order. `expected` names only the keys
    // to check, and the feature may hold more.
    struct Case {
        std::string package;
        std::vector<std::pair<std::string, double>> controls;
        std::map<std::string, double> expected;
    };
    const std::string v3 = "DISTORTION_V3_ZV_";
    // The hip slider has a scale for each side: 0.75 and 0.25 are equally far from 0.5, but give
    // -0.075 and 0.14, while the stretch is 0.08 for both. The row without controls checks what
    // its package sends unasked.
    const std::vector<Case> cases{
        {"body", {{"STRETCH_LEG_", 1}}, {{"STRETCH_LEG", 0.25}, {"STRETCH_LEG_WAIST", 0.2}}},
        {"body", {{"SLIM_HIP_", 0.75}}, {{"SLIM_HIP", -0.075}, {"STRETCH_HIP", 0.08}}},
        {"body", {{"SLIM_HIP_", 0.25}}, {{"SLIM_HIP", 0.14}, {"STRETCH_HIP", 0.08}}},
        {"fd_smallhead", {{"face_little_head", 0.5}, {"SMALL_HEAD_", 1}, {"", 1}}, {{"SMALL_HEAD", 0.2}}},
        {"fd_v5_face_eye", {{"fd_jaw", -1}, {"fd_vface", 2}}, {{v3 + "MOVE_CHIN", 0.2}, {v3 + "VFACE", -1.4}}},
        {"fd_v5_face_eye", {{"fd_jaw", 0.25}, {"fd_face_thin", 0}}, {{v3 + "MOVE_CHIN", 0.06}, {v3 + "TEMPLE", 0.2}}},
        {"fd_v5_face_eye", {{"fd_face_thin", 1}, {"fd_small_face", 1}}, {{v3 + "SMALL_FACE", -0.08}}},
        {"fd_v5_brow_mouth", {}, {{v3 + "RAISE_EYEBROW", -1}, {v3 + "MOVE_MOUTH", 0}, {" ", 0}}},
        {"fd_v5_brow_mouth", {{"fd_intensity", 0.5}, {"Internal_Deform_VFace", 1}}, {{v3 + "VFACE", 0.5}}},
        {"face_shape_origin", {{"original_face", 1.5}}, {{v3 + "FAR_EYE", 0.153}, {v3 + "ZOOM_FOREHEAD", -0.3}}},
        {"ManualReshape",
         {{"ManualReshape_Slim", 1}, {"ManualReshape_Expand", 0}},
         {{"MANUAL_RESHAPE_INTENSITY_SLIM", 0.175},
          {"MANUAL_RESHAPE_INTENSITY_EXPAND", -0.125},
          {"MANUAL_RESHAPE_SLIM_MAX_OFFSET", 0.6}}},
    };
    for (const auto& [package, controls, expected] : cases) {
        Rig rig(package);
        for (const auto& [tag, value] : controls) rig.set(tag, value);
        // A key that was not sent reads as -99, so it fails even where 0 is expected.
        for (const auto& [key, value] : expected) EXPECT_NEAR(sent(rig, key), value, 1e-9) << package << " " << key;
    }
}

TEST(DistortionDriver, AValueWaitsForItsFaceAndFollowsTheIndexToANewId) {
    Rig rig("fd_v5_face_eye");
    showFaces(rig, {4});
    rig.set("currentIndex", 1).set("fd_mouse", 1);
    // Index 1 has no face yet, so nothing may be sent.
    EXPECT_EQ(sent(rig, "DISTORTION_V3_ZV_ZOOM_MOUTH"), -99);
    showFaces(rig, {4, 7});
    EXPECT_EQ(sent(rig, "DISTORTION_V3_FACE_ID"), 7);
    EXPECT_NEAR(sent(rig, "DISTORTION_V3_ZV_ZOOM_MOUTH"), -0.2, 1e-9);
    // The slider follows the place and not the person: index 1 now holds id 4, so the feature must
    // be told 4.
    showFaces(rig, {7, 4});
    EXPECT_EQ(sent(rig, "DISTORTION_V3_FACE_ID"), 4);
}

/// Notes every intensity that its feature is sent, in order.
class SentIntensities final : public Component, public IntensityReader {
public:
    std::vector<std::pair<std::string, double>> sent;

    // Keeps repeated keys and their order, which a map of the feature's state would lose.
    void setIntensity(std::string_view key, double value) override { sent.emplace_back(key, value); }
};

TEST(DistortionDriver, ASelectionSendsTheFacesValuesBetweenItsId) {
    Package package = declarationOf("fd_v5_face_eye");
    package.features = {feature<DistortionFeature>(
        "fd_v5/", [](SceneBuilder& scene) { scene.entity("sent").attachComponent<SentIntensities>(); })};
    Rig rig(package);
    showFaces(rig, {4, 7});
    auto& sent = rig.component<SentIntensities>("sent").sent;
    // Gives the second face its two values and then leaves it, so that choosing it again is a real
    // change.
    rig.set("currentIndex", 1).set("fd_face_thin", 1).set("fd_mouse", 0).set("currentIndex", 0);
    sent.clear();

    rig.set("currentIndex", 1);
    // The id comes first, then 21 values for the thin face at 1 to 21, the mouth's at 22, and the
    // id twice more at 23 and 24.
    ASSERT_EQ(sent.size(), 1 + 21 + 1 + 2U);
    for (const std::size_t last : {0UL, sent.size() - 2, sent.size() - 1})
        EXPECT_EQ(sent[last], std::pair(std::string(faceIdIntensity), 7.0)) << last;
    EXPECT_EQ(sent[11].first, "DISTORTION_V3_ZV_ZOOM_FACE");
    EXPECT_DOUBLE_EQ(sent[11].second, -0.2);
    EXPECT_EQ(sent[22].first, "DISTORTION_V3_ZV_ZOOM_MOUTH");
    EXPECT_DOUBLE_EQ(sent[22].second, 0.2);

    // A face without a stored value gets only its id, and leaves the rest to what the feature holds.
    sent.clear();
    rig.set("currentIndex", 0);
    EXPECT_EQ(sent, (std::vector<std::pair<std::string, double>>(3, {std::string(faceIdIntensity), 4.0})));
}

TEST(DistortionDriver, TheNaturalSliderSwitchesItsSecondFeatureOffAtZero) {
    Rig rig("face_shape_origin");
    // At 0 the feature must be off and must also stop asking for faces, while 0.0001 already
    // brings it back.
    EXPECT_FALSE(rig.set("original_face", 0).feature(1).enabled());
    EXPECT_FALSE(rig.host().exchange.featureAlgorithms.at("face_shape_origin/v6").faces);
    EXPECT_TRUE(rig.set("original_face", 0.0001).feature(1).enabled());
    EXPECT_EQ(sent(rig, "DISTORTION_V6_ALL", 1), 0.0001);
}

TEST(Crania, GoesInwardsByHalfAsMuch) {
    Rig rig("face_crania");
    const auto& distortion = rig.component<CranialDistortion>("Crania");
    rig.set("fd_Crania", 0.25);
    // Both values lie 0.25 from the middle of 0.5. Inwards that distance is the intensity itself,
    // and outwards it is doubled to 0.5.
    EXPECT_EQ(std::pair(distortion.intensity, distortion.outward), std::pair(0.25, false));
    rig.set("fd_Crania", 0.75);
    EXPECT_EQ(std::pair(distortion.intensity, distortion.outward), std::pair(0.5, true));
}

}  // namespace
}  // namespace zelvo::test
