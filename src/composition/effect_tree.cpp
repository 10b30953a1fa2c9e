/*
 * Mirrors the effects of a scene in a tree of nodes, built once by registerTree, and drives them
 * through it. Attributes and visibility reach an effect by a search for its entity's name. Passes
 * are set up by walking the scene's entities for cameras, since passes have no nodes. Textures are
 * handed down by updateRt, which threads the effects of an Auto container one after another
 * between the input and the output.
 */
#include "composition/effect_tree.h"

#include "core/numbers.h"

namespace zelvo {
namespace {

// The parent's own layer stays as it is, and a child without a renderer is still searched for
// deeper ones.
void putRenderersOnLayer(const SceneEntity& parent, int layer) {
    for (const auto& child : parent.children()) {
        if (child->firstComponent<Renderer>() != nullptr) child->layer = layer;
        putRenderersOnLayer(*child, layer);
    }
}

/// Stops at the end of int.
int counted(int start, std::size_t steps) {
    // Adding as doubles avoids the overflow that int would have near its end.
    return floorToInt(start + static_cast<double>(steps));
}

}  // namespace

std::unique_ptr<TessoObjectExtension> TessoObjectExtension::registerTree(SceneEntity& entity) {
    auto* effect = entity.firstComponent<EffectObject>();
    if (effect == nullptr) return nullptr;
    if (entity.firstComponent<Camera>() != nullptr) {
        logCompositionError(effect->host(), "Error: root entity has camera attached");
        return nullptr;
    }
    auto node = std::make_unique<TessoObjectExtension>(*effect);
    // Effects below a leaf get no nodes, so no name search finds them.
    if (effect->tesso_type == EffectObject::Type::Leaf) return node;
    for (const auto& child : entity.children()) {
        // A child that yields no node is left out with its whole subtree, even if there are
        // effects further down.
        if (auto childNode = registerTree(*child)) node->children_.push_back(std::move(childNode));
    }
    return node;
}

TessoObjectExtension* TessoObjectExtension::getTessoObjExt(const SceneEntity& entity) {
    const auto* effect = entity.firstComponent<EffectObject>();
    return effect != nullptr ? effect->tesso_obj_ext : nullptr;
}

TessoObjectExtension::TessoObjectExtension(EffectObject& effect) : effect_(effect) {
    effect_.tesso_obj_ext = this;
}

TessoObjectExtension::~TessoObjectExtension() {
    // If the effect has since been registered again, the pointer belongs to the newer node and
    // must stay.
    if (effect_.tesso_obj_ext == this) effect_.tesso_obj_ext = nullptr;
}

TessoObjectExtension* TessoObjectExtension::searchSubTessoObjExt(std::string_view name) {
    if (entity().name == name) return this;
    // Of two children with one name the later counts, and one without a name hides its subtree.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if ((*child)->entity().name.empty()) continue;
        if (TessoObjectExtension* found = (*child)->searchSubTessoObjExt(name)) return found;
    }
    return nullptr;
}

void TessoObjectExtension::setSubEffectAttr(std::string_view name, std::string_view key, const Value& value) {
    if (TessoObjectExtension* node = searchSubTessoObjExt(name)) node->setEffectAttr(key, value);
}

Value TessoObjectExtension::getSubEffectAttr(std::string_view name, std::string_view key) {
    const TessoObjectExtension* node = searchSubTessoObjExt(name);
    return node != nullptr ? node->getEffectAttr(key) : Value();
}

void TessoObjectExtension::setEffectAttrRecursively(std::string_view key, const Value& value) {
    for (const auto& child : children_) child->setEffectAttrRecursively(key, value);
    setEffectAttr(key, value);
}

void TessoObjectExtension::setVisible(std::string_view name, bool visible) {
    // With the default setVisible this sets the flag of the entity that updateMaterials tests.
    if (const TessoObjectExtension* node = searchSubTessoObjExt(name)) node->effect_.setVisible(visible);
}

void TessoObjectExtension::updateMaterials(double seconds) {
    if (!entity().visible) return;
    effect_.updateMaterial(seconds);
    for (const auto& child : children_) child->updateMaterials(seconds);
}

