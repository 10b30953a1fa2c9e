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

/// dlib's face detector and landmark model. Both load in the background from the moment of construction.
class FaceModel {
public:
    explicit FaceModel(std::string landmarkModelPath);
    ~FaceModel();

    /// Faces from about 70 pixels up. Throws Error if the model's file cannot be opened.
    std::vector<cv::Rect> detect(const cv::Mat1b& grey);
    /// In whole pixels. Throws Error if the model's file is no such model.
    Landmarks68 locate(const cv::Mat1b& grey, cv::Rect face);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace zelvo
