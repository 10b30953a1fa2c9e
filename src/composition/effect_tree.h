#pragma once

#include <memory>
#include <vector>

#include "composition/effect_object.h"

namespace zelvo {

/// A node of the effect tree. Managers and setters reach effects only through these, by the names of their entities;
/// a name that no node bears does nothing. An effect is registered for as long as its node lives, and must outlive it.
class TessoObjectExtension {
public:
    struct TexSizes {
        Size size;
        Size original;
    };

    /// With the nodes of a container's children. Null for an entity without an effect, or with a camera of its own.
    static std::unique_ptr<TessoObjectExtension> registerTree(SceneEntity& entity);
    /// Null unless the entity is registered.
    static TessoObjectExtension* getTessoObjExt(const SceneEntity& entity);

    explicit TessoObjectExtension(EffectObject& effect);
    TessoObjectExtension(const TessoObjectExtension&) = delete;
    TessoObjectExtension& operator=(const TessoObjectExtension&) = delete;
    ~TessoObjectExtension();

    [[nodiscard]] SceneEntity& entity() const { return effect_.entity(); }
    [[nodiscard]] TessoObjectExtension* searchSubTessoObjExt(std::string_view name);

    void setInputTex(TexturePtr texture) { effect_.store("InputTex", std::move(texture)); }
    void setOutputTex(TexturePtr texture) { effect_.store("OutputTex", std::move(texture)); }
    [[nodiscard]] const TexturePtr& getInputTex() const { return effect_.InputTex; }
    [[nodiscard]] const TexturePtr& getOutputTex() const { return effect_.OutputTex; }

    void setEffectAttr(std::string_view key, const Value& value) { effect_.setEffectAttr(key, value); }
    [[nodiscard]] Value getEffectAttr(std::string_view key) const { return effect_.getEffectAttr(key); }
    void setSubEffectAttr(std::string_view name, std::string_view key, const Value& value);
    [[nodiscard]] Value getSubEffectAttr(std::string_view name, std::string_view key);
    /// Children before their container.
    void setEffectAttrRecursively(std::string_view key, const Value& value);

    void setVisible(std::string_view name, bool visible);
    /// Containers before their children. A hidden entity stops it for its whole subtree.
    void updateMaterials(double seconds);

    [[nodiscard]] int getCameraCount() const;
    /// Gives the pass cameras consecutive layers and orders, depth first.
    void updateCameraLayerAndOrder(int startLayer, int startOrder);

    /// An Auto container also chains its effects, through the ping-pong texture or else one that it makes.
    void updateRt(const TexturePtr& input, const TexturePtr& output, TexturePtr pingPong);
    void updateOutputRtSize(Size size);

    void setInputTexSizes(TexSizes sizes);
    [[nodiscard]] TexSizes getOutputTexSizes() const;
    [[nodiscard]] bool needChangeOutputTexSize() const;

private:
    [[nodiscard]] bool chainsItsChildren() const;
    void collectCameras(std::vector<Camera*>& cameras) const;
    void collectLinks(std::vector<TessoObjectExtension*>& links) const;
    void wire(const TexturePtr& input, const TexturePtr& output);

    EffectObject& effect_;
    std::vector<std::unique_ptr<TessoObjectExtension>> children_;
    TexturePtr pingPongTex_;
    std::optional<TexSizes> inputSizes_;
};

using EffectTree = TessoObjectExtension;

}  // namespace zelvo
