// The only file of the library that includes dlib, which is slow to compile.

#include "analysis/faces/face_model.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <future>
#include <memory>
#include <sstream>
#include <streambuf>
#include <string_view>
#include <vector>

#include <dlib/image_processing/frontal_face_detector.h>
#include <dlib/image_processing/shape_predictor.h>

#include "analysis/each_at_once.h"
#include "zelvo/error.h"

namespace zelvo {

/// dlib's face detector as it serializes it, written at build time.
extern const std::string_view serializedFaceDetector;

namespace {

[[noreturn]] void refuseModel(const std::string& path) {
    throw Error("cannot read the face model " + path + ": install the package libdlib-data, or give the faces");
}

/// The landmark model is read a few bytes at a time, tens of millions of times, and a file stream's own checks on each
/// of those reads take about a fifth of the loading; here each is a copy from a large buffer.
class ModelFile final : public std::streambuf {
public:
    explicit ModelFile(const std::string& path) : file_(std::fopen(path.c_str(), "rb")) {}

protected:
    int_type underflow() override {
        if (gptr() == egptr()) {
            const std::size_t read = file_ ? std::fread(buffer_.data(), 1, buffer_.size(), file_.get()) : 0;
            setg(buffer_.data(), buffer_.data(), buffer_.data() + read);
        }
        return gptr() == egptr() ? traits_type::eof() : traits_type::to_int_type(*gptr());
    }

    std::streamsize xsgetn(char* to, std::streamsize count) override {
        std::streamsize copied = 0;
        while (copied < count && !traits_type::eq_int_type(underflow(), traits_type::eof())) {
            const auto part = static_cast<int>(std::min<std::streamsize>(count - copied, egptr() - gptr()));
            std::memcpy(to + copied, gptr(), static_cast<std::size_t>(part));
            gbump(part);
            copied += part;
        }
        return copied;
    }

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Closer> file_;
    std::vector<char> buffer_ = std::vector<char>(std::size_t{1} << 20);
};

dlib::shape_predictor loadPredictor(const std::string& path) {
    dlib::shape_predictor predictor;
    try {
        ModelFile file(path);
        std::istream in(&file);
        dlib::deserialize(predictor, in);
    } catch (const std::exception&) {
        refuseModel(path);
    }
    if (predictor.num_parts() != Landmarks68().size()) refuseModel(path);
    return predictor;
}

dlib::frontal_face_detector loadDetector() {
    std::istringstream in{std::string(serializedFaceDetector)};
    dlib::frontal_face_detector detector;
    dlib::deserialize(detector, in);
    return detector;
}

dlib::array2d<unsigned char> copyOf(const cv::Mat1b& grey) {
    dlib::array2d<unsigned char> image(grey.rows, grey.cols);
    for (int y = 0; y < grey.rows; ++y) std::copy_n(grey[y], grey.cols, &image[y][0]);
    return image;
}

/// What the detector finds itself, with its filters run side by side over the one pyramid of features that they
/// share: each of them takes about as long as that pyramid.
std::vector<dlib::rect_detection> detected(const dlib::frontal_face_detector& detector,
                                           const dlib::array2d<unsigned char>& image) {
    dlib::frontal_face_detector::image_scanner_type features;
    features.copy_configuration(detector.get_scanner());
    features.load(image);
    const auto thresholdOf = [&](std::size_t filter) { return detector.get_w(filter)(features.get_num_dimensions()); };
    std::vector<std::vector<std::pair<double, dlib::rectangle>>> found(detector.num_detectors());
    eachAtOnce(static_cast<int>(found.size()), [&](int at) {
        const auto filter = static_cast<std::size_t>(at);
        features.detect(detector.get_processed_w(filter).get_detect_argument(), found[filter], thresholdOf(filter));
    });

    // Merged as the detector merges them, in the same order, so that of boxes that overlap the same one is kept.
    std::vector<dlib::rect_detection> all;
    for (std::size_t filter = 0; filter < found.size(); ++filter) {
        for (const auto& [score, box] : found[filter]) all.push_back({score - thresholdOf(filter), filter, box});
    }
    if (found.size() > 1) std::sort(all.rbegin(), all.rend());
    std::vector<dlib::rect_detection> kept;
    const dlib::test_box_overlap& overlap = detector.get_overlap_tester();
    for (const dlib::rect_detection& candidate : all) {
        const auto overlaps = [&](const dlib::rect_detection& other) { return overlap(other.rect, candidate.rect); };
        if (std::ranges::none_of(kept, overlaps)) kept.push_back(candidate);
    }
    return kept;
}

}  // namespace

struct FaceModel::Parts {
    std::string path;
    std::shared_future<dlib::shape_predictor> predictor = std::async(std::launch::async, loadPredictor, path);
    dlib::frontal_face_detector detector = loadDetector();
};

FaceModel::FaceModel(std::string landmarkModelPath) : parts_(new Parts{std::move(landmarkModelPath)}) {}

FaceModel::~FaceModel() = default;

// Dalal and Triggs, "Histograms of Oriented Gradients for Human Detection", 2005.
std::vector<cv::Rect> FaceModel::detect(const cv::Mat1b& grey) {
    // Asked here, so that a broken installation shows whether or not the picture has a face.
    if (!std::ifstream(parts_->path)) refuseModel(parts_->path);
    std::vector<cv::Rect> faces;
    for (const dlib::rect_detection& face : detected(parts_->detector, copyOf(grey))) {
        if (face.detection_confidence < minConfidence) continue;
        const dlib::rectangle& box = face.rect;
        faces.emplace_back(int(box.left()), int(box.top()), int(box.width()), int(box.height()));
    }
    return faces;
}

// Kazemi and Sullivan, "One Millisecond Face Alignment with an Ensemble of Regression Trees", 2014.
Landmarks68 FaceModel::locate(const cv::Mat1b& grey, cv::Rect face) {
    const dlib::rectangle box(face.x, face.y, face.br().x - 1, face.br().y - 1);
    const dlib::full_object_detection shape = parts_->predictor.get()(copyOf(grey), box);
    Landmarks68 points{};
    for (std::size_t i = 0; i < points.size(); ++i) points[i] = {shape.part(i).x(), shape.part(i).y()};
    return points;
}

}  // namespace zelvo
