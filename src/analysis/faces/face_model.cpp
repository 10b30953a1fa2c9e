// The only file of the library that includes dlib, which is slow to compile.

#include "analysis/faces/face_model.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <deque>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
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

/// A stretch of a file as a stream, for dlib to read from. dlib reads a few bytes at a time, tens of millions of times,
/// and a file stream's own checks on each of those reads take about a fifth of its reading; here each is a copy from a
/// larger buffer.
class FileStretch final : public std::streambuf {
public:
    static constexpr std::uint64_t toTheEnd = std::numeric_limits<std::uint64_t>::max();

    FileStretch(const std::string& path, std::uint64_t from, std::uint64_t to = toTheEnd)
        : file_(path, std::ios::binary), bufferAt_(from), to_(to) {
        file_.seekg(std::streamoff(from));
    }

    /// Where in the file the reading has got to.
    [[nodiscard]] std::uint64_t at() const { return bufferAt_ + std::uint64_t(gptr() - eback()); }

    /// Steps over that many bytes; false where the stretch ends first.
    bool skip(std::size_t count) {
        while (count > 0) {
            if (traits_type::eq_int_type(underflow(), traits_type::eof())) return false;
            const auto step = static_cast<int>(std::min<std::size_t>(count, std::size_t(egptr() - gptr())));
            gbump(step);
            count -= std::size_t(step);
        }
        return true;
    }

protected:
    int_type underflow() override {
        if (gptr() == egptr()) {
            bufferAt_ += std::uint64_t(egptr() - eback());
            const std::uint64_t wanted = std::min<std::uint64_t>(buffer_.size(), to_ - bufferAt_);
            file_.read(buffer_.data(), std::streamsize(wanted));
            setg(buffer_.data(), buffer_.data(), buffer_.data() + file_.gcount());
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
    std::ifstream file_;
    std::vector<char> buffer_ = std::vector<char>(std::size_t{1} << 16);
    /// Where in the file the buffer begins.
    std::uint64_t bufferAt_;
    std::uint64_t to_;
};

/// Steps over the parts of the landmark model as dlib writes them, without reading their values. dlib writes a whole
/// number as a byte that holds its length and sign, then that many bytes, lowest first, and a real number as two whole
/// ones. Reading a value back takes several times as long as stepping over it.
class Framing {
public:
    explicit Framing(FileStretch& file) : file_(file) {}

    [[nodiscard]] bool fine() const { return fine_; }
    [[nodiscard]] std::uint64_t at() const { return file_.at(); }

    /// Without its sign.
    std::uint64_t whole() {
        const std::size_t length = lengthHere();
        if (length > sizeof(std::uint64_t)) return failed();
        std::array<std::uint8_t, sizeof(std::uint64_t)> bytes{};
        for (std::size_t byte = 0; byte < length && fine_; ++byte) bytes.at(byte) = next();
        std::uint64_t value = 0;
        for (std::size_t byte = length; byte > 0; --byte) value = value << 8U | bytes.at(byte - 1);
        return fine_ ? value : 0;
    }

    /// One tree of a forest: its splits, each two indices and a threshold, then its leaves, each a column of reals.
    void skipTree() {
        skipWholes(4 * whole());
        for (std::uint64_t leaf = whole(); leaf > 0 && fine_; --leaf) {
            const std::uint64_t rows = whole();
            const std::uint64_t columns = whole();
            // Else the count would not fit: the stretch ends long before.
            if (rows >= std::uint64_t{1} << 24U || columns >= std::uint64_t{1} << 24U) failed();
            skipWholes(2 * rows * columns);
        }
    }

private:
    std::uint8_t next() {
        const int byte = file_.sbumpc();
        if (traits::eq_int_type(byte, traits::eof())) failed();
        return static_cast<std::uint8_t>(byte);
    }

    std::size_t lengthHere() { return next() & 0x0FU; }

    void skipWholes(std::uint64_t count) {
        for (; count > 0 && fine_; --count) {
            if (!file_.skip(lengthHere())) failed();
        }
    }

    std::uint64_t failed() {
        fine_ = false;
        return 0;
    }

    using traits = std::streambuf::traits_type;
    FileStretch& file_;
    bool fine_ = true;
};

using Forest = std::vector<dlib::impl::regression_tree>;
using Offsets = std::vector<dlib::vector<float, 2>>;

/// The pixels of the mean face that each forest looks at, where dlib's public constructor encodes them again just as
/// the file does: each from the nearest landmark.
std::optional<std::vector<Offsets>> pixelsLookedAt(const dlib::matrix<float, 0, 1>& initialShape,
                                                   const std::vector<std::vector<unsigned long>>& anchors,
                                                   const std::vector<Offsets>& deltas) {
    const auto same = [](dlib::vector<float, 2> a, dlib::vector<float, 2> b) {
        return std::bit_cast<std::uint32_t>(a.x()) == std::bit_cast<std::uint32_t>(b.x()) &&
               std::bit_cast<std::uint32_t>(a.y()) == std::bit_cast<std::uint32_t>(b.y());
    };
    std::vector<Offsets> pixels(deltas.size());
    for (std::size_t forest = 0; forest < deltas.size(); ++forest) {
        if (anchors[forest].size() != deltas[forest].size()) return std::nullopt;
        for (std::size_t at = 0; at < deltas[forest].size(); ++at) {
            if (anchors[forest][at] >= static_cast<unsigned long>(initialShape.size() / 2)) return std::nullopt;
            pixels[forest].push_back(dlib::impl::location(initialShape, anchors[forest][at]) + deltas[forest][at]);
        }
        std::vector<unsigned long> anchorsAgain;
        Offsets deltasAgain;
        dlib::impl::create_shape_relative_encoding(initialShape, pixels[forest], anchorsAgain, deltasAgain);
        if (anchorsAgain != anchors[forest] || !std::ranges::equal(deltasAgain, deltas[forest], same))
            return std::nullopt;
    }
    return pixels;
}

/// dlib reads the landmark model one number at a time, about a third of a second on one processor, while the first
/// stroke of a cut-out waits for it. Here runs of trees are read side by side, those of each forest as soon as a quick
/// step over it has found where they begin. dlib's public constructor then encodes where each forest looks again from
/// the pixels; where that gives anything but what the file holds, or the file is not as expected, nothing is made
/// here, and dlib reads the file by itself.
std::optional<dlib::shape_predictor> readSideBySide(const std::string& path) {
    // About 3 MB each; enough runs for the processors, few enough that each is worth a thread.
    constexpr std::size_t treesARun = 250;
    FileStretch file(path, 0);
    std::istream in(&file);
    int version = 0;
    dlib::matrix<float, 0, 1> initialShape;
    dlib::deserialize(version, in);
    if (version != 1) return std::nullopt;
    dlib::deserialize(initialShape, in);

    // Grown as the steps find each forest, not by the count that the file gives, which may be broken; and where the
    // runs being read stay put. Declared before the runs, so that if anything goes wrong those finish first.
    std::deque<Forest> forests;
    std::vector<std::future<bool>> runs;
    const auto readRun = [&path](Forest& forest, std::size_t first, std::size_t last, std::uint64_t from,
                                 std::uint64_t to) {
        FileStretch stretch(path, from, to);
        std::istream run(&stretch);
        for (std::size_t tree = first; tree < last; ++tree) deserialize(forest[tree], run);
        return stretch.at() == to;
    };
    Framing framing(file);
    for (std::uint64_t forest = framing.whole(); forest > 0 && framing.fine(); --forest) {
        std::vector<std::uint64_t> runStarts;
        const std::uint64_t trees = framing.whole();
        for (std::uint64_t tree = 0; tree < trees && framing.fine(); ++tree) {
            if (tree % treesARun == 0) runStarts.push_back(framing.at());
            framing.skipTree();
        }
        if (!framing.fine()) break;
        runStarts.push_back(framing.at());
        Forest& read = forests.emplace_back(trees);
        for (std::size_t run = 0; run + 1 < runStarts.size(); ++run) {
            runs.push_back(std::async(std::launch::async, readRun, std::ref(read), run * treesARun,
                                      std::min(read.size(), (run + 1) * treesARun), runStarts[run],
                                      runStarts[run + 1]));
        }
    }
    if (!framing.fine()) return std::nullopt;
    std::vector<std::vector<unsigned long>> anchors;
    std::vector<Offsets> deltas;
    dlib::deserialize(anchors, in);
    dlib::deserialize(deltas, in);
    bool whole = true;
    for (std::future<bool>& run : runs) whole = run.get() && whole;
    if (!whole || anchors.size() != forests.size() || deltas.size() != forests.size()) return std::nullopt;

    const std::optional<std::vector<Offsets>> pixels = pixelsLookedAt(initialShape, anchors, deltas);
    if (!pixels) return std::nullopt;
    return dlib::shape_predictor(
        initialShape, {std::make_move_iterator(forests.begin()), std::make_move_iterator(forests.end())}, *pixels);
}

dlib::shape_predictor loadPredictor(const std::string& path) {
    std::optional<dlib::shape_predictor> predictor;
    try {
        try {
            predictor = readSideBySide(path);
        } catch (const std::exception&) {
            // Read by dlib alone below, which tells whether the file is a model at all.
        }
        if (!predictor) {
            FileStretch file(path, 0);
            std::istream in(&file);
            dlib::deserialize(predictor.emplace(), in);
        }
    } catch (const std::exception&) {
        refuseModel(path);
    }
    if (predictor->num_parts() != Landmarks68().size()) refuseModel(path);
    return std::move(*predictor);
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
