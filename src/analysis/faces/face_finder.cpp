#include "analysis/faces/face_finder.h"

#include <algorithm>
#include <array>

#include <opencv2/imgproc.hpp>

#include "analysis/each_at_once.h"
#include "analysis/faces/landmark_refinement.h"
#include "analysis/faces/landmarks_from_68.h"
#include "analysis/matrices.h"
#include "core/face/curves.h"
#include "core/face/standard_face.h"

namespace zelvo {
namespace {

/// Every picture is searched at about this size, so the time hardly depends on its own.
constexpr double searchPixels = 1e6;
constexpr double maxEnlargement = 2;
constexpr int minSearchSide = 40;

/// Landmarks are located in an upright close-up, where whole pixels are fine enough.
constexpr int closeUpSide = 512;
const Chord closeUpEyes({192, 200}, {320, 200});
/// In close-up pixels: eyes found this near where the close-up put them show that it was upright.
constexpr float settledDrift = 4;
/// In degrees. A face is found by the detector up to about 40 degrees of tilt.
constexpr std::array<float, 7> triedTurns{0, -15, 15, -30, 30, -45, 45};
/// Of the turns, those that are cut again.
constexpr std::size_t maxSettled = 4;
constexpr int maxRecuts = 3;
/// Where the detector would put that face, and variations of it: their mean is steadier than any one answer.
const cv::Rect closeUpBoxes[]{{112, 130, 288, 288}, {102, 122, 288, 288}, {122, 122, 288, 288}, {102, 138, 288, 288},
                              {122, 138, 288, 288}, {100, 118, 312, 312}, {124, 142, 264, 264}};

cv::Mat1b greyOf(const cv::Mat& rgba) {
    cv::Mat1b grey;
    cv::cvtColor(rgba, grey, cv::COLOR_RGBA2GRAY);
    return grey;
}

/// The picture in grey at halving sizes, so that no view of it has to skip pixels.
class GreyPyramid {
public:
    explicit GreyPyramid(const cv::Mat& rgba) : levels_{greyOf(rgba)} {}

