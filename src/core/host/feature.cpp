/*
 * Carries the values that scripts set on a feature into the materials and meshes of its scene, and
 * reports them back as a flat map. A pass is a scene entity found by name, together with its first
 * mesh renderer. The base class records intensities, and the derived kinds call it first and then
 * push the value on to the renderers.
 */
#include "core/host/feature.h"

#include "core/host/host_services.h"
#include "core/scene/renderer.h"

namespace zelvo {
namespace {

// Null both for an unknown name and for an entity without a mesh renderer; the setters below then
// do nothing.
MeshRenderer* passNamed(const EffectScene& scene, std::string_view name) {
    const SceneEntity* entity = scene.lookupEntity(name);
    return entity != nullptr ? entity->firstComponent<MeshRenderer>() : nullptr;
}

}  // namespace

FeatureHandle::FeatureHandle(std::string path, HostServices& host, AlgorithmRequirement requirement)
    : path_(std::move(path)), requirement_(requirement), scene_(host) {
    // absolutePath() reads path_ and scene_, so this has to wait until both are constructed.
    host.assignFeatureAlgorithms(absolutePath(), requirement);
}

std::string FeatureHandle::absolutePath() const {
    return scene_.host().effectName() + "/" + path_;
}

// The answer does not depend on this feature's own path or state, only on the key and the
// exchange's flag.
bool FeatureHandle::isExclusiveFor(std::string_view key) const {
    return key == exclusiveAllParam && scene_.host().exchange.exclusive;
}

void FeatureHandle::describe(ValueMap& state) const {
    state.set("@enabled", enabled_);
    if (intensity_) state.set("@intensity", *intensity_);
    state.setAll(keyIntensities_);
}

void GeneralEffectFeature::setPass(std::string_view pass, std::string_view uniform, Value value) {
    if (const MeshRenderer* renderer = passNamed(scene(), pass)) renderer->material->set(uniform, std::move(value));
}

void GeneralEffectFeature::setPassMesh(std::string_view pass, std::span<const Vertex> vertices,
                                       std::span<const Index> indices) {
    if (const MeshRenderer* renderer = passNamed(scene(), pass)) renderer->mesh->assign(vertices, indices);
}

void GeneralEffectFeature::setKeyIntensity(std::string_view key, double value) {
    FeatureHandle::setKeyIntensity(key, value);
    // The parts before the first slash and after the last one count: "blur/frag/radius" sets
    // "radius" on pass "blur". A key without a slash serves as both names.
    setPass(key.substr(0, key.find('/')), key.substr(key.rfind('/') + 1), value);
}

void GeneralEffectFeature::describe(ValueMap& state) const {
    FeatureHandle::describe(state);
    scene().forEach<MeshRenderer>([&](const MeshRenderer& renderer) {
        const std::string& pass = renderer.entity().name;
        state.set(pass + "@vertices", static_cast<int>(renderer.mesh->vertices().size()));
        const std::string prefix = pass + '/';
        // For a pass "blur", a uniform "radius" is reported as "blur/radius", and the vertex count
        // above as "blur@vertices".
        for (const auto& [uniform, value] : *renderer.material) state.set(prefix + uniform, value);
    });
}

void FilterFeature::setFeatureIntensity(double value) {
    FeatureHandle::setFeatureIntensity(value);
    // This reaches the renderers that the scene holds at the time of the call.
    scene().forEach<Renderer>([&](const Renderer& renderer) { renderer.material->set("intensity", value); });
}

}  // namespace zelvo
