#pragma once

#include <array>

#include "core/scene/camera.h"
#include "core/scene/entity.h"
#include "core/scene/field_table.h"

namespace zelvo {

/// Places a compositing layer's source as a card in a perspective view, below up to two parents.
class LayerTransform {
public:
    /// Positions are in pixels with y down, scales in percent and angles in degrees.
    struct Level {
        glm::vec3 position{0};
        glm::vec3 anchorPoint{0};
        glm::vec3 scale{100};
        glm::vec3 orientation{0};
        double xRotation = 0;
        double yRotation = 0;
        double rotation = 0;

        /// Carries the position, the rotation and the scale.
        SceneEntity* father = nullptr;
        /// Brings the anchor point to the father's origin.
        SceneEntity* child = nullptr;
    };

    struct Matrices {
        glm::mat4 modelView;
        glm::mat4 inverseProjection;
    };

    /// Of the fields and entities of the layer itself, its parent and its parent's parent.
    static constexpr std::array<std::string_view, 3> levelPrefixes{"", "p0_", "p1_"};

    std::array<Level, levelPrefixes.size()> levels;
    double active_cam_fovx = 39.6;
    glm::vec2 compositeSize{1080};
    glm::vec2 layerSize{1080};
    // How far the card reaches beyond the source, in widths and heights of the layer.
    double expandRight = 0;
    double expandLeft = 0;
    double expandUp = 0;
    double expandDown = 0;

    void exposeIn(FieldTable& fields);

    /// Sets the transforms of the levels and the tile, and the camera's projection. The matrices are always finite.
    Matrices updateTRS(double aspect, SceneEntity& tile, Camera& camera) const;
};

}  // namespace zelvo
