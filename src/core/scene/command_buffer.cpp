/*
 * Records drawing commands as values in a list, in the order of the calls, and draws nothing
 * itself. Each command shares ownership of its textures, materials and meshes, so they live at
 * least as long as the recording.
 */
#include "core/scene/command_buffer.h"

namespace zelvo {

void CommandBuffer::setTarget(TexturePtr target) {
    commands_.emplace_back(command::SetTarget{std::move(target)});
}

void CommandBuffer::clear(glm::vec4 colour) {
    commands_.emplace_back(command::Clear{colour});
}

void CommandBuffer::copy(TexturePtr source, TexturePtr target) {
    if (source && target) commands_.emplace_back(command::Copy{std::move(source), std::move(target)});
}

// The source may be null, unlike the target and the material. With no mesh set, the draw covers
// the full screen, and it names its own target instead of using the current one.
void CommandBuffer::copy(TexturePtr source, TexturePtr target, MaterialPtr material, std::size_t pass,
                         PropertyBlockPtr block) {
    if (!target || !material) return;
    commands_.emplace_back(command::Draw{.material = std::move(material),
                                         .pass = pass,
                                         .block = std::move(block),
                                         .source = std::move(source),
                                         .target = std::move(target)});
}

// Leaves the target unset, so the mesh lands in whichever target is current when the command runs.
// The transform is copied now; later changes to the caller's matrix do not reach it.
void CommandBuffer::drawMesh(MeshPtr mesh, const glm::mat4& transform, MaterialPtr material, std::size_t subMesh,
                             std::size_t pass, PropertyBlockPtr block) {
    if (!mesh || !material) return;
    commands_.emplace_back(command::Draw{.material = std::move(material),
                                         .pass = pass,
                                         .block = std::move(block),
                                         .mesh = std::move(mesh),
                                         .subMesh = subMesh,
                                         .transform = transform});
}

// Copies the name, because the recording may outlive the text behind the view.
void CommandBuffer::setGlobalTexture(std::string_view name, TexturePtr texture) {
    commands_.emplace_back(command::SetGlobalTexture{std::string(name), std::move(texture)});
}

void CommandBuffer::reset() {
    commands_.clear();
}

}  // namespace zelvo
