#include "analysis/faces/face_model.h"

#include <fstream>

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
