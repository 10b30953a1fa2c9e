/*
 * Follows face data from tracked records to the meshes drawn with it. The early tests check the
 * 248 landmarks, their triangles and the face surface directly on records, without rendering. The
 * later ones run a small package with two passes and inspect what the host publishes in its frame
 * bundle. FaceMaskMesh reads those published lists, so its test must first let frames run until
 * they exist.
 */
#include <set>

#include "analysis/analyzer.h"
#include "core/face/face_keys.h"
#include "core/face/face_mask_mesh.h"
#include "core/face/face_values.h"
#include "core/face/landmark248.h"
#include "core/face/standard_face.h"
#include "core/face/triangulation.h"
#include "core/shaders.h"
#include "support/rig.h"
#include "trials/subject.h"

namespace zelvo::test {
namespace {

using testing::ElementsAre;

// Uses a fresh tracker for each call, so no earlier face influences the records.
FaceRecords recordsOf(const Face& face, Size picture = {512, 600}) {
    return FaceTracker().track({&face, 1}, picture)->front();
}

TEST(Landmark248, JoinsTheRecordsAndLeavesOutWhatIsMissing) {
    FaceRecords face;
    face.base.points106[46] = {0.5, 0.5};
    face.base.points106[43] = {0.75, 0.5};
    face.base.points106[34] = {0.25, 0.375};
    // Without the extra record there are the 106 base points and 8 derived ones.
    EXPECT_EQ(getLandmark248(face).size(), 114U);

    // Two brows of 13, four lids of 11 and 64 lip points bring 114 to 248.
    face.extra = {.eyebrowCount = 13, .lipCount = 64};
    face.extra->leftEye[21] = {1, 1};
    face.extra->leftEye[0] = {2, 2};
    face.extra->lipPoints[60] = {3, 3};
    face.extra->lipPoints[63] = {4, 4};
    const std::vector<glm::vec2> points = getLandmark248(face);
    ASSERT_EQ(points.size(), 248U);
    // The derived points lie on lines from point 46: three times as far as point 43 gives 0.5 + 3
    // * 0.25 = 1.25, and twice as far as point 34 gives (0, 0.25).
    EXPECT_EQ(points[113], glm::vec2(1.25, 0.5));
    EXPECT_EQ(points[106], glm::vec2(0, 0.25));
    // Eye and lip points are reordered on the way: the eye's entry 21 lands at 140 and its entry 0
    // at 151.
    EXPECT_THAT((std::array{points[140].x, points[151].x, points[184].x, points[217].x}), ElementsAre(1, 2, 3, 4));

    face.extra->eyebrowCount = 0;
    // Both brows drop out and later points move up: 248 - 26 = 222.
    EXPECT_EQ(getLandmark248(face).size(), 222U);
}

TEST(StandardFace, TrianglesFollowTheOutlinesAndNeverFold) {
    const std::span<const Index> triangles = faceTriangles();
    std::set<std::pair<std::size_t, std::size_t>> edges;
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        // Joins each corner to the next, the third back to the first: i = 5 pairs with 3. Sorting
        // the pair lets an edge be found whichever way a triangle runs along it. The references
        // from minmax point to temporaries, which last until the insert has copied them.
        edges.insert(std::minmax<std::size_t>(triangles[i], triangles[i % 3 == 2 ? i - 2 : i + 1]));
    }
    // The jaw, a brow's top, the four lids and the four edges of the lips.
    for (const landmark::Run run : {landmark::jaw,
                                    {114, 7},
                                    {140, 11},
                                    {151, 11},
                                    {162, 11},
                                    {173, 11},
                                    {184, 17},
                                    {201, 17},
                                    {218, 15},
                                    {233, 15}}) {
        for (std::size_t i = run.first; i < run.last(); ++i) EXPECT_TRUE(edges.contains({i, i + 1})) << i;
    }
    for (const glm::vec2 uv : standardFaceUv()) EXPECT_EQ(uv, glm::clamp(uv, 0.0F, 1.0F));

