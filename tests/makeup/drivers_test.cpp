/*
 * Sets makeup parameters on packages that have been settled on known faces, then compares the
 * values their scripts wrote with expected lists. OnFaces supplies the faces and reads the
 * player's state as JSON, in which each owner, a feature or an entity, has its own values. Lists
 * have one place per face slot, so a test can tell a chosen face from the others and from slots
 * without a face. The currentIndex parameter picks the face that the following values are for, so
 * the order of set() calls matters.
 */
#include <nlohmann/json.hpp>

#include "core/face/face_keys.h"
#include "makeup/gender_opacity.h"
#include "makeup/makeup_feature.h"
#include "player/declarations.h"
#include "support/rig.h"
#include "trials/subject.h"

namespace zelvo::test {
namespace {

using Report = nlohmann::json;
using testing::ElementsAre;

constexpr const char* makeupOwner = "feature FaceMakeupV2_byTool";

/// A package's scripts, settled on a row of faces.
struct OnFaces : Rig {
    OnFaces(const Package& package, Analysis analysis, Settings settings = {})
        : Rig(package, Size{200, 100}, std::move(settings)) {
        // Settling here means the scripts have met the faces before a test sets its first
        // parameter.
        show(std::move(analysis));
    }
    OnFaces(std::string_view name, int faces) : OnFaces(declarationOf(name), rowOfFaces(faces)) {}

    void show(Analysis analysis) {
        player.setAnalysis(std::move(analysis));
        player.settle();
    }

