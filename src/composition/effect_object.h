#pragma once

#include <optional>

#include "core/scene/script.h"

namespace zelvo {

class TessoObjectExtension;

/// What the composition runtime drives an effect through. Every operation has a fallback, so an effect overrides only
/// what it does differently. Its passes are cameras on the children of its entity, never on the entity itself.
class EffectObject : public ScriptComponent {
public:
    /// A container's children are effects in their turn.
    enum class Type { Leaf, Container };
    /// With Auto, the runtime chains a container's descendants through one ping-pong texture.
    enum class PingPong { Custom, Auto };

    EffectObject();

    Type tesso_type = Type::Leaf;
    PingPong tesso_rt_pingpong_type = PingPong::Custom;
    bool tesso_will_change_out_size = false;
    /// The effect's node, while it is registered in a tree.
    TessoObjectExtension* tesso_obj_ext = nullptr;

    TexturePtr InputTex;
    TexturePtr OutputTex;

    /// Sets the exposed field of that name if it holds a value, which a texture field without a texture does not.
    virtual void setEffectAttr(std::string_view key, const Value& value);
    [[nodiscard]] virtual Value getEffectAttr(std::string_view key) const { return fields.get(key); }
    virtual void updateMaterial(double seconds) { onUpdate(seconds); }
    virtual void setVisible(bool visible) { entity().visible = visible; }
    /// Called after the runtime has rewired the two textures.
    virtual void updateRenderTexture() {}

    // For effects whose output differs in size from their input.
    virtual void setInputTexSize(Size /*size*/) {}
    virtual void setInputOriginalTexSize(Size /*size*/) {}
    [[nodiscard]] virtual std::optional<Size> getOutputTexSize() const { return std::nullopt; }
    [[nodiscard]] virtual std::optional<Size> getOutputOriginalTexSize() const { return std::nullopt; }

    /// Sets the field, if there is one that the value fits, and mirrors the value in the properties.
    void store(std::string_view key, const Value& value);
};

/// An effect that only groups others.
class TessoEffect final : public EffectObject {
public:
    TessoEffect() { tesso_type = Type::Container; }
};

/// Under which the runtime and its effects log.
inline constexpr std::string_view compositionLogTag = "Tesso";

void logCompositionError(const HostServices& host, std::string_view text);

}  // namespace zelvo
