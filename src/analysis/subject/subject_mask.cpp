// Cuts the subject out with Rother, Kolmogorov and Blake, "GrabCut", 2004, on a small picture, and lays the cut's edge
// onto the edges of a larger one with He, Sun and Tang's guided filter, "Guided Image Filtering", 2010.

#include "analysis/subject/subject_mask.h"

#include <utility>

#include <opencv2/imgproc.hpp>

#include "analysis/colour_cut.h"
#include "analysis/matrices.h"

namespace zelvo {
namespace {

constexpr int cutIterations = 3;
constexpr int leastSamples = 16;
/// Below this share of the picture, the cut has found nothing that could be a subject.
constexpr double leastShare = 0.005;
/// Holes in the subject smaller than this share of it are specks of light, not openings.
constexpr double largestHoleShare = 0.01;
/// Of the mask's longer side, and of a grey range of 1.
constexpr double guideRadiusShare = 0.006;
constexpr double guideSmoothness = 1e-3;
/// Of the face's box: the middle that is surely face, and how far hair and shoulders reach.
constexpr float faceCore = 0.2F;
constexpr float hairAbove = 0.6F;
constexpr float headBeside = 0.35F;
constexpr float shouldersBeside = 1.4F;
constexpr float chestBeside = 0.35F;
constexpr float chestBelow = 1.6F;
/// The depth of what touches the subject from behind.
constexpr float backdropStep = 0.25F;
/// Of the picture, where no face says where to look.
constexpr float middleShare = 0.6F;
constexpr float middleCore = 0.1F;

Box grown(const Box& box, float left, float top, float right, float bottom) {
    return {box.x - left * box.width, box.y - top * box.height, box.width * (1 + left + right),
            box.height * (1 + top + bottom)};
}

/// The frame's pixels count as backdrop, except where the likely subject meets it.
void markFrame(cv::Mat1b& labels) {
    cv::Mat1b frame = cv::Mat1b::zeros(labels.size());
    cv::rectangle(frame, cv::Rect({}, labels.size()), 255);
    frame.setTo(0, labels != cv::GC_PR_BGD);
    labels.setTo(cv::GC_BGD, frame);
}

/// A person below each face: head and hair, then shoulders that widen to the bottom of the picture.
cv::Mat1b seedsOfFaces(cv::Size size, const FaceList& faces) {
    cv::Mat1b labels(size, cv::GC_PR_BGD);
    for (const FaceRecords& face : faces) {
        const Box& box = face.base.faceBox;
        const cv::Rect head = pixelsOf(grown(box, headBeside, hairAbove, headBeside, 0), size);
        const cv::Rect below = pixelsOf(grown(box, shouldersBeside, -1, shouldersBeside, 8), size);
        labels(head).setTo(cv::GC_PR_FGD);
        const cv::Point neck((head.x + head.br().x) / 2, head.br().y);
        const std::vector<cv::Point> body{neck - cv::Point(head.width / 2, 0),
                                          neck + cv::Point(head.width / 2, 0),
                                          below.br(),
                                          {below.x, below.br().y}};
        cv::fillConvexPoly(labels, body, cv::GC_PR_FGD);
    }
    markFrame(labels);
    for (const FaceRecords& face : faces) {
        for (const Box& sure : surelyOfPerson(face.base.faceBox)) labels(pixelsOf(sure, size)).setTo(cv::GC_FGD);
    }
    return labels;
}

/// Whatever fills the box, with its middle taken for sure.
cv::Mat1b seedsOfBox(cv::Size size, const Box& box) {
    cv::Mat1b labels(size, cv::GC_PR_BGD);
    labels(pixelsOf(box, size)).setTo(cv::GC_PR_FGD);
    markFrame(labels);
    const float core = (1 - middleCore) / 2;
    labels(pixelsOf(grown(box, -core, -core, -core, -core), size)).setTo(cv::GC_FGD);
    return labels;
}

/// The parts of the cut that hold a sure pixel, with their small holes filled. Thin things that merely touch the
/// subject, such as a pole behind a head, are cut off first.
cv::Mat1b cleaned(cv::Mat1b cut, const cv::Mat1b& sure) {
    cv::morphologyEx(cut, cut, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_ELLIPSE, {7, 7}));
    const cv::Mat1b subject = partsTouching(cut, sure);
    return subject | smallPartsOf(~subject, largestHoleShare * cv::countNonZero(subject));
}

/// The cut, enlarged to the guide's size, with its edge moved onto the guide's.
cv::Mat1b refined(const cv::Mat1b& cut, const cv::Mat& guidePicture) {
    cv::Mat1f guide;
    cv::Mat grey;
    cv::cvtColor(guidePicture, grey, cv::COLOR_RGBA2GRAY);
    grey.convertTo(guide, CV_32F, 1.0 / 255);
    cv::Mat enlarged;
    cv::resize(cut, enlarged, guide.size(), 0, 0, cv::INTER_LINEAR);
    cv::Mat1f rough;
    enlarged.convertTo(rough, CV_32F, 1.0 / 255);

    const int radius = std::max(cvRound(guideRadiusShare * std::max(guide.cols, guide.rows)), 1);
    const cv::Mat1f fine = guidedFilter(guide, rough, radius, guideSmoothness);
    cv::Mat1b mask;
    fine.convertTo(mask, CV_8U, 255);
    return mask;
}

/// 0 on the subject; behind it a step, since it stands in front of all of the rest, and from there up to 1 at half
/// the longer side.
cv::Mat1b depthOf(const cv::Mat1b& subject) {
    cv::Mat1f distance;
    cv::distanceTransform(~subject, distance, cv::DIST_L2, cv::DIST_MASK_5);
    const double farthest = 0.5 * std::max(subject.cols, subject.rows);
    cv::Mat1f depth = backdropStep + (1 - backdropStep) * cv::min(distance / farthest, 1.0);
    depth.setTo(0, subject);
    cv::Mat1b grey;
    depth.convertTo(grey, CV_8U, 255);
    return grey;
}

Box boxAround(const cv::Mat1b& mask) {
    const cv::Rect box = cv::boundingRect(mask > 127);
    const auto width = static_cast<float>(mask.cols);
    const auto height = static_cast<float>(mask.rows);
    return {box.x / width, box.y / height, box.width / width, box.height / height};
}

bool isSubject(const cv::Mat1b& mask) {
    return cv::countNonZero(mask) > leastShare * static_cast<double>(mask.total());
}

/// Nothing where the picture is too small for the colour models to be fitted.
cv::Mat1b cutOut(const cv::Mat3b& small, cv::Mat1b labels) {
    const int front = cv::countNonZero((labels == cv::GC_FGD) | (labels == cv::GC_PR_FGD));
    if (front < leastSamples || static_cast<int>(labels.total()) - front < leastSamples) {
        return cv::Mat1b::zeros(labels.size());
    }
    ColourModels models;
    // The models start from the thread's random numbers, and the same picture must give the same cut.
    const FreshRandomNumbers fresh;
    ColourCut(small).cut(labels, models, cutIterations, ColourCut::Fit::fresh);
    return (labels == cv::GC_FGD) | (labels == cv::GC_PR_FGD);
}

}  // namespace

