/*
 * Builds the package for a mask shape and the script that drives its material. The scene gets a
 * pass on the shape's entity and a second entity with the script, which finds the material by the
 * first one's name. Control events write most values straight to the material, while the aspect
 * and the corners are worked out again at every update from the stored size and corner share.
 * Without the material the script does nothing.
 */
#include "adjust/shape_mask.h"

#include <numbers>

#include "core/numbers.h"

namespace zelvo {
namespace {

void buildScene(SceneBuilder& scene, const Shape& shape) {
    scene.pass(shape.entity, shape.shader,
               {{"boundaryScale", glm::vec2(shape.boundaryScale)}, {"featherFactor", shape.featherFactor}});
    scene.entity("Process").attachComponent<Process>(shape);
}

}  // namespace

double Process::aspect() const {
    const Size output = scene().output()->size();
    // The cast keeps the fraction: 1920 by 1080 gives about 1.78.
    return double(output.width) / output.height;
}

void Process::onStart() {
    material_ = materialOf(shape_.entity);
    if (!material_) return;
    material_->setAll({{"u_center", u_center},
                       {"u_aspect", aspect()},
                       {"u_rotate", 0.0},
                       {"u_size", u_size},
                       {"u_diff", 0.0},
                       {"u_invert", 0.0}});
    if (shape_.roundCorners)
        material_->setAll({{"u_rightTop", u_size}, {"u_circleCenter", u_size}, {"u_circleRadius", 0.0}});
}

void Process::onUpdate(double /*seconds*/) {
    if (!material_) return;
    // Read again each time, so a change of the output's size is followed.
    material_->set("u_aspect", aspect());
    if (!shape_.roundCorners) return;
    const glm::dvec2 rightTop(u_size.x * aspect(), u_size.y);
    // Taking the shorter of the two keeps the circle inside the shape for shares up to 1. With a
    // size of 0.5 by 0.5, an aspect of 1.6 and a share of 0.4, rightTop is (0.8, 0.5), the radius
    // 0.2 and the circle's centre (0.6, 0.3).
    const double radius = std::min(rightTop.x, rightTop.y) * u_roundCorner;
    material_->set("u_circleRadius", radius);
    material_->set("u_rightTop", toFiniteFloats(rightTop));
    material_->set("u_circleCenter", toFiniteFloats(rightTop - radius));
}

void Process::onEvent(const Event& event) {
    const auto control = event.control();
    if (!control || !material_) return;
    const auto [key, value] = *control;
    // Each key changes one component and keeps the other.
    if (key == "centerX" || key == "centerY") {
        u_center[key == "centerX" ? 0 : 1] = toFiniteFloat(value);
        material_->set("u_center", u_center);
    }
    if (key == "width" || key == "height") {
        const int axis = key == "width" ? 0 : 1;
        // The stored size already includes the boundary scale, so the corners follow it too: a
        // width of 0.5 at scale 2 is kept as 1.
        u_size[axis] = toFiniteFloat(value * shape_.boundaryScale[axis]);
        material_->set("u_size", u_size);
    }
    // The added full turn keeps the angle from going below zero for values from -360 to 360: with
    // turn at -1, 90 becomes 270 degrees, about 4.71 radians.
    if (key == "rotation") material_->set("u_rotate", (360 + shape_.turn * value) * std::numbers::pi / 180);
    if (key == "feather") material_->set("u_diff", value * shape_.featherFactor);
    if (key == "invert") material_->set("u_invert", switchedOn(value) ? 1.0 : 0.0);
    // Reaches the corners at the next update, with the size and aspect of then.
    if (key == "roundCorner") u_roundCorner = value;
}

Package shapePackage(const Shape& shape) {
    Package package{
        .name = shape.name,
        .summary = "Makes everything outside a " + (shape.roundCorners ? "rectangle" : shape.name) + " transparent",
        .controls =
            {
                setting("centerX", "The centre, from the left edge at -1 to the right one at 1", {.min = -1}),
                setting("centerY", "The centre, from the bottom at -1 to the top at 1", {.min = -1}),
                setting("width", "The shape's width as a share of the picture's"),
                setting("height", "The shape's height as a share of the picture's"),
                setting("rotation", shape.turn > 0 ? "Degrees clockwise" : "Degrees anticlockwise",
                        {.min = -360, .max = 360}),
                setting("feather", "How soft the edge is"),
                setting("invert", "Above 0.5, keeps the outside instead"),
            },
        .features = {sceneFeature("Mask/", [shape](SceneBuilder& scene) { buildScene(scene, shape); })},
        .trial = {.before = R"({"set": ["width", 0.8]}, {"set": ["height", 0.7]})",
                  .moves = {{"feather", R"({"set": ["feather", $]})"}},
                  .noNeutral = "it is a mask",
                  .makesAlpha = "it is a mask",
                  .copies = 3},
    };
    if (shape.roundCorners) package.controls.push_back(setting("roundCorner", "How round the corners are"));
    return package;
}

}  // namespace zelvo
