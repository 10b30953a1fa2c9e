#pragma once

#include <optional>
#include <vector>

#include "brush/canvas/brush_bounds.h"

namespace zelvo {

/// Turns the samples of a finger into a smooth path that passes through every one of them and never lags behind.
class StrokePointInput {
public:
    explicit StrokePointInput(Size canvas) : pixelsPerUnit_(canvas.vec() / 2.0F) {}

    /// In device space.
    void addPoint(glm::dvec2 point);

    /// The path that the samples since the last call add, in pixels from the canvas's centre, starting where the last
    /// one ended. Empty if the finger has not moved.
    std::vector<glm::vec2> takePath(float radius);

private:
    void appendCurve(std::vector<glm::vec2>& path, glm::vec2 to, float radius);

    glm::vec2 pixelsPerUnit_;
    std::vector<glm::vec2> samples_;
    std::optional<glm::vec2> end_;
    /// Unit vectors, or zero before the first move: the last chord, and the way that the curve over it ended.
    glm::vec2 chord_{0};
    glm::vec2 heading_{0};
};

/// Meshes a stroke's path as capsules, for stroke_coverage.glsl. Each increment is one sub-mesh. Only the newest is
/// kept, since the others have been drawn, so that a frame of a long stroke costs what one of a short stroke does.
class StrokeMeshBuilder {
public:
    explicit StrokeMeshBuilder(Size canvas) : pixelsPerUnit_(canvas.vec() / 2.0F) {}

    /// An empty path adds nothing.
    void addSubMesh(std::span<const glm::vec2> path, float radius);

    [[nodiscard]] int subMeshCount() const { return subMeshCount_; }
    [[nodiscard]] const MeshPtr& newest() const { return newest_; }
    [[nodiscard]] const BrushBounds& newestBounds() const { return newestBounds_; }
    [[nodiscard]] const BrushBounds& bounds() const { return bounds_; }

    /// The bounds of the sub-mesh that a path would make.
    [[nodiscard]] BrushBounds boundsOf(std::span<const glm::vec2> path, float radius) const;

private:
    glm::vec2 pixelsPerUnit_;
    int subMeshCount_ = 0;
    MeshPtr newest_;
    BrushBounds newestBounds_;
    BrushBounds bounds_;
};

}  // namespace zelvo
