#pragma once

#include <span>
#include <string>

#include "core/face/face_records.h"
#include "core/host/frame_bundle.h"

namespace zelvo {

// The faces in the frame bundle. They are those of the frame before, numbered from 0 without gaps.

inline constexpr std::string_view faceUvKey = "cv248uv_0";
std::string facePointsKey(int face);
std::string faceIndexKey(int face);
std::string faceOpenMouthKey(int face);
std::string faceIdKey(int face);

/// Pairs of floats in the bundle, read as points. Valid until their key is written again.
class BundlePoints {
public:
    /// A list that cannot be the 248 points of a face counts as missing.
    BundlePoints(const FrameBundle& bundle, std::string_view key);

    explicit operator bool() const { return !floats_.empty(); }
    [[nodiscard]] std::size_t size() const { return floats_.size() / 2; }
    glm::vec2 operator[](std::size_t point) const { return {floats_[2 * point], floats_[2 * point + 1]}; }

private:
    std::span<const float> floats_;
};

/// In input pixels.
inline BundlePoints facePointsIn(const FrameBundle& bundle, int face) {
    return {bundle, facePointsKey(face)};
}

/// For the host: replaces the bundle's faces.
void writeFaceKeys(FrameBundle& bundle, const FaceList& faces, Size picture);

}  // namespace zelvo
