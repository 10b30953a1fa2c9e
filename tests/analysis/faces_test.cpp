/*
 * Checks the finding of faces, the ids they keep from one picture to the next, and the statistics
 * of a picture's structure. The finder cases set a picture on an Analyzer and then ask it for
 * faces; a landmark model that cannot be read comes to light at that request. The tracker is
 * driven directly with hand-made boxes. The statistics case has to run the rig's frames before it
 * takes results over from the host, since there is nothing to take until then. Landmarks are
 * shares of the picture's width and height, so known and found points compare at any size.
 */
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
    // One analyzer serves both sizes, so the second picture must replace the faces of the first.
    // Index and tracked id have to agree in each, with the left face as 0.
    for (const Size size : {Size{512, 300}, Size{3072, 1800}}) {
        analyzer.setPicture(std::make_shared<AlgorithmImage>(resized(subject.picture, size)));
        const FaceList& faces = *analyzer.faces();
        ASSERT_EQ(faces.size(), 2U);
        for (std::size_t i = 0; i < faces.size(); ++i) {
            EXPECT_EQ(faces[i].base.trackedId, int(i));
            EXPECT_FALSE(faces[i].openMouth);
            for (const std::size_t point : {landmark::leftEye.pupil, landmark::noseTip, landmark::mouthRight}) {
                const Point known = subject.analysis.faces->at(i).points[point];
                // The distance is in shares of the picture: 0.008 allows about 4 pixels across at
                // a width of 512 and about 25 at 3072.
                EXPECT_LT(glm::distance(faces[i].base.points106[point], {known.x, known.y}), 0.008) << point;
            }
        }
    }
    // Pictures without a face, some far too small or narrow for one, must give an empty list and
    // neither a null one nor an error.
    for (const Size size : {Size{1, 1}, Size{1, 4000}, Size{64, 64}}) {
        analyzer.setPicture(std::make_shared<AlgorithmImage>(colourfulPicture(size)));
        EXPECT_TRUE(analyzer.faces()->empty());
    }
}

TEST(FaceFinder, FindsTheEyesAndLipsOfATiltedFace) {
    const Subject upright = portrait();
    const glm::vec2 source = Size{upright.picture.width, upright.picture.height}.vec();
    const Size size{400, 400};
    Analyzer analyzer;
    for (const float degrees : {-36.0F, 32.0F, 40.0F}) {
        const float turn = glm::radians(degrees);
        // glm takes the columns first, so this turns the x axis towards the y axis. As y points
        // down, a positive angle tilts the face clockwise on the screen.
        const glm::mat2 rotation(std::cos(turn), std::sin(turn), -std::sin(turn), std::cos(turn));
        const auto tilted = [&](glm::vec2 inSource) {
            return rotation * (inSource - source / 2.0F) + size.vec() / 2.0F;
        };
        // Each target pixel looks up where it came from, which leaves no holes. That needs the
        // inverse of `tilted`, and the transpose of a rotation is its inverse. The half added to x
        // and y takes the pixel's centre.
        const Picture picture = makePicture(size, [&](int x, int y) {
            const glm::ivec2 from =
                glm::transpose(rotation) * (glm::vec2(x, y) + 0.5F - size.vec() / 2.0F) + source / 2.0F;
            const bool inside = glm::all(glm::greaterThanEqual(from, glm::ivec2(0))) &&
                                glm::all(glm::lessThan(from, glm::ivec2(source)));
            return inside ? pixelAt(upright.picture, from.x, from.y) : Pixel(128);
        });
        analyzer.setPicture(std::make_shared<AlgorithmImage>(picture));
        const FaceList& faces = *analyzer.faces();
        ASSERT_EQ(faces.size(), 1U) << degrees;
        float worst = 0;
        // The outlines of the eyes, their centres and the lips, where makeup goes.
        for (const auto& [first, end] : {std::pair(52, 64), std::pair(72, 78), std::pair(84, 104)}) {
            for (auto point = static_cast<std::size_t>(first); point < static_cast<std::size_t>(end); ++point) {
                const Point known = upright.analysis.faces->front().points[point];
                // The known point is a share of the upright picture, so it becomes pixels there
                // before it is turned about the centre. The found point is a share of the 400 by
                // 400 canvas, and both end up in canvas pixels.
                const glm::vec2 expected = tilted(glm::vec2(known.x, known.y) * source);
                worst = std::max(worst, glm::distance(faces.front().base.points106[point] * size.vec(), expected));
            }
        }
        // The worst single point counts rather than the mean, so one eye or lip that slips cannot
        // hide among the good points. 3 pixels are 0.75% of the canvas.
        EXPECT_LT(worst, 3.0F) << degrees;
    }
}

