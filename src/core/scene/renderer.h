#pragma once

#include "core/scene/camera.h"
#include "core/scene/command_buffer.h"

namespace zelvo {

/// A component that cameras draw.
class Renderer : public Component {
public:
    bool enabled = true;
    /// Within one camera, lower orders are drawn first; equal ones in the order in which they were attached.
    int sortingOrder = 0;
    MaterialPtr material;

    /// Records the draws for one camera. They start with the camera's target as the current one and its input texture
    /// as the main texture, and may go through targets of their own.
    virtual void record(CommandBuffer& commands, const Camera& camera) = 0;
};

/// Draws every sub-mesh of a mesh with pass 0 of its material, placed by its entity.
class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(MaterialPtr drawnWith, MeshPtr mesh = makeFullScreenQuad());

    MeshPtr mesh;
    PropertyBlockPtr block;

    void record(CommandBuffer& commands, const Camera& camera) override;
    void describe(ValueMap& state) const override;
    /// The clone has a material, block and mesh of its own.
    [[nodiscard]] std::unique_ptr<Component> clone() const override;
};

}  // namespace zelvo
