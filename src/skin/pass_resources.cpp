/*
 * Records passes whose textures, materials and meshes are looked up by key in the table given at
 * construction. The record methods only append to the caller's command buffer, while passThrough()
 * fills and submits a buffer of its own.
 */
#include "skin/pass_resources.h"

namespace zelvo {

void PassResources::bind(std::string_view materialKey, std::string_view sampler, std::string_view textureKey) const {
    if (const MaterialPtr found = material(materialKey)) found->set(sampler, texture(textureKey));
}

void PassResources::recordMask(CommandBuffer& commands, std::string_view meshKey, std::string_view target,
                               std::string_view materialKey, PropertyBlockPtr block) const {
    // Has to come before setTarget() and clear(), so that a missing target leaves no trace in the
    // buffer.
    if (!texture(target)) return;
    commands.setTarget(texture(target));
    commands.clear();
    commands.drawMesh(mesh(meshKey), glm::mat4(1), material(materialKey), 0, 0, std::move(block));
}

void PassResources::recordFilter(CommandBuffer& commands, std::string_view source, std::string_view target,
                                 std::string_view materialKey, PropertyBlockPtr block) const {
    commands.copy(texture(source), texture(target), material(materialKey), 0, std::move(block));
}

void PassResources::passThrough(EffectScene& scene) const {
    // The buffer is kept between calls, so without the reset each call would add one more copy to
    // the earlier ones.
    commandBufDynamic_->reset();
    commandBufDynamic_->copy(texture("input_texture"), texture("output_rt"));
    scene.submitCommands(commandBufDynamic_);
}

}  // namespace zelvo
