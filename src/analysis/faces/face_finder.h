#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/image.h"
#include "zelvo/analysis.h"

namespace zelvo {

class FaceModel;

/// Finds faces and their landmarks. Its models start loading when it is made.
class FaceFinder {
public:
    explicit FaceFinder(std::string modelPath);
    ~FaceFinder();

    /// From left to right, each with its box and points. Throws Error if the model cannot be read.
    std::vector<Face> find(const AlgorithmImage& picture);

private:
    std::unique_ptr<FaceModel> model_;
};

}  // namespace zelvo