    /// The view in which `inView` lies where `inPicture` does in the picture.
    cv::Mat1b view(cv::Size size, const Chord& inView, const Chord& inPicture) {
        std::size_t level = 0;
        float shrink = 1;
        for (; inPicture.length() * shrink > 1.5F * inView.length(); shrink /= 2) {
            if (++level < levels_.size()) continue;
            cv::Mat1b half;
            cv::pyrDown(levels_.back(), half);
            levels_.push_back(half);
        }
        // OpenCV counts from the centre of the first pixel.
        const auto source = [&](glm::vec2 pixel) {
            return (inPicture.toPicture(inView.toLocal(pixel + 0.5F)) - 0.5F) * shrink;
        };
        constexpr float span = 1000;
        const glm::vec2 origin = source({0, 0});
        const glm::vec2 x = (source({span, 0}) - origin) / span, y = (source({0, span}) - origin) / span;
        cv::Mat1b result;
        cv::warpAffine(levels_[level], result, cv::Matx23f(x.x, y.x, origin.x, x.y, y.y, origin.y), size,
                       cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_REPLICATE);
        return result;
    }

private:
    std::vector<cv::Mat1b> levels_;
};

Landmarks106 locateInCloseUp(FaceModel& model, const cv::Mat1b& closeUp) {
    // Side by side, since they are most of the time that a face takes, and added up in their order, so that the mean
    // does not depend on which is found first.
    std::array<Landmarks68, std::size(closeUpBoxes)> found{};
    eachAtOnce(static_cast<int>(found.size()), [&](int at) {
        const auto box = static_cast<std::size_t>(at);
        found[box] = model.locate(closeUp, closeUpBoxes[box]);
    });
    Landmarks68 mean{};
    for (const Landmarks68& inBox : found) {
        for (std::size_t i = 0; i < mean.size(); ++i) mean[i] += (inBox[i] + 0.5F) / float(found.size());
    }
    Landmarks106 points = landmarksFrom68(mean);
    refineLandmarks(points, closeUp);
    return points;
}

glm::mat2 rotationBy(float degrees) {
    const float turn = glm::radians(degrees);
    return {std::cos(turn), std::sin(turn), -std::sin(turn), std::cos(turn)};
}

struct Located {
    /// In picture pixels.
    Landmarks106 points;
    /// How far, in close-up pixels, from where the close-up put them the eyes were found. A close-up that is not
    /// upright shows in this, by about a pixel for each degree of tilt.
    float drift;
};

Located locate(FaceModel& model, GreyPyramid& pyramid, const Chord& eyes) {
    Located located{locateInCloseUp(model, pyramid.view({closeUpSide, closeUpSide}, closeUpEyes, eyes)), 0};
    located.drift = std::max(glm::distance(located.points[landmark::leftEye.centre], closeUpEyes.toPicture({0, 0})),
                             glm::distance(located.points[landmark::rightEye.centre], closeUpEyes.toPicture({1, 0})));
    for (glm::vec2& point : located.points) point = eyes.toPicture(closeUpEyes.toLocal(point));
    return located;
}

/// Cuts the close-up again where the eyes were found, for as long as that brings them nearer their places.
Located settled(FaceModel& model, GreyPyramid& pyramid, Located located) {
    for (int again = 0; again < maxRecuts && located.drift >= settledDrift; ++again) {
        Located recut = locate(model, pyramid,
                               {located.points[landmark::leftEye.centre], located.points[landmark::rightEye.centre]});
        if (recut.drift >= located.drift) break;
        located = recut;
    }
    return located;
}

/// The eyes as the landmark model finds them in a view of the detector's box that is turned by that much.
Chord eyesInTurnedBox(FaceModel& model, GreyPyramid& pyramid, const Box& box, float degrees) {
    // The box in the middle of a view twice its size, as the model is used to.
    constexpr int boxSide = 128;
    const Chord inView({boxSide / 2, boxSide}, {3 * boxSide / 2, boxSide});
    const glm::vec2 middle(box.x + box.width / 2, box.y + box.height / 2);
    const glm::vec2 half = rotationBy(degrees) * glm::vec2(box.width / 2, 0);
    const Chord inPicture(middle - half, middle + half);
    const cv::Mat1b view = pyramid.view({2 * boxSide, 2 * boxSide}, inView, inPicture);
    const Landmarks106 points = landmarksFrom68(model.locate(view, {boxSide / 2, boxSide / 2, boxSide, boxSide}));
    const auto toPicture = [&](glm::vec2 point) { return inPicture.toPicture(inView.toLocal(point + 0.5F)); };
    return {toPicture(points[landmark::leftEye.centre]), toPicture(points[landmark::rightEye.centre])};
}

/// In picture pixels. The first guess of the eyes comes from an upright box and hardly tilts with the face, and in a
/// close-up that is tilted by much more than ten degrees the landmarks go astray. So the eyes of a face that does not
/// settle at once are looked for again in views of its box turned by a few angles, and the close-ups that fit best are
/// cut again where they found the eyes.
Landmarks106 locateUpright(FaceModel& model, GreyPyramid& pyramid, const Chord& guess, const Box& box) {
    std::vector<Located> tried{locate(model, pyramid, guess)};
    if (tried.front().drift < settledDrift) return tried.front().points;
    for (const float degrees : triedTurns)
        tried.push_back(locate(model, pyramid, eyesInTurnedBox(model, pyramid, box, degrees)));
    std::ranges::sort(tried, {}, &Located::drift);
    Located best = tried.front();
    for (std::size_t i = 0; i < std::min(tried.size(), maxSettled) && best.drift >= settledDrift; ++i) {
        Located candidate = settled(model, pyramid, tried[i]);
        if (candidate.drift < best.drift) best = candidate;
    }
    return best.points;
}

Face faceOf(const Landmarks106& points) {
    Face face{.box = boxAround(points)};
    for (const glm::vec2 point : points) face.points.push_back({point.x, point.y});
    return face;
}

}  // namespace

FaceFinder::FaceFinder(std::string modelPath) : model_(std::make_unique<FaceModel>(std::move(modelPath))) {}

FaceFinder::~FaceFinder() = default;

std::vector<Face> FaceFinder::find(const AlgorithmImage& picture) {
    const Size size = picture.size();
    const auto scale = float(std::min(std::sqrt(searchPixels / double(size.area())), maxEnlargement));
    const glm::ivec2 searchSize = size.vec() * scale;
    if (std::min(searchSize.x, searchSize.y) < minSearchSide) return {};

    GreyPyramid pyramid(viewOf(picture));
    const cv::Mat1b searched = pyramid.view({searchSize.x, searchSize.y}, {{0, 0}, {scale, 0}}, {{0, 0}, {1, 0}});
    std::vector<Face> faces;
    for (const cv::Rect& box : model_->detect(searched)) {
        const Landmarks106 rough = landmarksFrom68(model_->locate(searched, box));
        const Chord eyes(rough[landmark::leftEye.centre] / scale, rough[landmark::rightEye.centre] / scale);
        const Box inPicture{float(box.x) / scale, float(box.y) / scale, float(box.width) / scale,
                            float(box.height) / scale};
        Landmarks106 points = locateUpright(*model_, pyramid, eyes, inPicture);
        for (glm::vec2& point : points) point /= size.vec();
        faces.push_back(faceOf(points));
    }
    std::ranges::sort(faces, {}, [](const Face& face) { return face.box.x + face.box.width / 2; });
    return faces;
}

}  // namespace zelvo
