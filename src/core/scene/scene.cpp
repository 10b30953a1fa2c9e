/*
 * Keeps a scene's components in lists by kind, so that visits need no walk through the entity
 * tree. Components join the lists when they enter and leave a null behind when they retire, which
 * keeps a visit in progress valid. Retired components and entities stay alive until endFrame,
 * which must therefore run outside any visit.
 */
#include "core/scene/scene.h"

#include <algorithm>

#include "core/scene/script.h"

namespace zelvo {
namespace {

template <class T>
void addIfKind(std::vector<T*>& list, Component& component) {
    if (auto* match = dynamic_cast<T*>(&component)) list.push_back(match);
}

/// Leaves a hole, since the list may be in the middle of a visit.
template <class T>
void blankOut(std::vector<T*>& list, const Component& component) {
    // Erasing would move later entries down under a forEach that goes by index, and it would skip
    // one.
    std::ranges::replace_if(
        list, [&](const T* entry) { return entry == &component; }, nullptr);
}

SceneEntity& copyInto(SceneEntity& parent, const SceneEntity& original, std::string name) {
    SceneEntity& copy = parent.addChild(std::move(name));
    copy.visible = original.visible;
    copy.layer = original.layer;
    copy.transform = original.transform;
    for (const auto& component : original.components()) {
        // A component whose clone() gives null is left out of the copy.
        if (auto twin = component->clone()) copy.attachComponent(std::move(twin));
    }
    for (const auto& child : original.children()) copyInto(copy, *child, child->name);
    return copy;
}

}  // namespace

EffectScene::EffectScene(HostServices& host)
    : name(host.effectName()),
      host_(host),
      input_(makeRenderTexture(host.inputPicture())),
      output_(makeRenderTexture(input_)) {}

EffectScene::~EffectScene() {
    // The members are destroyed after this body, so onDestroy still finds the entities in place.
    scriptRunner_.destroy();
}

SceneEntity& EffectScene::duplicateEntity(const SceneEntity& original, std::string entityName) {
    // The root has no parent and must not be passed here.
    return copyInto(*original.parent(), original, std::move(entityName));
}

void EffectScene::removeEntity(SceneEntity& entity) {
    if (entity.parent() == nullptr) return;
    while (!entity.children().empty()) removeEntity(*entity.children().back());
    while (!entity.components().empty()) entity.detachComponent(*entity.components().back());
    retiredEntities_.push_back(entity.leaveParent());
}

void EffectScene::submitCommands(CommandBufferPtr commands) {
    if (commands) submitted_.push_back(std::move(commands));
}

void EffectScene::endFrame() {
    submitted_.clear();
    // Holes come from retire, which also fills retiredComponents_; if that is empty, there is
    // nothing to erase.
    if (!retiredComponents_.empty()) std::apply([](auto&... lists) { (std::erase(lists, nullptr), ...); }, lists_);
    retiredComponents_.clear();
    retiredEntities_.clear();
}

void EffectScene::enter(Component& component) {
    std::apply([&](auto&... lists) { (addIfKind(lists, component), ...); }, lists_);
    scriptRunner_.componentAdded(component);
}

void EffectScene::retire(std::unique_ptr<Component> component) {
    // Blanked before the callbacks, so that a visit they start passes over the component.
    std::apply([&](auto&... lists) { (blankOut(lists, *component), ...); }, lists_);
    scriptRunner_.componentRemoved(*component);
    retiredComponents_.push_back(std::move(component));
}

}  // namespace zelvo
