#pragma once

#include "core/scene/key_value_table.h"
#include "core/scene/scene.h"

namespace zelvo {

/// The table from which a skin script records its passes, with the textures "input_texture" and "output_rt". A pass
/// that lacks one of its resources does nothing.
class PassResources {
public:
    explicit PassResources(const KeyValueTable* table = nullptr) {
        if (table != nullptr) entries_.setAll(*table);
    }

    [[nodiscard]] TexturePtr texture(std::string_view key) const { return entries_.texture(key); }
    [[nodiscard]] MaterialPtr material(std::string_view key) const { return entries_.get(key).valueOr<MaterialPtr>(); }
    [[nodiscard]] MeshPtr mesh(std::string_view key) const { return entries_.get(key).valueOr<MeshPtr>(); }

    /// Sets a texture of the table on a material of the table.
    void bind(std::string_view materialKey, std::string_view sampler, std::string_view textureKey) const;

    /// Clears the target and draws the mesh into it.
    void recordMask(CommandBuffer& commands, std::string_view meshKey, std::string_view target,
                    std::string_view materialKey, PropertyBlockPtr block) const;
    void recordFilter(CommandBuffer& commands, std::string_view source, std::string_view target,
                      std::string_view materialKey, PropertyBlockPtr block = nullptr) const;

    /// Submits a plain copy of the input into the output.
    void passThrough(EffectScene& scene) const;

private:
    ValueMap entries_;
    CommandBufferPtr commandBufDynamic_ = std::make_shared<CommandBuffer>();
};

}  // namespace zelvo
