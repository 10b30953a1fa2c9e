#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/scene/material.h"
#include "core/scene/mesh.h"
#include "core/scene/texture.h"

namespace zelvo {

namespace command {

struct SetTarget {
    TexturePtr target;
};

struct Clear {
    glm::vec4 colour;
};

struct Copy {
    TexturePtr source;
    TexturePtr target;
};

struct SetGlobalTexture {
    std::string name;
    TexturePtr texture;
};

struct Draw {
    MaterialPtr material;
    std::size_t pass = 0;
    PropertyBlockPtr block;
    MeshPtr mesh;  ///< Null stands for the full-screen quad.
    std::size_t subMesh = 0;
    glm::mat4 transform{1};
    TexturePtr source;  ///< If set, the main texture.
    TexturePtr target;  ///< If not set, the current target.
};

using Any = std::variant<SetTarget, Clear, Copy, SetGlobalTexture, Draw>;

}  // namespace command

/// A recording of draws. It refers to materials, blocks, meshes and textures, and reads them as they are when it runs,
/// so it can be recorded once and submitted in every frame. A command that lacks one of its objects does nothing.
class CommandBuffer {
public:
    void setTarget(TexturePtr target);
    void clear(glm::vec4 colour = glm::vec4(0));
    /// Resamples if the sizes differ.
    void copy(TexturePtr source, TexturePtr target);
    /// Fills the target through a material pass that has the source as its main texture.
    void copy(TexturePtr source, TexturePtr target, MaterialPtr material, std::size_t pass = 0,
              PropertyBlockPtr block = nullptr);
    void drawMesh(MeshPtr mesh, const glm::mat4& transform, MaterialPtr material, std::size_t subMesh = 0,
                  std::size_t pass = 0, PropertyBlockPtr block = nullptr);
    /// Reaches every later draw of the scene's frame that does not bind the name itself.
    void setGlobalTexture(std::string_view name, TexturePtr texture);

    /// Forgets the recording.
    void reset();
    [[nodiscard]] const std::vector<command::Any>& commands() const { return commands_; }

private:
    std::vector<command::Any> commands_;
};

using CommandBufferPtr = std::shared_ptr<CommandBuffer>;

}  // namespace zelvo
