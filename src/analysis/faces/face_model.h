#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <opencv2/core.hpp>

namespace zelvo {

/// In the order of Sagonas et al., "300 Faces in-the-Wild Challenge", 2013.
using Landmarks68 = std::array<glm::vec2, 68>;

/// dlib's face detector and landmark model. The landmark model, a read of a tenth of a second and more, loads in the
/// background from the moment of construction.
class FaceModel {
public:
    /// Badges, patches and folds of cloth come out of the detector with a confidence below about 0.2, faces that look
    /// at the camera, even tilted or small, above 0.45.
    static constexpr double minConfidence = 0.25;

    explicit FaceModel(std::string landmarkModelPath);
    ~FaceModel();

    /// Faces from about 70 pixels up, found with at least `minConfidence`. Throws Error if the model's file cannot be
    /// opened.
    std::vector<cv::Rect> detect(const cv::Mat1b& grey);
    /// In whole pixels. Throws Error if the model's file is no such model. May be called from several threads at once.
    Landmarks68 locate(const cv::Mat1b& grey, cv::Rect face);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace zelvo