    /// After a frame, the state of the owner whose name ends like that.
    Report state(std::string_view owner = makeupOwner) {
        // Runs a frame first, so a set() just before it has taken effect. The first owner with a
        // matching end is taken, so the ending should fit one owner only; if none fits, the test
        // fails by exception.
        const Report all = Report::parse(frames().player.state());
        for (const auto& [name, values] : all.at(package().declaration().name).items()) {
            if (name.ends_with(owner)) return values;
        }
        throw std::logic_error("no owner " + std::string(owner));
    }
};

/// The values, padded to that length.
Report listOf(std::size_t length, const Report& rest, std::vector<Report> values = {}) {
    values.resize(length, rest);
    return values;
}

Analysis womanAndMan() {
    Analysis analysis = rowOfFaces(2);
    // The woman is face 0 and the man face 1, which fixes their places in the expected lists.
    analysis.faces->at(0).gender = Gender::Female;
    analysis.faces->at(1).gender = Gender::Male;
    return analysis;
}

Analysis faceWith(const std::map<std::size_t, Point>& points) {
    Face face = portraitFace();
    // Points that are not given keep their place in the portrait.
    for (const auto& [index, point] : points) face.points[index] = point;
    return {.faces = {{face}}};
}

TEST(PerFaceDriver, AllFacesSetTheIntensityAndOneFaceItsOpacity) {
    OnFaces rig("ZVMakeupEyeLight", 3);
    rig.set("ZVMakeupEyelight", 0.5);
    // The values here fit a factor of 1.4 with a cap at 1: 0.5 gives 0.7, 0.25 gives 0.35 and 0.9
    // gives 1.
    EXPECT_EQ(rig.state()["pupil_ovix+2994"], 0.7);
    EXPECT_FALSE(rig.state().contains("pupil_ovix+2994@opacities"));

    // 2.7 selects face 2, so the fraction is dropped. Values for single faces go to the opacities,
    // and the intensity rises to 1.
    rig.set("currentIndex", 2.7).set("ZVMakeupEyelight", 0.5).set("currentIndex", 0).set("ZVMakeupEyelight", 0.9);
    // Index 10 leaves no trace, although the list has a place for it.
    rig.set("currentIndex", 10).set("ZVMakeupEyelight", 0.1);
    EXPECT_EQ(rig.state()["pupil_ovix+2994"], 1);
    EXPECT_EQ(rig.state()["pupil_ovix+2994@opacities"], listOf(11, 0, {1, 0, 0.7}));

    // -0.5 already means all faces, so the sign counts before the fraction is dropped. The
    // opacities of single faces stay as they were.
    rig.set("currentIndex", -0.5).set("ZVMakeupEyelight", 0.25);
    EXPECT_EQ(rig.state()["pupil_ovix+2994"], 0.35);
    EXPECT_EQ(rig.state()["pupil_ovix+2994@opacities"], listOf(11, 0, {1, 0, 0.7}));
}

TEST(LayerDrivers, ToneDownMenOnlyWhileTheSwitchIsOn) {
    const std::string list = "eye_part_ovix+2992@opacities";
    EXPECT_EQ(OnFaces(declarationOf("ZVMakeupEyePart"), womanAndMan()).state()[list], listOf(11, 1));

    OnFaces shadow(declarationOf("ZVMakeupEyePart"), womanAndMan(), {.maleMakeup = true});
    EXPECT_EQ(shadow.state()[list], listOf(11, 1, {1, 0.4}));
    // The chosen value and the man's factor multiply, 0.5 * 0.4 = 0.2, and faces without a value
    // of their own go to 0.
    shadow.set("currentIndex", 1).set("ZVMakeupEyePart", 0.5);
    EXPECT_EQ(shadow.state()[list], listOf(11, 0, {0, 0.2}));

    OnFaces lips(declarationOf("lips_none"), womanAndMan(), {.maleMakeup = true});
    EXPECT_EQ(lips.state()["lips_keypoint_ovix+2993@opacities"], listOf(5, 1, {1, 0.1}));
}

TEST(LayerDrivers, AnyUpdateSwitchesToTheAppsColour) {
    OnFaces rig("eye_line_none", 1);
    // An index carries no colour, yet it is enough to turn inputColor on.
    rig.set("currentIndex", 1);
    EXPECT_EQ(rig.state()["eye_part_ovix2990/inputColor"], 1);
    rig.set("G", 0.3).set("ZVMakeupEyeLine", 0.6);
    EXPECT_EQ(rig.state()["eye_part_ovix2990/colorG"], 0.3);
    EXPECT_EQ(rig.state()["eye_part_ovix+2990"], 0.6);
}

TEST(OlderMakeup, SaysWhenItsFeatureIsMissing) {
    const std::pair<const char*, const char*> cases[]{
        {"ZVMakeupBlusher", "FaceMakeupV2_byTool is not exist"},
        {"Saturation_lips", "FaceMakeupV2_byTool is not exist"},
        {"ZVMakeupLips", "FaceMakeupV2 is not exist"},
        {"lips_none", "FaceMakeupV2 is not exist"},
        {"Saturation_eyeBright", "feature path: GESticker_Beauty4Item is invalid!"}};
    for (const auto& [name, message] : cases) {
        Package package = declarationOf(name);
        package.features.clear();
        EXPECT_EQ(Rig(package).set(name, 1).frames().log.back(), message);
    }
}

TEST(AnchoredDriver, SendsTheAnchorsOfTheLastFaceThatItCouldRead) {
    const Point place{0.3F, 0.4F};
    Analysis analysis = faceWith({{33, place}, {65, place}, {52, place}});
    // The plain portrait goes in front, so the face with the known points is the last one.
    analysis.faces->insert(analysis.faces->begin(), portraitFace());
    OnFaces rig(declarationOf("Saturation_eyePart"), analysis);
    const auto expectAnchors = [&] {
        EXPECT_NEAR(rig.state()["eye_part_ovix2988/posLX"], 0.45, 1e-6);
        EXPECT_NEAR(rig.state()["eye_part_ovix2988/posLY"], 0.12, 1e-6);
    };
    rig.set("other", 1);
    expectAnchors();
    // The anchors are sent without a value of the layer's own, but the intensity waits for one.
    EXPECT_FALSE(rig.state().contains("eye_part_ovix+2988"));

    // Three floats are too few for the points of face 0. The anchors come from face 1 and must not
    // move.
    rig.host().frameBundle().writeFloats(facePointsKey(0), {1, 2, 3});
    rig.set("Saturation_eyePart", 0.4);
    expectAnchors();
    EXPECT_EQ(rig.state()["eye_part_ovix+2988"], 0.7);
}

TEST(SeekModeScript, AnchoredLayersGetValuesForDetectedFacesOnly) {
    OnFaces cheeks(declarationOf("Saturation_blusher_v1"),
                   faceWith({{57, {0.5F, 0.6F}}, {44, {0.45F, 0.5F}}, {82, {0.55F, 0.7F}}}));
    // While its entity is hidden the layer gets no values. Once shown, it takes up the 0.7 set
    // earlier.
    cheeks.entity("mask_ovixv22980_entity").visible = false;
    cheeks.set("Saturation_blusher", 0.7);
    EXPECT_FALSE(cheeks.state("2980_entity").contains("intensity"));
    cheeks.entity("mask_ovixv22980_entity").visible = true;
    const Report layer = cheeks.state("2980_entity");
    // Slots without a detected face hold null, not 0. The intensity fits (0.7 + 1) / 2 = 0.85.
    EXPECT_EQ(layer["intensity"], listOf(10, nullptr, {0.85}));
    EXPECT_NEAR(layer["posX"][0], 0.536, 1e-6);
    EXPECT_NEAR(layer["posY"][0], 0.672, 1e-6);

    const Point place{0.3F, 0.4F};
    OnFaces eyes(declarationOf("Saturation_eyePart_v1"), faceWith({{33, place}, {65, place}, {52, place}}));
    eyes.set("Saturation_eyePart", 0);
    EXPECT_NEAR(eyes.state("2988_entity")["posLY"][0], 0.82, 1e-6);
}

TEST(SeekModeScript, ContoursAreZeroWithoutAValueAndShadeGetsTheStatistics) {
    OnFaces rig("Touchup_negative_v1", 2);
    rig.set("currentIndex", 1).set("Touchup_nose_negative", 0.7);
    // Only the nose was given a value, and only for face 1. The other contour is written as zeros
    // rather than left out.
    EXPECT_EQ(rig.state("2985_entity")["intensity"], listOf(10, 0, {0, 0.7}));
    EXPECT_EQ(rig.state("2990_entity")["intensity"], listOf(10, 0));
    EXPECT_EQ(rig.state("2990_entity")["StereoHWidth"], 256);
    rig.set("currentIndex", -1).set("Touchup_nose_negative", 0.3);
    // With a negative index all ten slots get the value, also those beyond the two faces.
    EXPECT_EQ(rig.state("2985_entity")["intensity"], listOf(10, 0.3));
}

TEST(EyeBright, KeepsTheMeshOfFacesThatHaveLeft) {
    OnFaces rig("Saturation_eyeBright", 0);
    EXPECT_EQ(rig.state("Beauty4Item")["makeup@vertices"], 4);
    EXPECT_EQ(rig.state("Beauty4Item")["retouch/useMask"], 0);
    rig.show(rowOfFaces(2));
    // Two faces come and go. Mesh and mask must stay as they were with the faces, not fall back to
    // the 4 vertices of the start.
    rig.show(rowOfFaces(0));
    const Report feature = rig.state("Beauty4Item");
    EXPECT_EQ(feature["makeup@vertices"], 496);
    EXPECT_EQ(feature["retouch/useMask"], 1);
    EXPECT_EQ(feature["makeup/inputTextureSize"], Report({200, 100}));
}

TEST(Freckles, SelectionsAddUpAndANegativeOneTakesAll) {
    OnFaces rig("ZVMakeupFreckle", 3);
    const auto shown = [&] {
        // Visibility is brought up to date in a frame, so one has to run before the flags are
        // read.
        rig.frames();
        return std::array{rig.entity("face1").visible, rig.entity("face2").visible, rig.entity("face3").visible};
    };
    EXPECT_THAT(shown(), ElementsAre(true, false, false));
    // The first selection replaces the default of showing face1, and the ones after it add to each
    // other.
    rig.set("currentIndex", 1).set("ZVMakeupFreckle", 0.7);
    EXPECT_THAT(shown(), ElementsAre(false, true, false));
    EXPECT_EQ(rig.real("face1", "intensity"), 0);
    rig.set("currentIndex", 0);
    EXPECT_THAT(shown(), ElementsAre(true, true, false));

    // The third slot moves up with its own flag, not with that of the one that went.
    rig.entity("face2").detachComponent(rig.component<MeshRenderer>("face2"));
    EXPECT_FALSE(shown()[2]);
    rig.set("currentIndex", -1).set("ZVMakeupFreckle", 0.2);
    EXPECT_TRUE(shown()[2]);
    EXPECT_EQ(rig.real("face3", "intensity"), 0.2);
}

TEST(Highlight, StartsOnTheFirstFaceAndServesFive) {
    OnFaces rig("ZVMakeupHighlight", 7);
    rig.set("ZVMakeupHighlight", 0.5);
    EXPECT_EQ(rig.state("636")["uOpacity"], 0.5);
    EXPECT_EQ(rig.state("636_5")["uOpacity"], 0);
    // The negative index gives all five slots 0.8. Index 5 is past the last of them, so its 0.1
    // must not show up in 636_5.
    rig.set("currentIndex", -1).set("ZVMakeupHighlight", 0.8).set("currentIndex", 5).set("ZVMakeupHighlight", 0.1);
    EXPECT_EQ(rig.state("636_5")["uOpacity"], 0.8);
    rig.show(rowOfFaces(0));
    // With no faces left the first slot stays visible, while the second is hidden.
    EXPECT_EQ(rig.state("636")["@visible"], true);
    EXPECT_EQ(rig.state("636_2")["@visible"], false);
}

TEST(GenderOpacity, FollowsEachFacesGenderOnceItIsKnown) {
    using namespace makeup;
    Package package = declarationOf("ZVMakeupHighlight");
    package.features = {sceneFeature("scene", [](SceneBuilder& scene) {
        const Camera& camera = scene.camera("camera");
        addLayer(scene, camera, "alike", looks::brows());
        FaceMakeupLayer& lenses = addLayer(scene, camera, "lenses", looks::lenses());
        lenses.type = FaceMakeupLayer::Type::Pupil;
        lenses.maleOpacity = 0.25;
        scene.system<EffectFaceMakeupSystemScript>();
    })};
    OnFaces rig(package, rowOfFaces(2));
    EXPECT_EQ(rig.state("alike")["opacity"], listOf(10, nullptr, {1, 1}));
    EXPECT_FALSE(rig.state("lenses").contains("opacity"));
    // Detection is forced while a gender is unknown, and let go once both are known.
    EXPECT_EQ(rig.state("expression_detect_0")["face_attr_force_detect"], 1);
    rig.show(womanAndMan());
    // The pupil layer takes its list under reflectOpacity: 1 for the woman, 0.25 for the man and
    // null where there is no face.
    EXPECT_EQ(rig.state("lenses")["reflectOpacity"], listOf(10, nullptr, {1, 0.25}));
    EXPECT_EQ(rig.state("expression_detect_0")["face_attr_force_detect"], 0);
}

}  // namespace
}  // namespace zelvo::test
