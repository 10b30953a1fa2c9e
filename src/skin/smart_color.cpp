/*
 * Passes the result of one graph node to the material of one renderer. The renderer is picked up
 * as components are added, the strength is kept as events arrive, and onUpdate() brings both
 * together with the current analysis in each frame.
 */
#include "skin/smart_color.h"

#include <sstream>

namespace zelvo::smart_colour {
namespace {

constexpr double success = 1;

std::string textOf(const Value& code) {
    if (!code.number()) return code.present() ? std::string(code.text()) : "nil";
    std::ostringstream text;
    text << *code.number();
    return text.str();
}

}  // namespace

void CorvinAlgorithm::onComponentAdded(Component& component) {
    auto* renderer = dynamic_cast<MeshRenderer*>(&component);
    // The name check keeps other mesh renderers of the scene from being taken for the pass.
    if (renderer != nullptr && component.entity().name == passName) renderer_ = renderer;
}

void CorvinAlgorithm::onComponentRemoved(Component& component) {
    // The pointer does not own the renderer, so it must be dropped here, or onUpdate() would write
    // through a dangling pointer.
    if (&component == renderer_) renderer_ = nullptr;
}

void CorvinAlgorithm::onUpdate(double /*seconds*/) {
    if (renderer_ == nullptr) return;
    const auto result = host().currentAlgorithmResult();
    const NodeInfoMap* info = result ? result->nodeResultOf({graphName, nodeName}) : nullptr;
    const Value code = info != nullptr ? info->get("errorCode") : Value();
    // A missing code, or one that is not a number, never equals 1 and so counts as a failure.
    const bool succeeded = info != nullptr && code.number() == success;
    if (!succeeded) host().log(LogLevel::Error, "errorCode:" + textOf(code));
    const TexturePtr cube = succeeded ? info->texture("general_lens") : nullptr;

    Material& material = *renderer_->material;
    material.set("srcTexture", scene().input());
    // Without a cube the input takes its place, and resultIsCube tells the shader which of the two
    // it reads.
    material.set("resultTexture", cube ? cube : scene().input());
    material.set("resultIsCube", cube ? 1 : 0);
    // On failure the strength goes to 0 for this frame only; intensity_ keeps the user's value for
    // the next success.
    material.set("intensity", succeeded ? intensity_ : 0.0);
    renderer_->enabled = true;
}

void CorvinAlgorithm::onEvent(const Event& event) {
    if (const auto control = event.control(); control && control->tag == intensityKey) intensity_ = control->value;
}

}  // namespace zelvo::smart_colour
