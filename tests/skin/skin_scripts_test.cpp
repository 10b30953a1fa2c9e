/*
 * Runs skin packages in rigs that execute their scripts without drawing, and checks what these
 * leave on materials, meshes, renderers, graph nodes and the log. A test hands an analysis to
 * given(), which runs one frame, sends slider values with set() and reads the outcome through the
 * helpers at the top. What is set after given() has had no frame until frames() follows, and
 * several expectations hold for one exact frame only.
 */
#include <set>

#include "skin/face_beauty.h"
#include "skin/face_mesh_fitter.h"
#include "skin/mouth_close_indices.h"
#include "support/rig.h"
#include "trials/subject.h"

namespace zelvo::test {
namespace {

using testing::ElementsAre;

constexpr Size frame{200, 100};

ValueMap stateOf(const FeatureHandle& feature) {
    ValueMap state;
    feature.describe(state);
    return state;
}

Rig& given(Rig& rig, Analysis analysis) {
    rig.player.setAnalysis(std::move(analysis));
    return rig.frames();
}

/// A material of an entity's table with the block of its last draw.
ValueMap drawnValues(Rig& rig, std::string_view table, std::string_view key) {
    const auto material = rig.component<KeyValueTable>(table).get(key).valueOr<MaterialPtr>();
    ValueMap values = *material;
    // The block is held weakly and may be gone; then the material's own values are returned alone.
    if (const auto block = material->lastBlock.lock()) values.setAll(*block);
    return values;
}

const GraphNode& nodeOf(Rig& rig, std::string_view name) {
    return *rig.host().graph().find({GraphNodeRef::defaultGraph, name});
}

/// The strength of each of the first three faces; -1 where it is not drawn.
std::vector<double> drawnStrengths(Rig& rig, const std::string& entity, std::string_view uniform) {
    std::vector<double> strengths;
    // The first face's entity has no suffix and the clones count from 1. All three must exist even
    // when fewer faces are drawn, since a missing one throws.
    for (const char* suffix : {"", "_cloned[1]", "_cloned[2]"}) {
        strengths.push_back(rig.component<Renderer>(entity + suffix).enabled ? rig.real(entity + suffix, uniform) : -1);
    }
    return strengths;
}

TEST(AutoRetouch, RoutesSlidersByPipeline) {
    // With 8 texture units feature 0 is off and feature 1 holds the values; with the second rig's
    // default settings feature 1 is off.
    Rig split("ZV_Auto", frame, {.textureUnits = 8});
    given(split, facesIn({})).set("smooth", 0.6).set("teeth+TeethIntensity+3", 0.3).set("whitenIntensity", 0.2);
    EXPECT_FALSE(split.feature(0).enabled());
    const ValueMap state = stateOf(split.feature(1));
    EXPECT_EQ(state.real("final_1/smoothIntensity"), 0.6);
    EXPECT_EQ(state.real("final_2/smoothIntensity"), 0.6);
    EXPECT_EQ(state.real("final_2/brightenTeethIntensity"), 0.3);
    EXPECT_FALSE(state.has("final_1/brightenTeethIntensity") || state.has("final_2/whitenIntensity"));

    Rig single("ZV_Auto", frame);
    Analysis faces = rowOfFaces(2);
    faces.faces->front().openMouth = true;
    given(single, faces).set("yaguang", 0.4).frames();
    EXPECT_FALSE(single.feature(1).enabled());
    EXPECT_EQ(single.real("final", "matteSkinIntensity"), 0.4);
    EXPECT_EQ(single.real("final", "useMask"), 1);
    EXPECT_EQ(single.real("final", "openMouth"), 0);
}

TEST(AutoRetouch, BlurStepFollowsTheFaceSizes) {
    // The steps fit 5.2 times a face's ratio, held between 0.5 and 3.4: 0.3 gives 1.56, 0.06 would
    // give 0.312 and is raised, 0.7 would give 3.64 and is cut. Of two faces the larger counts for
    // 0.1 with 0.45 (2.34), but the smaller for 0.1 with 0.3 (0.52).
    const std::pair<std::vector<float>, double> cases[]{{{0.3F}, 1.56},       {{0.06F}, 0.5},
                                                        {{0.7F}, 3.4},        {{0.1F, 0.45F}, 2.34},
                                                        {{0.1F, 0.3F}, 0.52}, {{0.04F, 0.2F}, 1.04}};
    for (const auto& [ratios, step] : cases) {
        std::vector<Box> boxes;
        for (const float ratio : ratios) boxes.push_back({0.1F, 0.1F, ratio, ratio});
        Rig rig("ZV_Auto", frame);
        given(rig, facesIn(boxes));
        EXPECT_NEAR(rig.real("eye_heavy_blur_h", "blurStep"), step, 1e-4);
        EXPECT_NEAR(rig.real("eye_heavy_blur_w", "blurStep"), step, 1e-4);
    }
}

TEST(AutoRetouch, TeethTableHasItsSizeAndEnds) {
    const std::vector<Index> indices = mouthCloseIndices();
    // A wrong size has to end the test here, because the iterator ranges below need at least 12
    // entries.
    ASSERT_EQ(indices.size(), 1113U);
    const std::set<Index> points(indices.begin(), indices.end());
    EXPECT_EQ(points.size(), 190U);
    EXPECT_EQ(*points.begin(), 0U);
    EXPECT_EQ(*points.rbegin(), 247U);
    EXPECT_THAT(std::vector(indices.begin(), indices.begin() + 12),
                testing::ElementsAre(183, 172, 171, 236, 235, 13, 238, 14, 15, 14, 13, 108));
    EXPECT_THAT(std::vector(indices.end() - 3, indices.end()), testing::ElementsAre(216, 217, 232));
}

TEST(SmoothV10, FitsFiveFacesAndMapsItsSliders) {
    Rig rig("mopi", frame);
    given(rig, rowOfFaces(7)).set("Smooth_ALL", 1).set("Perioral_ALL", 1).frames();
    const auto mesh = rig.component<KeyValueTable>("SmoothV10").get("makeup_facemesh").valueOr<MeshPtr>();
    // Seven faces are given but five are fitted: 5 x 768 indices make 3840, next to 145 vertices
    // for each face.
    EXPECT_EQ(mesh->indices().size(), 3840U);
    EXPECT_EQ(mesh->subMeshes()[0].indexCount, 3840U);
    EXPECT_EQ(mesh->vertices().size(), 5 * 145U);

    const ValueMap values = drawnValues(rig, "SmoothV10", "smooth_material");
    EXPECT_EQ(values.real("smoothIntensity"), 0.5625);
    EXPECT_EQ(values.real("sharpIntensity"), 0.3);
    EXPECT_EQ(values.real("eyeDetailIntensity"), 1);
    EXPECT_EQ(values.real("widthOffset"), 1.0 / 200);
    EXPECT_FALSE(values.has("removePerioralIntensity"));
    const auto matrix = drawnValues(rig, "SmoothV10", "makeup_material").get("uMVPMatrix").valueOr<glm::mat4>();
    EXPECT_LT(glm::distance(matrix * glm::vec4(200, 100, 0, 1), glm::vec4(1, -1, 0, 1)), 1e-6);

    // An unavailable analysis keeps the last fitted faces, while one without faces empties the
    // mesh. Both are read through the pointer taken above, so the package has to refill that same
    // mesh.
    given(rig, {.available = false});
    EXPECT_EQ(mesh->subMeshes()[0].indexCount, 3840U);
    given(rig, facesIn({}));
    EXPECT_EQ(mesh->subMeshes()[0].indexCount, 0U);
}

TEST(AcneRemoval, KeepsAFacesOwnValueAndSwitchesToTrackIds) {
    const std::string tag = "acne_removal_intensity";
    Rig rig("acne_removal", frame);
    Analysis faces = rowOfFaces(3);
    faces.faces->at(2).trackId = -1;
    // The order of the events is the case here. Index 1.7 picks the second face, which gets 0.8 as
    // its own value; after index -1 the 0.0001 goes to the faces without one, and is too weak for
    // them to be drawn.
    given(rig, faces).set("currentIndex", 1.7).set(tag, 0.8).set("currentIndex", -1).set(tag, 0.0001).frames();
    EXPECT_THAT(drawnStrengths(rig, "face_gan", "u_intensity"), ElementsAre(-1, 0.8, -1));
    EXPECT_THAT(drawnStrengths(rig.set(tag, 0.3).frames(), "face_gan", "u_intensity"), ElementsAre(0.3, 0.8, 0.3));
    // From here on values go by track id: the first face takes 0.6, the second loses its own 0.8
    // and falls back to the common 0.3, and the third, with track id -1, is no longer drawn.
    rig.set("currentTrackId", 10).set(tag, 0.6).frames();
    EXPECT_THAT(drawnStrengths(rig, "face_gan", "u_intensity"), ElementsAre(0.6, 0.3, -1));
    EXPECT_EQ(rig.entity("face_gan_cloned[9]").parent()->name, "Camera_entity");
}

TEST(AcneRemoval, AnalysesOnceAndNeverDrawsALaterFace) {
    Rig rig("acne_removal", frame);
    given(rig.set("acne_removal_intensity", 1), facesIn({}));
    EXPECT_THAT(rig.log, ElementsAre("corvin face count is 0 "));
    // The node runs in the first frame that has a face and has stopped by the next, so the face
    // that joins then stays undrawn.
    EXPECT_TRUE(nodeOf(given(rig, rowOfFaces(1)), "script_10").running());
    EXPECT_FALSE(nodeOf(given(rig, rowOfFaces(2)), "script_10").running());
    EXPECT_THAT(drawnStrengths(rig.frames(), "face_gan", "u_intensity"), ElementsAre(1, -1, -1));
}

TEST(AcneRemoval, DrawsTheLargestFacesOfTheGroupsAndNothingForBrokenCounts) {
    const std::tuple<const char*, Datum, std::vector<double>> cases[]{
        {"groupNum", 2.0, {-1, 1, 1}},
        {"groupNum", -1.0, {-1, -1, -1}},
        {"groupNum", std::string("many"), {-1, -1, -1}},
        {"globalTexNum", -1.0, {-1, -1, -1}},
        {"groupTexNumList", std::vector<double>{1, -1}, {1, -1, -1}},
    };
    for (const auto& [key, value, expected] : cases) {
        // The boxes cover 0.02, 0.18 and 0.08 of the picture, so a groupNum of 2 leaves out the
        // first face.
        Analysis analysis = facesIn({{0, 0.3F, 0.1F, 0.2F}, {0.2F, 0.3F, 0.3F, 0.6F}, {0.6F, 0.3F, 0.2F, 0.4F}});
        analysis.nodes["script_10"][key] = value;
        Rig rig("acne_removal", frame);
        given(rig.set("acne_removal_intensity", 1), analysis);
        EXPECT_EQ(drawnStrengths(rig, "face_gan", "u_intensity"), expected) << key;
    }
}

TEST(FaceBeauty, ScalesTheStrengthAndPlacesTheQuad) {
    Rig rig("one_key_enhance_face_beauty", frame);
    given(rig.set("face_adjust_intensity", -0.5), rowOfFaces(2));
    EXPECT_THAT(drawnStrengths(rig, "face_gan", "u_intensity"), ElementsAre(-0.3, -0.3, -1));
    // The scale seen above is 0.6, which makes this 0.00096, too little to be drawn.
    rig.set("face_adjust_intensity", 0.0016).frames();
    EXPECT_THAT(drawnStrengths(rig, "face_gan", "u_intensity"), ElementsAre(-1, -1, -1));

    Mesh quad;
    const auto image = std::make_shared<AlgorithmImage>(Size{256, 256}, PixelFormat::Rgba8);
    face_beauty::placeQuad(quad, {image, {1000, 800}, glm::mat3x2(1, 0, 0, 1, 100, 200)});
    // The image's top left lands on pixel (100, 200) of 1000 x 800 and its bottom right on (356,
    // 456). Vertex 0 is the bottom left: x = 2 * 100 / 1000 - 1 = -0.8 and y = 1 - 2 * 456 / 800 =
    // -0.14. Vertex 3 is the top right.
    EXPECT_LT(glm::distance(quad.vertices()[0].position, {-0.8, -0.14, 0}), 1e-5);
    EXPECT_LT(glm::distance(quad.vertices()[3].position, {-0.288, 0.5, 0}), 1e-5);
}

TEST(LiveSmoothing, SendsASizeOneTickLateAndDropsLostFaces) {
    Rig rig("one_key_enhance_face_beauty_live", frame);
    rig.player.setAnalysis(rowOfFaces(2));
    const auto sizeAfterTick = [&] {
        rig.player.runFrame(0.0101);
        return rig.material("makeup").get("inputTextureSize").valueOr<glm::vec2>();
    };
    // Each tick shows the size known to the one before, so a new input needs two ticks to arrive.
    EXPECT_EQ(sizeAfterTick(), glm::vec2(1));
    EXPECT_EQ(sizeAfterTick(), frame.vec());
    rig.player.setInput(flatPicture({50, 60}, Pixel(255)));
    EXPECT_EQ(sizeAfterTick(), frame.vec());
    EXPECT_EQ(sizeAfterTick(), glm::vec2(50, 60));
    EXPECT_EQ(stateOf(rig.feature()).real("makeup@vertices"), 496);

    given(rig, facesIn({})).frames();
    EXPECT_EQ(stateOf(rig.feature()).real("makeup@vertices"), 4);
    EXPECT_EQ(rig.real("makeupPost", "useFaceMask"), 0);
}

TEST(EvenTone, ControllerSwitchesByItsSlidersAndByExclusivity) {
    Rig rig("skinUnify_video", frame);
    const auto running = [&] {
        EXPECT_EQ(nodeOf(rig, "script_0").enabled, rig.feature().enabled());
        EXPECT_EQ(nodeOf(rig, "FaceAlign_yunfu_fuling").enabled, rig.feature().enabled());
        return rig.feature().enabled();
    };
    rig.set("Skin_Unified", -0.2).set("Internal_OriginalSkin", 1);
    EXPECT_FALSE(running());
    given(rig, rowOfFaces(1));
    EXPECT_TRUE(running());
    EXPECT_FALSE(rig.feature(1).enabled());
    rig.set("eye_detail_ovix+removePouchIntensity+50001", 0.3).play(R"({"exclusive": true})").set("other", 1);
    EXPECT_TRUE(running()) << "exclusivity is read with the next face info";
    given(rig, rowOfFaces(2)).set("Skin_Unified", 0.5);
    EXPECT_FALSE(running());
}

TEST(EvenTone, ClampsTheStrengthAndHalvesItOnMaleFacesInTheCamera) {
    Analysis faces = rowOfFaces(2);
    faces.faces->front().gender = Gender::Male;
    Rig video("skinUnify_video", frame), camera("zv_camera_yunfu", frame);
    given(video.set("Skin_Unified", 1.4), faces);
    given(camera.set("Internal_OriginalSkin", 0.8), faces);
    // 1.4 is cut to 1 for both faces here; in the camera package the male face gets 0.8 / 2 = 0.4.
    EXPECT_THAT(drawnStrengths(video, "ganSmooth", "smoothIntensity"), ElementsAre(1, 1, -1));
    EXPECT_THAT(drawnStrengths(camera, "ganSmooth", "smoothIntensity"), ElementsAre(0.4, 0.8, -1));
}

TEST(ClarityAndFoundation, SettlesAfterAChangeOfFacesAndStandsStillWhileExclusive) {
    Rig rig("ruihua", frame);
    const auto valueOf = [&](const char* material, const char* name) {
        return drawnValues(rig, "ClarityAndFoundation", material).get(name);
    };
    const auto ratio = [&] { return valueOf("maskrefine_material", "ratio").number(); };
    const auto isOdd = [&] {
        return valueOf("fusion_material", "newGradimage") ==
               rig.component<KeyValueTable>("ClarityAndFoundation").get("prefusion_rt");
    };
    Analysis faces = rowOfFaces(2);
    given(rig.set("Clear_ALL", 0.6), faces);
    EXPECT_EQ(valueOf("prefusion_material", "frameindex").number(), 0);
    EXPECT_TRUE(isOdd());

    // The 5 exclusive frames must not count: the first frame and the last 58 make 59, and the
    // ratio is still 0.05. The next frame is the 60th and brings 0.5, which would have come sooner
    // had the 5 been counted.
    rig.play(R"({"exclusive": true}, {"frames": 5}, {"exclusive": false}, {"frames": 58})");
    EXPECT_EQ(ratio(), 0.05);
    EXPECT_TRUE(isOdd());
    rig.frames();
    EXPECT_EQ(ratio(), 0.5);
    EXPECT_FALSE(isOdd());

    // The same faces in another order already count as a change, so the ratio starts again from
    // 0.05.
    std::swap(faces.faces->front(), faces.faces->back());
    given(rig, faces);
    EXPECT_EQ(ratio(), 0.05);
}

TEST(SmartColour, ShowsTheInputWhileTheNodeFails) {
    Rig rig("smart_color", frame);
    const auto showsInput = [&] {
        return rig.material("CorvinAlgorithm").texture("resultTexture") == rig.feature().scene().input();
    };
    given(rig.set("effects_adjust_intensity", 0.8), {.nodes = {{"vhdr_0", {{"errorCode", 3.0}}}}});
    EXPECT_EQ(rig.real("CorvinAlgorithm", "intensity"), 0);
    EXPECT_TRUE(showsInput());
    EXPECT_THAT(rig.log, ElementsAre("errorCode:3"));
    // The slider is not sent again, so its 0.8 must have outlived the failure.
    EXPECT_EQ(given(rig, {}).real("CorvinAlgorithm", "intensity"), 0.8);
    EXPECT_FALSE(showsInput());
}

}  // namespace
}  // namespace zelvo::test
