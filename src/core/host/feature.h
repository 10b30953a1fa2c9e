#pragma once

#include <optional>
#include <string>

#include "core/analysis/algorithm_graph.h"
#include "core/scene/scene.h"

namespace zelvo {

enum class FeatureStatus { Enabled = 4 };

/// One step of a package from a picture to a picture. Every feature draws through a scene of its own; the kinds of
/// feature differ in how a script may drive it. Values stay until they are set again.
class FeatureHandle {
public:
    FeatureHandle(std::string path, HostServices& host, AlgorithmRequirement requirement);
    virtual ~FeatureHandle() = default;

    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] std::string absolutePath() const;
    [[nodiscard]] AlgorithmRequirement algorithmRequirement() const { return requirement_; }

    virtual void setKeyIntensity(std::string_view key, double value) { keyIntensities_.set(key, value); }
    virtual void setFeatureIntensity(double value) { intensity_ = value; }
    void setStatusFlag(FeatureStatus /*status*/, bool on) { enabled_ = on; }
    [[nodiscard]] bool enabled() const { return enabled_; }
    [[nodiscard]] bool isExclusiveFor(std::string_view key) const;

    [[nodiscard]] EffectScene& scene() { return scene_; }
    [[nodiscard]] const EffectScene& scene() const { return scene_; }

    /// Adds what scripts have set to the feature's state report.
    virtual void describe(ValueMap& state) const;

protected:
    [[nodiscard]] const ValueMap& keyIntensities() const { return keyIntensities_; }

private:
    std::string path_;
    AlgorithmRequirement requirement_;
    bool enabled_ = true;
    std::optional<double> intensity_;
    ValueMap keyIntensities_;
    EffectScene scene_;
};

/// A feature whose scene is driven by its own scripts.
class SceneFeature final : public FeatureHandle {
public:
    using FeatureHandle::FeatureHandle;

    [[nodiscard]] EffectScene& sceneOf() { return scene(); }
};

/// A feature of named passes, which a handler script drives through their uniforms and meshes. An unknown pass is
/// ignored.
class GeneralEffectFeature : public FeatureHandle {
public:
    using FeatureHandle::FeatureHandle;

    void setPassFloat(std::string_view pass, std::string_view uniform, double value) { setPass(pass, uniform, value); }
    void setPassInt(std::string_view pass, std::string_view uniform, int value) { setPass(pass, uniform, value); }
    void setPassVec2(std::string_view pass, std::string_view uniform, glm::vec2 value) {
        setPass(pass, uniform, value);
    }
    /// A triangle list in the pass's own coordinate space.
    void setPassMesh(std::string_view pass, std::span<const Vertex> vertices, std::span<const Index> indices);

    /// The key is a uniform's path: "pass/frag/uniform".
    void setKeyIntensity(std::string_view key, double value) override;
    void describe(ValueMap& state) const override;

private:
    void setPass(std::string_view pass, std::string_view uniform, Value value);
};

/// A look with one strength, which every pass receives as "intensity".
class FilterFeature final : public FeatureHandle {
public:
    using FeatureHandle::FeatureHandle;

    void setFeatureIntensity(double value) override;
};

// The narrowings give null for a missing feature or one of another kind.

inline SceneFeature* asSceneFeature(FeatureHandle* feature) {
    return dynamic_cast<SceneFeature*>(feature);
}

inline GeneralEffectFeature* asGeneralEffectFeature(FeatureHandle* feature) {
    return dynamic_cast<GeneralEffectFeature*>(feature);
}

}  // namespace zelvo
