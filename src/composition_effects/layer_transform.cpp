#include "composition_effects/layer_transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "core/numbers.h"

namespace zelvo {
namespace {

// The card is found by casting rays, so these planes clip nothing.
constexpr double nearPlane = 0.1;
constexpr double farPlane = 1000;

/// About z, then y, then x. With y down in the composition, the first two turn the other way.
glm::dquat turnBy(glm::dvec3 degrees) {
    const glm::dvec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.x, glm::dvec3(1, 0, 0)) * glm::angleAxis(-angles.y, glm::dvec3(0, 1, 0)) *
           glm::angleAxis(-angles.z, glm::dvec3(0, 0, 1));
}

/// From pixels of a picture of that size to the space in which it spans -aspect to aspect, and 1 down to -1.
glm::dvec3 toCardSpace(glm::dvec3 pixels, glm::dvec2 size, double aspect) {
    return {aspect * (2 * pixels.x / size.x - 1), 1 - 2 * pixels.y / size.y, -2 * pixels.z / size.y};
}

glm::mat4 finite(glm::mat4 matrix) {
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) matrix[column][row] = toFiniteFloat(matrix[column][row]);
    }
    return matrix;
}

}  // namespace

void LayerTransform::exposeIn(FieldTable& fields) {
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::string prefix(levelPrefixes[i]);
        fields.expose(prefix + "position", &levels[i].position);
        fields.expose(prefix + "anchorPoint", &levels[i].anchorPoint);
        fields.expose(prefix + "scale", &levels[i].scale);
        fields.expose(prefix + "orientation", &levels[i].orientation);
        fields.expose(prefix + "xRotation", &levels[i].xRotation);
        fields.expose(prefix + "yRotation", &levels[i].yRotation);
        fields.expose(prefix + "rotation", &levels[i].rotation);
    }
    fields.expose("active_cam_fovx", &active_cam_fovx);
    fields.expose("compositeSize", &compositeSize);
    fields.expose("layerSize", &layerSize);
    fields.expose("expandRight", &expandRight);
    fields.expose("expandLeft", &expandLeft);
    fields.expose("expandUp", &expandUp);
    fields.expose("expandDown", &expandDown);
}

LayerTransform::Matrices LayerTransform::updateTRS(double aspect, SceneEntity& tile, Camera& camera) const {
    tile.transform.scale = glm::dvec3(1 + expandRight + expandLeft, 1 + expandUp + expandDown, 1);
    tile.transform.position = glm::dvec3(expandRight - expandLeft, expandUp - expandDown, 0);

    const Level& own = levels.front();
    for (const Level& level : levels) {
        // The layer's anchor point is in its own pixels, and a parent is as large as the composition.
        const glm::vec2 size = &level == &own ? layerSize : compositeSize;
        level.father->transform = {.position = toCardSpace(level.position, compositeSize, aspect),
                                   .rotation = glm::quat(turnBy(level.orientation) *
                                                         turnBy({level.xRotation, level.yRotation, level.rotation})),
                                   .scale = level.scale / 100.0F * glm::vec3(size / compositeSize, 1)};
        level.child->transform.position = -toCardSpace(level.anchorPoint, size, aspect);
    }
    own.child->transform.scale = glm::dvec3(aspect, 1, 1);

    // At this distance the whole composition fills the view.
    const double distance = aspect / std::tan(glm::radians(active_cam_fovx) / 2);
    levels.back().father->transform.position.z -= toFiniteFloat(distance);

    const glm::dmat4 projection = glm::perspective(2 * std::atan(1 / distance), aspect, nearPlane, farPlane);
    const glm::mat4 view = glm::inverse(camera.entity().worldMatrix());
    camera.viewProjection = glm::mat4(projection) * view;
    return {finite(view * tile.worldMatrix()), finite(glm::inverse(projection))};
}

}  // namespace zelvo
