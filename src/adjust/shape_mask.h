#pragma once

#include <string>

#include "core/package.h"

namespace zelvo {

struct Shape {
    /// Also the name of its package.
    std::string name;
    const Shader& shader;
    std::string entity;
    glm::dvec2 boundaryScale{1};
    /// 1 if a positive rotation turns it clockwise, else -1.
    double turn = 1;
    double featherFactor = 1;
    bool roundCorners = false;
};

/// Gives a shape's material its place, size, rotation, feather and inversion.
class Process final : public ScriptComponent {
public:
    explicit Process(Shape shape) : shape_(std::move(shape)) {}

    void onStart() override;
    void onUpdate(double seconds) override;
    void onEvent(const Event& event) override;

private:
    [[nodiscard]] double aspect() const;

    Shape shape_;
    MaterialPtr material_;
    glm::vec2 u_center{0};
    glm::vec2 u_size{1};
    double u_roundCorner = 0;
};

Package shapePackage(const Shape& shape);

}  // namespace zelvo
