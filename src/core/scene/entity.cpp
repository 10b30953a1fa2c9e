/*
 * Keeps the tree of scene entities and the components attached to them. Parents own their children
 * and entities their components through unique pointers, while the links upwards are plain
 * pointers that must be updated with each move. Visibility and world position are worked out by
 * walking up those links on every call, so nothing cached can go stale.
 */
#include "core/scene/entity.h"

#include <algorithm>
#include <utility>

#include "core/scene/scene.h"

namespace zelvo {
namespace {

// Finds the owner by address and moves it out before erasing its slot, which would otherwise
// destroy the item. Null if the list does not own it.
template <class T>
std::unique_ptr<T> takeOut(std::vector<std::unique_ptr<T>>& owners, const T& item) {
    const auto owner = std::ranges::find(owners, &item, &std::unique_ptr<T>::get);
    if (owner == owners.end()) return nullptr;
    auto taken = std::move(*owner);
    owners.erase(owner);
    return taken;
}

}  // namespace

EffectScene& Component::scene() const {
    return entity_->scene();
}

HostServices& Component::host() const {
    return scene().host();
}

// Scales first, then rotates, then moves: with scale 2, no rotation and position 5, a point at 1
// ends at 7.
glm::mat4 Transform::matrix() const {
    return glm::scale(glm::translate(glm::mat4(1), position) * glm::mat4_cast(rotation), scale);
}

SceneEntity::SceneEntity(EffectScene& scene, SceneEntity* parent, std::string name)
    : name(std::move(name)), scene_(scene), parent_(parent) {}

SceneEntity::~SceneEntity() = default;

bool SceneEntity::shown() const {
    return visible && (parent_ == nullptr || parent_->shown());
}

glm::mat4 SceneEntity::worldMatrix() const {
    return parent_ != nullptr ? parent_->worldMatrix() * transform.matrix() : transform.matrix();
}

SceneEntity& SceneEntity::addChild(std::string childName) {
    return *children_.emplace_back(std::make_unique<SceneEntity>(scene_, this, std::move(childName)));
}

// The entity must have a parent already, and the new one must not lie below it. The local
// transform stays, so the world position may change.
void SceneEntity::moveUnder(SceneEntity& newParent) {
    newParent.children_.push_back(leaveParent());
    parent_ = &newParent;
}

std::unique_ptr<SceneEntity> SceneEntity::leaveParent() {
    return takeOut(std::exchange(parent_, nullptr)->children_, *this);
}

// Searches depth first: a match below the first child wins over the second child itself. The
// entity's own name is not tested.
SceneEntity* SceneEntity::lookupDescendant(std::string_view descendantName) const {
    for (const auto& child : children_) {
        if (child->name == descendantName) return child.get();
        if (auto* found = child->lookupDescendant(descendantName)) return found;
    }
    return nullptr;
}

Component& SceneEntity::attachComponent(std::unique_ptr<Component> component) {
    Component& attached = *components_.emplace_back(std::move(component));
    // Must precede enter(), as the component reaches its scene and host through this pointer.
    attached.entity_ = this;
    scene_.enter(attached);
    return attached;
}

// The scene takes over the component instead of it being destroyed here. One that belongs to
// another entity is left alone.
void SceneEntity::detachComponent(Component& component) {
    if (auto detached = takeOut(components_, component)) scene_.retire(std::move(detached));
}

}  // namespace zelvo
