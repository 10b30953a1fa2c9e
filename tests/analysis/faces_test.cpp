#include "analysis/analyzer.h"
#include "core/analysis/structure_statistics.h"
#include "support/rig.h"
#include "trials/subject.h"
#include "zelvo/error.h"

namespace zelvo::test {
namespace {

using testing::ElementsAre;

TEST(FaceFinder, FindsFacesFromLeftToRightAtAnySize) {
    Analyzer analyzer;
    const Subject subject = twoPortraits();
    for (const Size size : {Size{512, 300}, Size{3072, 1800}}) {
        analyzer.setPicture(std::make_shared<AlgorithmImage>(resized(subject.picture, size)));
        const FaceList& faces = *analyzer.faces();
        ASSERT_EQ(faces.size(), 2U);
        for (std::size_t i = 0; i < faces.size(); ++i) {
            EXPECT_EQ(faces[i].base.trackedId, int(i));
            EXPECT_FALSE(faces[i].openMouth);
            for (const std::size_t point : {landmark::leftEye.pupil, landmark::noseTip, landmark::mouthRight}) {
                const Point known = subject.analysis.faces->at(i).points[point];
                EXPECT_LT(glm::distance(faces[i].base.points106[point], {known.x, known.y}), 0.008) << point;
            }
        }
    }
    for (const Size size : {Size{1, 1}, Size{1, 4000}, Size{64, 64}}) {
        analyzer.setPicture(std::make_shared<AlgorithmImage>(colourfulPicture(size)));
        EXPECT_TRUE(analyzer.faces()->empty());
    }
}

TEST(FaceFinder, AMissingModelMattersOnlyWhenFacesMustBeFound) {
    Rig rig(Package{.name = "faces", .analysis = onFaces(), .features = {sceneFeature("f", [](SceneBuilder&) {})}},
            Size{72, 128}, {.faceModel = "no/such/model"});
    EXPECT_THAT([&] { rig.frames(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("libdlib-data")));
    rig.player.setAnalysis(rowOfFaces(1));
    EXPECT_NO_THROW(rig.frames());
}

TEST(FaceTracker, IdsFollowTheirFaces) {
    FaceTracker tracker;
    const auto idsOf = [&](const std::vector<Face>& faces) {
        std::vector<int> ids;
        const FaceListPtr records = tracker.track(faces, {100, 100});
        for (const FaceRecords& face : *records) ids.push_back(face.base.trackedId);
        return ids;
    };
    const Box left{0.1F, 0.1F, 0.2F, 0.2F}, moved{0.15F, 0.1F, 0.2F, 0.2F}, right{0.6F, 0.1F, 0.2F, 0.2F};
    EXPECT_THAT(idsOf({{left}, {right}}), ElementsAre(0, 1));
    EXPECT_THAT(idsOf({{right}, {moved}}), ElementsAre(1, 0));
    EXPECT_THAT(idsOf({{right}, {{0.4F, 0.6F, 0.2F, 0.2F}}, {left, 2}}), ElementsAre(1, 3, 2));
}

TEST(StructureStatistics, DescribeThePictureAndStayWhileTheNodeIsPaused) {
    Rig rig(Package{.name = "structure", .analysis = {.nodes = StructureStatistics::nodes()}},
            makePicture({200, 100}, [](int x, int) { return x < 50 ? Pixel(51, 51, 51, 255) : Pixel(204); }));
    StructureStatistics statistics;
    EXPECT_FALSE(statistics.takeOver(rig.host()));
    EXPECT_EQ(statistics.histogramWidth(), 0);
    ASSERT_TRUE(statistics.takeOver(rig.frames().host()));

    const auto texel = [](const TexturePtr& texture, std::size_t x) {
        return reinterpret_cast<const glm::vec4*>(texture->image()->bytes().data())[x];
    };
    EXPECT_NEAR(texel(statistics.texH(), 128).g, 0.25, 1e-4);
    // The base keeps the edge.
    EXPECT_NEAR(texel(statistics.texS(), 49).b, 0.2, 0.05);
    EXPECT_NEAR(texel(statistics.texS(), 50).b, 0.8, 0.05);

    StructureStatistics::pause(rig.host(), true);
    EXPECT_FALSE(statistics.takeOver(rig.frames().host()));
    EXPECT_EQ(statistics.histogramWidth(), 256);
}

}  // namespace
}  // namespace zelvo::test