    for (const Face& face : {portraitFace(), Face{.box = {0.2F, 0.2F, 0.3F, 0.5F}}}) {
        const std::vector<glm::vec2> points = getLandmark248(recordsOf(face));
        for (auto corner = triangles.begin(); corner != triangles.end(); corner += 3) {
            // A negative area would mean a triangle turned over; the small slack admits flat
            // triangles and rounding.
            EXPECT_GE(signedArea(points[corner[0]], points[corner[1]], points[corner[2]]), -1e-8)
                << corner[0] << ' ' << corner[1] << ' ' << corner[2];
        }
    }
}

TEST(FaceSurface, ProjectsOntoTheLandmarks) {
    const FaceRecords face = recordsOf(portraitFace());
    ASSERT_GE(face.mesh->vertices.size(), 1200U);
    // The largest z is the point nearest the viewer, which should be the tip of the nose.
    const glm::vec3 nearest = std::ranges::max(face.mesh->vertices, {}, [](glm::vec3 vertex) { return vertex.z; });
    const glm::vec4 seen = face.mesh->mvpMatrix * glm::vec4(nearest, 1);
    // Compares x and y without dividing by w, so it counts on a matrix that keeps w at 1.
    EXPECT_LT(glm::distance(glm::vec2(seen), pictureToDevice(face.base.points106[landmark::noseTip])), 0.03);
    for (const glm::vec3 normal : face.mesh->normals) EXPECT_GT(normal.z, 0);
}

TEST(FaceValues, OwnValueThenAllFacesThenNothing) {
    FaceAdjustMaps values;
    values.storeForSelection("a", 1, 0.8);
    EXPECT_EQ(values.getValue(1, "a"), 0.8);
    EXPECT_FALSE(values.getValue(0, "a"));
    values.store("a", allFaces, 0.2);
    EXPECT_EQ(values.getValue(1, "a"), 0.8);
    EXPECT_EQ(values.getValue(0, "a"), 0.2);
    // A negative selection stands for all faces and also overrides face 1's own 0.8, unlike the
    // plain store above, which left it in place.
    values.storeForSelection("a", -3, 0.3);
    EXPECT_EQ(values.getValue(1, "a"), 0.3);
    EXPECT_FALSE(values.getValue(1, "b"));
}

Package maskPackage() {
    return {.name = "mask", .analysis = onFaces(), .features = {generalEffectFeature("mask", [](SceneBuilder& scene) {
                                                       for (const char* name : {"makeup", "teeth"})
                                                           scene.pass(name, shaders::copy);
                                                   })}};
}

TEST(FaceValues, SlotsAreOrderedByArea) {
    Rig rig(maskPackage());
    rig.player.setAnalysis(facesIn({{0, 0, 0.1F, 0.2F}, {0, 0, 0.3F, 0.3F}, {0, 0, 0.5F, 0.1F}}));
    const FaceInfoBySize slots = facesBySize(*rig.frames().host().currentAlgorithmResult());
    // The areas are 0.02, 0.09 and 0.05, so the order is 1, 2, 0. Ids are the index plus 10, and
    // an unused slot has id -1.
    EXPECT_THAT((std::array{slots[0].index, slots[1].index, slots[2].id, slots[3].id}), ElementsAre(1, 2, 10, -1));
}

TEST(FaceKeys, LagOneFrameAndSettlingWaitsForThem) {
    Rig rig(maskPackage(), Size{200, 100});
    const FrameBundle& bundle = rig.host().frameBundle();
    rig.player.setAnalysis(rowOfFaces(2));
    rig.frames();
    // The first frame with faces does not have their points yet; they appear with the second.
    EXPECT_FALSE(facePointsIn(bundle, 0));
    rig.frames();
    EXPECT_EQ(bundle.readInteger("cv248id_1"), 11);
    // Points are in pixels: the second of two faces is centred in the right half of a width of
    // 200, at 150.
    EXPECT_NEAR(facePointsIn(bundle, 1)[landmark::chin].x, 150, 1e-3);
    EXPECT_NEAR(facePointsIn(bundle, 1)[landmark::chin].y, 60, 1e-3);
    EXPECT_THAT(rig.player.warnings(), testing::IsEmpty());

    rig.player.setAnalysis(rowOfFaces(0));
    rig.player.settle();
    EXPECT_FALSE(facePointsIn(bundle, 0) || facePointsIn(bundle, 1));
    EXPECT_THAT(rig.player.warnings(), ElementsAre("no face found, so mask can do nothing"));
}

TEST(FaceMaskMesh, HoldsFiveFacesAndKeepsThemThroughBrokenLists) {
    Rig rig(maskPackage());
    auto& feature = *asGeneralEffectFeature(&rig.feature());
    const Mesh& mesh = *rig.component<MeshRenderer>("makeup").mesh;
    FaceMaskMesh mask({.teethPass = "teeth", .teethTriangles = {0, 1, 2}});
    // Nothing has been published before the first frame, so the call must refuse and leave the
    // pass its full-screen quad.
    EXPECT_FALSE(mask.setBrcData(feature));
    EXPECT_TRUE(mesh.isFullScreenQuad());

    Analysis analysis = rowOfFaces(7);
    analysis.faces->at(1).openMouth = true;
    rig.player.setAnalysis(analysis);
    rig.player.settle();
    EXPECT_TRUE(mask.setBrcData(feature));
    // Of the seven faces five are kept, 248 vertices each, with the face's number in texCoord.z.
    ASSERT_EQ(mesh.vertices().size(), 5 * 248U);
    EXPECT_EQ(mesh.vertices()[247].texCoord.z, 0);
    EXPECT_EQ(mesh.vertices()[248].texCoord.z, 1);
    // Index 4 is the middle corner of the second face's triangle: 248 + 1.
    EXPECT_EQ(rig.component<MeshRenderer>("teeth").mesh->indices()[4], 249U);

    // The faults are an index past 247, an incomplete triangle, a negative index, and lists of the
    // wrong length; 248 points need 496 floats, not 497.
    const std::pair<std::string, std::vector<float>> faults[]{
        {"cv248index_1", {0, 1, 248}}, {"cv248index_1", {0, 1}},  {"cv248index_1", {0, 1, -1}},
        {"cv248uv_0", {0, 0}},         {"cv248points_0", {0, 0}}, {"cv248points_0", std::vector<float>(497)}};
    FrameBundle& bundle = rig.host().frameBundle();
    for (const auto& [key, broken] : faults) {
        // A copy, so that the entry can be restored and each fault is met alone.
        const std::vector<float> sound = *bundle.readFloats(key);
        bundle.writeFloats(key, broken);
        EXPECT_FALSE(mask.setBrcData(feature)) << key;
        EXPECT_EQ(mesh.vertices().size(), 5 * 248U);
        bundle.writeFloats(key, sound);
    }
}

}  // namespace
}  // namespace zelvo::test
