#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/face/landmarks.h"

namespace zelvo {

// Boxes and points are in picture space, finite, and never far outside the picture. A face may have no size.

struct FaceBaseRecord {
    int trackedId = 0;
    Box faceBox;
    Landmarks106 points106{};
};

/// Finer outlines than the base landmarks give.
struct FaceExtraRecord {
    /// 0 if the brows, or the lips, were not located.
    int eyebrowCount = 0;
    int lipCount = 0;
    /// Seven points on the upper edge from the tail to the nose, then six back along the lower edge.
    std::array<glm::vec2, 13> leftBrow{}, rightBrow{};
    /// Clockwise from the left corner; 11 is the right corner.
    std::array<glm::vec2, 22> leftEye{}, rightEye{};
    /// Four rows of fifteen from left to right, the top row first; then the outer and the inner corners.
    std::array<glm::vec2, 64> lipPoints{};
};

struct FaceAttributeRecord {
    static constexpr int male = 1;
    static constexpr int female = 2;

    int gender = 0;
};

/// The face as a surface, laid out as face_surface.h says. In model space x points right, y up and z at the viewer.
struct FaceMeshRecord {
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    glm::mat4 modelMatrix{1};
    /// From model space to device space.
    glm::mat4 mvpMatrix{1};
};

/// Which person a tracked face is.
struct FaceReidEntry {
    int faceId = 0;
    int trackId = 0;
};

/// Everything that is known about one face.
struct FaceRecords {
    FaceBaseRecord base;
    std::optional<FaceExtraRecord> extra;
    std::optional<FaceAttributeRecord> attributes;
    std::optional<FaceMeshRecord> mesh;
    FaceReidEntry reid;
    bool openMouth = false;
};

/// In detection order.
using FaceList = std::vector<FaceRecords>;
/// A shared list never changes, so the same pointer means the same faces in a picture of the same size.
using FaceListPtr = std::shared_ptr<const FaceList>;

}  // namespace zelvo
