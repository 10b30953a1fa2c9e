#pragma once

#include "core/scene/command_buffer.h"

namespace zelvo {

/// Where the frame loop sends its draws. This base class drops them, which runs packages without graphics.
class Painter {
public:
    virtual ~Painter() = default;

    virtual void clear(const TexturePtr& /*target*/, glm::vec4 /*colour*/) {}
    virtual void copy(const TexturePtr& /*source*/, const TexturePtr& /*target*/) {}
    /// Takes the values, textures and mesh as they are now. `globals` fills in for textures that the draw lacks.
    virtual void draw(const command::Draw& /*draw*/, const TexturePtr& /*target*/, const ValueMap& /*globals*/) {}
    /// Whether the two are known to hold the same pixels, because they were made in the same way.
    virtual bool holdSame(const TexturePtr& /*a*/, const TexturePtr& /*b*/) { return true; }
};

}  // namespace zelvo
