// Holds the face model to what dlib's detector finds when it is left to run all its filters by itself, and to the
// landmarks of the model as dlib reads it by itself, and so includes dlib.

#include "analysis/faces/face_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <vector>

#include <dlib/image_processing/frontal_face_detector.h>
#include <dlib/image_processing/shape_predictor.h>
#include <gmock/gmock.h>
#include <opencv2/imgproc.hpp>

#include "analysis/matrices.h"
#include "support/scratch_folder.h"
#include "trials/pictures.h"
#include "trials/subject.h"
#include "zelvo/error.h"
#include "zelvo/settings.h"

namespace zelvo::test {
namespace {

cv::Mat1b greyOf(const Picture& picture) {
    cv::Mat1b grey;
    cv::cvtColor(viewOf(AlgorithmImage(picture)), grey, cv::COLOR_RGBA2GRAY);
    return grey;
}

/// The two-face picture beside copies of it on a tilt either way, where the detector's filters for upright and for
/// tilted faces find the same faces in boxes that overlap.
Picture crowd() {
    const Picture two = twoPortraits().picture;
    const glm::vec2 centre = Size{two.width, two.height}.vec() / 2.0F;
    constexpr std::array<float, 3> tilts{0, 14, -16};
    return makePicture({int(tilts.size()) * two.width, two.height}, [&](int x, int y) {
        const float turn = glm::radians(tilts[static_cast<std::size_t>(x / two.width)]);
        const glm::mat2 rotation(std::cos(turn), std::sin(turn), -std::sin(turn), std::cos(turn));
        const glm::ivec2 from = rotation * (glm::vec2(x % two.width, y) + 0.5F - centre) + centre;
        const bool inside = from.x >= 0 && from.y >= 0 && from.x < two.width && from.y < two.height;
        return inside ? pixelAt(two, from.x, from.y) : Pixel(128);
    });
}

TEST(FaceModel, DetectsTheFacesThatTheDetectorFindsByItself) {
    FaceModel model(Settings().faceModel);
    dlib::frontal_face_detector detector = dlib::get_frontal_face_detector();
    for (const Picture& picture : {twoPortraits().picture, crowd(), resized(crowd(), {3072, 600})}) {
        const cv::Mat1b grey = greyOf(picture);
        dlib::array2d<unsigned char> image(grey.rows, grey.cols);
        for (int y = 0; y < grey.rows; ++y) std::copy_n(grey[y], grey.cols, &image[y][0]);
        std::vector<dlib::rect_detection> found;
        detector(image, found);
        std::vector<cv::Rect> expected;
        for (const dlib::rect_detection& face : found) {
            const dlib::rectangle& box = face.rect;
            if (face.detection_confidence >= FaceModel::minConfidence)
                expected.emplace_back(int(box.left()), int(box.top()), int(box.width()), int(box.height()));
        }
        EXPECT_GE(expected.size(), 2U) << picture.width;
        EXPECT_EQ(model.detect(grey), expected) << picture.width;
    }
}

/// The landmarks of each face, by the model in `path` as dlib reads it by itself.
std::vector<Landmarks68> dlibsOwnLandmarks(const std::string& path, const cv::Mat1b& grey,
                                           const std::vector<cv::Rect>& faces) {
    dlib::shape_predictor predictor;
    dlib::deserialize(path) >> predictor;
    dlib::array2d<unsigned char> image(grey.rows, grey.cols);
    for (int y = 0; y < grey.rows; ++y) std::copy_n(grey[y], grey.cols, &image[y][0]);
    std::vector<Landmarks68> all;
    for (const cv::Rect& face : faces) {
        const dlib::full_object_detection shape =
            predictor(image, dlib::rectangle(face.x, face.y, face.br().x - 1, face.br().y - 1));
        Landmarks68& points = all.emplace_back();
        for (std::size_t i = 0; i < points.size(); ++i) points[i] = {shape.part(i).x(), shape.part(i).y()};
    }
    return all;
}

/// The landmark model, with the pixels that its forests look at each put relative to the next landmark rather than the
/// nearest, as dlib itself never trains a model: the same pixels of the mean face, but not as the face bends.
void writeModelLookingFromOtherLandmarks(const std::string& path) {
    std::ifstream in(Settings().faceModel, std::ios::binary);
    int version = 0;
    dlib::matrix<float, 0, 1> initialShape;
    std::vector<std::vector<dlib::impl::regression_tree>> forests;
    std::vector<std::vector<unsigned long>> anchors;
    std::vector<std::vector<dlib::vector<float, 2>>> deltas;
    dlib::deserialize(version, in);
    dlib::deserialize(initialShape, in);
    dlib::deserialize(forests, in);
    dlib::deserialize(anchors, in);
    dlib::deserialize(deltas, in);
    const auto parts = static_cast<unsigned long>(initialShape.size() / 2);
    for (std::size_t forest = 0; forest < anchors.size(); ++forest) {
        for (std::size_t at = 0; at < anchors[forest].size(); ++at) {
            unsigned long& anchor = anchors[forest][at];
            const unsigned long next = (anchor + 1) % parts;
            deltas[forest][at] += dlib::impl::location(initialShape, anchor) - dlib::impl::location(initialShape, next);
            anchor = next;
        }
    }
    std::ofstream out(path, std::ios::binary);
    dlib::serialize(version, out);
    dlib::serialize(initialShape, out);
    dlib::serialize(forests, out);
    dlib::serialize(anchors, out);
    dlib::serialize(deltas, out);
}

TEST(FaceModel, LocatesTheLandmarksOfTheModelAsDlibReadsIt) {
    const cv::Mat1b grey = greyOf(twoPortraits().picture);
    const ScratchFolder folder;
    const std::string otherLandmarks = folder / "other.dat";
    writeModelLookingFromOtherLandmarks(otherLandmarks);
    std::vector<std::vector<Landmarks68>> byModel;
    for (const std::string& path : {Settings().faceModel, otherLandmarks}) {
        FaceModel model(path);
        const std::vector<cv::Rect> faces = model.detect(grey);
        ASSERT_EQ(faces.size(), 2U);
        std::vector<Landmarks68>& located = byModel.emplace_back();
        for (const cv::Rect& face : faces) located.push_back(model.locate(grey, face));
        EXPECT_EQ(located, dlibsOwnLandmarks(path, grey, faces)) << path;
    }
    // Else the second model would show nothing.
    EXPECT_NE(byModel.front(), byModel.back());
}

TEST(FaceModel, RefusesALandmarkModelThatEndsTooSoon) {
    const ScratchFolder folder;
    const std::string cut = folder / "cut.dat";
    {
        std::ifstream whole(Settings().faceModel, std::ios::binary);
        std::vector<char> start(1 << 16);
        whole.read(start.data(), std::streamsize(start.size()));
        std::ofstream(cut, std::ios::binary).write(start.data(), whole.gcount());
    }
    FaceModel model(cut);
    const cv::Mat1b grey = greyOf(portrait().picture);
    const std::vector<cv::Rect> faces = model.detect(grey);
    ASSERT_EQ(faces.size(), 1U);
    EXPECT_THAT([&] { model.locate(grey, faces.front()); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("cannot read the face model")));
}

}  // namespace
}  // namespace zelvo::test