void TessoObjectExtension::collectCameras(std::vector<Camera*>& cameras) const {
    for (const auto& child : entity().children()) {
        // A registered child contributes its own passes at this point, which keeps the cameras in
        // scene order. A child with neither node nor camera is not searched.
        if (const TessoObjectExtension* node = getTessoObjExt(*child)) {
            node->collectCameras(cameras);
        } else if (auto* camera = child->firstComponent<Camera>()) {
            cameras.push_back(camera);
        }
    }
}

int TessoObjectExtension::getCameraCount() const {
    std::vector<Camera*> cameras;
    collectCameras(cameras);
    return static_cast<int>(cameras.size());
}

void TessoObjectExtension::updateCameraLayerAndOrder(int startLayer, int startOrder) {
    std::vector<Camera*> cameras;
    collectCameras(cameras);
    // With three cameras, a start layer of 10 and a start order of 5, the layers are 10, 11 and 12
    // and the orders 5, 6 and 7.
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        Camera& camera = *cameras[i];
        const int layer = counted(startLayer, i);
        if (!isLayer(layer)) {
            logCompositionError(effect_.host(),
                                "Invalid render layer " + std::to_string(layer) + " for " + camera.entity().name);
            // This camera keeps its former order and layers; the count goes on regardless.
            continue;
        }
        camera.order = counted(startOrder, i);
        camera.layers = maskOfLayer(layer);
        // The camera's mask now holds just this layer, so the renderers of its pass have to move
        // there to be drawn.
        putRenderersOnLayer(camera.entity(), layer);
    }
}

bool TessoObjectExtension::chainsItsChildren() const {
    return effect_.tesso_type == EffectObject::Type::Container &&
           effect_.tesso_rt_pingpong_type == EffectObject::PingPong::Auto;
}

void TessoObjectExtension::collectLinks(std::vector<TessoObjectExtension*>& links) const {
    for (const auto& child : children_) {
        if (child->chainsItsChildren()) {
            // A nested Auto container is replaced by its descendants and is not a link itself. A
            // Custom container counts as one link and looks after its own children.
            child->collectLinks(links);
        } else {
            links.push_back(child.get());
        }
    }
}

void TessoObjectExtension::wire(const TexturePtr& input, const TexturePtr& output) {
    setInputTex(input);
    setOutputTex(output);
    // Comes last, because the effect may read both textures in this call.
    effect_.updateRenderTexture();
}

void TessoObjectExtension::updateRt(const TexturePtr& input, const TexturePtr& output, TexturePtr pingPong) {
    wire(input, output);
    if (!chainsItsChildren()) return;

    std::vector<TessoObjectExtension*> links;
    collectLinks(links);
    if (pingPong) {
        pingPongTex_ = std::move(pingPong);
    } else if (links.size() >= 2 && output) {
        // A single link writes straight to the output and needs no second texture.
        pingPongTex_ = makeRenderTexture(output->size());
    }
    // Counted from the end, so that the last link writes the output.
    std::size_t linksAfter = links.size();
    for (TexturePtr source = input; TessoObjectExtension * link : links) {
        // Three links go from input to output, output to ping-pong and ping-pong to output; two go
        // from input to ping-pong and ping-pong to output. Neighbours thus alternate, and a later
        // link never writes the texture it reads.
        const TexturePtr& target = --linksAfter % 2 == 0 ? output : pingPongTex_;
        link->wire(source, target);
        source = target;
    }
}

void TessoObjectExtension::updateOutputRtSize(Size size) {
    for (const auto& child : children_) child->updateOutputRtSize(size);
    if (effect_.OutputTex) effect_.OutputTex->resize(size);
}

void TessoObjectExtension::setInputTexSizes(TexSizes sizes) {
    effect_.setInputTexSize(sizes.size);
    effect_.setInputOriginalTexSize(sizes.original);
    inputSizes_ = sizes;
}

TessoObjectExtension::TexSizes TessoObjectExtension::getOutputTexSizes() const {
    // Before setInputTexSizes has been called, an effect that reports no size of its own gets a
    // default TexSizes.
    const TexSizes given = inputSizes_.value_or(TexSizes{});
    return {effect_.getOutputTexSize().value_or(given.size),
            effect_.getOutputOriginalTexSize().value_or(given.original)};
}

bool TessoObjectExtension::needChangeOutputTexSize() const {
    // Sizes are compared only once an input size is known, and a difference in the original size
    // alone does not count.
    return effect_.tesso_will_change_out_size || (inputSizes_ && getOutputTexSizes().size != inputSizes_->size);
}

}  // namespace zelvo
