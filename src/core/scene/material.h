#pragma once

#include <memory>
#include <vector>

#include "core/scene/shader.h"
#include "core/value.h"

namespace zelvo {

/// How a shader's colour meets what the target holds.
enum class Blend {
    Replace,
    Mix,       ///< Mixes by the colour's straight alpha; the target keeps its alpha.
    Over,      ///< Lays a premultiplied colour over a premultiplied target.
    Multiply,  ///< The target keeps its alpha.
    Add,
    Max,
};

struct MaterialPass {
    const Shader* shader;
    Blend blend = Blend::Replace;
};

/// Values for one draw, which hold over those of the material.
using DrawPropertyBlock = ValueMap;
using PropertyBlockPtr = std::shared_ptr<DrawPropertyBlock>;

/// Shaders, by pass number, and the values of their uniforms and switches, by name. A uniform without a value is 0.
class Material : public ValueMap {
public:
    explicit Material(std::vector<MaterialPass> passes, ValueMap values = {})
        : ValueMap(std::move(values)), passes(std::move(passes)) {}

    std::vector<MaterialPass> passes;
    /// Kept for the state report only, which is why it does not keep the block's textures alive.
    std::weak_ptr<const DrawPropertyBlock> lastBlock;
};

inline MaterialPtr makeMaterial(const Shader& shader, ValueMap values = {}, Blend blend = Blend::Replace) {
    return std::make_shared<Material>(std::vector<MaterialPass>{{&shader, blend}}, std::move(values));
}

inline PropertyBlockPtr makePropertyBlock(ValueMap values = {}) {
    return std::make_shared<DrawPropertyBlock>(std::move(values));
}

}  // namespace zelvo