TEST(FaceFinder, AMissingModelMattersOnlyWhenFacesMustBeFound) {
    Rig rig(Package{.name = "faces", .analysis = onFaces(), .features = {sceneFeature("f", [](SceneBuilder&) {})}},
            Size{72, 128}, {.faceModel = "no/such/model"});
    EXPECT_THAT([&] { rig.frames(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("libdlib-data")));
    // The same rig goes on after the failure: once the app gives the faces, the model is no longer
    // needed and the frames run.
    rig.player.setAnalysis(rowOfFaces(1));
    EXPECT_NO_THROW(rig.frames());
}

TEST(FaceFinder, FacesFoundAheadAreOfThePictureAskedAbout) {
    const Subject subject = twoPortraits();
    const auto two = std::make_shared<AlgorithmImage>(resized(subject.picture, {512, 300}));
    Analyzer analyzer;
    analyzer.setPicture(two);
    analyzer.findFacesAhead();
    // This picture has the same size as the one searched ahead, so the size cannot tell them
    // apart. The two faces found for the earlier picture must not be handed out for this one.
    analyzer.setPicture(std::make_shared<AlgorithmImage>(colourfulPicture({512, 300})));
    EXPECT_TRUE(analyzer.faces()->empty());
    analyzer.setPicture(two);
    analyzer.findFacesAhead();
    EXPECT_EQ(analyzer.faces()->size(), 2U);

    Analyzer withoutModel("no/such/model");
    withoutModel.setPicture(two);
    // A search ahead keeps its failure to itself; the error reaches the caller that asks for the
    // faces.
    EXPECT_NO_THROW(withoutModel.findFacesAhead());
    EXPECT_THAT([&] { withoutModel.faces(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("libdlib-data")));
}

TEST(FaceTracker, IdsFollowTheirFaces) {
    FaceTracker tracker;
    const auto idsOf = [&](const std::vector<Face>& faces) {
        std::vector<int> ids;
        const FaceListPtr records = tracker.track(faces, {100, 100});
        for (const FaceRecords& face : *records) ids.push_back(face.base.trackedId);
        return ids;
    };
    // `moved` is `left` shifted by a quarter of its width. They share 0.15 of a joint width of
    // 0.25, an overlap of 0.6, enough to count as the same face.
    const Box left{0.1F, 0.1F, 0.2F, 0.2F}, moved{0.15F, 0.1F, 0.2F, 0.2F}, right{0.6F, 0.1F, 0.2F, 0.2F};
    EXPECT_THAT(idsOf({{left}, {right}}), ElementsAre(0, 1));
    EXPECT_THAT(idsOf({{right}, {moved}}), ElementsAre(1, 0));
    // The last face brings its own id 2, which wins over the 0 that its overlap with `moved` would
    // give. The middle box matches nothing and is new; it gets 3, as 2 is already claimed in the
    // same list.
    EXPECT_THAT(idsOf({{right}, {{0.4F, 0.6F, 0.2F, 0.2F}}, {left, 2}}), ElementsAre(1, 3, 2));
}

TEST(StructureStatistics, DescribeThePictureAndStayWhileTheNodeIsPaused) {
    Rig rig(Package{.name = "structure", .analysis = {.nodes = StructureStatistics::nodes()}},
            makePicture({200, 100}, [](int x, int) { return x < 50 ? Pixel(51, 51, 51, 255) : Pixel(204); }));
    StructureStatistics statistics;
    EXPECT_FALSE(statistics.takeOver(rig.host()));
    EXPECT_EQ(statistics.histogramWidth(), 0);
    ASSERT_TRUE(statistics.takeOver(rig.frames().host()));

    // Reads the texture as four floats a texel, and by `x` alone, so it stays in the first row.
    const auto texel = [](const TexturePtr& texture, std::size_t x) {
        return reinterpret_cast<const glm::vec4*>(texture->image()->bytes().data())[x];
    };
    // 50 of the 200 columns have the value 0.2 and the rest 0.8, so a quarter of the picture lies
    // below the middle of the 256 steps.
    EXPECT_NEAR(texel(statistics.texH(), 128).g, 0.25, 1e-4);
    // The base keeps the edge.
    EXPECT_NEAR(texel(statistics.texS(), 49).b, 0.2, 0.05);
    EXPECT_NEAR(texel(statistics.texS(), 50).b, 0.8, 0.05);

    StructureStatistics::pause(rig.host(), true);
    // A paused node delivers nothing new, yet the statistics taken over before remain, as the
    // width of 256 shows.
    EXPECT_FALSE(statistics.takeOver(rig.frames().host()));
    EXPECT_EQ(statistics.histogramWidth(), 256);
}

}  // namespace
}  // namespace zelvo::test
