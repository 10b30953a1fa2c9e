#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/host/host_event_handlers.h"
#include "core/scene/scene_builder.h"
#include "core/trial.h"
#include "zelvo/catalogue.h"

namespace zelvo {

using events::Channel;

struct ControlRange {
    double min = 0;
    double max = 1;
    /// Sliders only.
    double neutral = 0;
    Channel channel = Channel::Composer;
};

/// A strength, which changes nothing at its neutral value.
Control slider(std::string tag, std::string summary, ControlRange range = {});
/// A strength that works both ways from 0.5.
Control centredSlider(std::string tag, std::string summary, Channel channel = Channel::Composer);
/// A control that is no strength: a selection, a mode, a command, a size, a colour.
Control setting(std::string tag, std::string summary, ControlRange range = {});
/// A tag that the app sends and the script accepts, but leaves without effect.
Control idleControl(std::string tag, Channel channel = Channel::Composer);

using SceneRecipe = std::function<void(SceneBuilder&)>;
using FeatureFactory = std::function<std::unique_ptr<FeatureHandle>(HostServices&, AlgorithmRequirement)>;
using HandlersFactory = std::function<std::unique_ptr<HostEventHandlers>()>;

/// A feature of any kind, whose scene the recipe builds anew for each loaded copy of the package.
template <class Feature>
FeatureFactory feature(std::string path, SceneRecipe recipe) {
    return [path = std::move(path), recipe = std::move(recipe)](HostServices& host, AlgorithmRequirement requirement) {
        auto made = std::make_unique<Feature>(path, host, requirement);
        SceneBuilder builder(made->scene());
        recipe(builder);
        return made;
    };
}

FeatureFactory sceneFeature(std::string path, SceneRecipe recipe);
FeatureFactory generalEffectFeature(std::string path, SceneRecipe recipe);

template <class Handlers, class... Arguments>
HandlersFactory handlers(Arguments... arguments) {
    return [arguments...] { return std::make_unique<Handlers>(arguments...); };
}

/// What a package wants to know about the picture.
struct PackageAnalysis {
    AlgorithmRequirement needs;
    std::vector<NodeDeclaration> nodes;
    /// A further name for the package's algorithm graph.
    std::string graphIdentifier;
    /// Whether the user should be warned when the picture has no face. Off for a package that merely uses one.
    bool idleWithoutFace = false;
};

/// The analysis of a package that works on faces and nothing else.
inline PackageAnalysis onFaces(std::vector<NodeDeclaration> nodes = {}) {
    return {.needs = {.faces = true}, .nodes = std::move(nodes), .idleWithoutFace = true};
}

/// The declaration of a package. Loading, validation, listings and the picture-rule tests all follow from it.
struct Package {
    std::string name;
    std::string summary;
    std::vector<Control> controls;
    std::vector<UserInput> inputs;
    PackageAnalysis analysis;
    /// In the order in which they render.
    std::vector<FeatureFactory> features;
    HandlersFactory handlers;
    /// Whether it needs the host's font.
    bool drawsText = false;
    /// Whether the package edits cumulatively, with the app feeding its output back: see engine/inner_loop.h.
    bool innerLoop = false;
    Trial trial;
};

/// Each file ROOM/packages/some_name.cpp defines `Package packages::some_name()`, and the build lists them here.
namespace packages {

struct Factory {
    std::string_view file;
    Package (*make)();
};

std::vector<Factory> all();

}  // namespace packages
}  // namespace zelvo
