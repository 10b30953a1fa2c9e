#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "core/analysis/frame_result.h"
#include "zelvo/analysis.h"

namespace zelvo {

/// Answers questions about the input picture: from what the app gave if it can, else by computing the answer when it
/// is first asked for and keeping it until the picture changes.
class Analyzer {
public:
    void setPicture(ImagePtr picture);
    void setGiven(Analysis given);

    /// Grows whenever an answer may have changed.
    [[nodiscard]] std::uint64_t revision() const { return revision_; }
    [[nodiscard]] const Analysis& given() const { return given_; }
    /// Always Rgba8.
    [[nodiscard]] const AlgorithmImage& picture() const { return *picture_; }

    /// The picture scaled down until its longer side is at most `longSide`, as Rgba8.
    ImagePtr reducedPicture(int longSide);

    /// Nothing while the app has switched the analysis off.
    std::optional<PictureFindings> findings(AlgorithmRequirement requirement);

private:
    ImagePtr picture_;
    std::map<int, ImagePtr> reductions_;
    Analysis given_;
    ImagePtr givenSkinMask_;
    ImagePtr givenHairMask_;
    std::uint64_t revision_ = 0;
};

}  // namespace zelvo