std::optional<BackgroundMattingRecord> findSubject(const AlgorithmImage& picture, const FaceList& faces,
                                                   std::optional<Box> within) {
    const cv::Mat large = reduced(viewOf(picture), subjectMaskSide);
    cv::Mat3b small;
    cv::cvtColor(reduced(large, subjectCutSide), small, cv::COLOR_RGBA2RGB);

    const float margin = (1 - middleShare) / 2;
    const Box middle{margin, margin, middleShare, middleShare};
    const cv::Mat1b labels = within           ? seedsOfBox(small.size(), *within)
                             : !faces.empty() ? seedsOfFaces(small.size(), faces)
                                              : seedsOfBox(small.size(), middle);
    const cv::Mat1b sure = labels == cv::GC_FGD;
    cv::Mat1b subject = cleaned(cutOut(small, labels), sure);
    if (!isSubject(subject)) {
        // What the app said is there is there, even where its colours do not stand out.
        if (!within) return std::nullopt;
        subject = (labels == cv::GC_FGD) | (labels == cv::GC_PR_FGD);
    }

    const cv::Mat1b mask = refined(subject, large);
    return BackgroundMattingRecord{
        .resultRect = within.value_or(boxAround(mask)), .mask = imageOf(mask), .depth = imageOf(depthOf(subject))};
}

std::array<Box, 2> surelyOfPerson(const Box& face) {
    return {grown(face, -faceCore, -faceCore, -faceCore, -faceCore),
            grown(face, -chestBeside, -1.15F, -chestBeside, chestBelow)};
}

std::optional<BackgroundMattingRecord> subjectOfMask(ImagePtr mask) {
    const cv::Mat1b full = viewOf(*mask);
    cv::Mat1b small = reduced(full, subjectCutSide) > 127;
    if (!isSubject(small)) return std::nullopt;
    return BackgroundMattingRecord{
        .resultRect = boxAround(full), .mask = std::move(mask), .depth = imageOf(depthOf(small))};
}

}  // namespace zelvo
