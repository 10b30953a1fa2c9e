#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "core/analysis/frame_result.h"

namespace zelvo {

/// Faces from this detection index on take no values of their own.
inline constexpr int maxFaceNum = 10;
inline constexpr int allFaces = -1;
/// The tag that selects the face which the following values belong to.
inline constexpr std::string_view currentIndexTag = "currentIndex";

/// Control values by tag and face. A face is a detection index, or whatever id a package selects faces by.
class FaceAdjustMaps {
public:
    /// A value under `allFaces` serves the faces that have none of their own.
    void store(std::string_view tag, double face, double value);
    /// A negative index replaces the values of all ten faces.
    void storeForSelection(std::string_view tag, int currentIndex, double value);

    [[nodiscard]] std::optional<double> getValue(double face, std::string_view tag) const;

private:
    std::map<std::string, std::map<double, double>, std::less<>> values_;
};

struct FaceSlot {
    int index = 0;
    /// The tracked id; -1 for a slot without a face.
    int id = -1;
    /// The area of the face's box, as a fraction of the picture.
    double size = 0;
};

using FaceInfoBySize = std::array<FaceSlot, maxFaceNum>;

/// All ten slots, the largest face first.
FaceInfoBySize facesBySize(const AlgorithmFrameResult& result);

}  // namespace zelvo
