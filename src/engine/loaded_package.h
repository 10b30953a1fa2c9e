#pragma once

#include <memory>

#include "core/package.h"
#include "engine/inner_loop.h"
#include "engine/scene_walk.h"

namespace zelvo {

/// One running copy of a package: it owns the features, the scripts and everything that they make.
class LoadedPackage {
public:
    LoadedPackage(Package declaration, Host& host);

    [[nodiscard]] const Package& declaration() const { return declaration_; }
    [[nodiscard]] HostContext& context() { return context_; }
    [[nodiscard]] const HostContext& context() const { return context_; }
    [[nodiscard]] HostServices& services() { return context_.services(); }

    /// Once, when the input's size is known and before anything below.
    void start();

    /// Hands an event from the app to the scripts of both generations.
    void receive(const events::Any& event);

    /// What the features that are in use want analysed.
    [[nodiscard]] AlgorithmRequirement requirement() const;

    // The steps of a frame, in their order.
    /// Either may be null.
    void announceFaces(const FaceInfo* faces, const GenderInfo* genders);
    void fireTimers();
    void update(double seconds);
    void beforeRender();
    /// Returns the texture that holds the package's result.
    TexturePtr render(const TexturePtr& picture, Painter& painter);

    [[nodiscard]] bool busy() const;

private:
    void receive(const events::Set& set);
    void receive(const events::Intensity& intensity);
    void receive(const events::Message& message);
    void receive(const events::Exclusive& exclusive);
    void receive(const events::Touch& touch);
    void receive(const events::UserText& text);
    void receive(const events::UserTexture& texture);
    void receive(const events::CacheText& cache);
    void receive(const events::EditPoints& points);
    void receive(const events::Property& property);
    void receive(const events::RecordVideo& record);

    void dispatch(const Event& event);
    void setProperty(std::string_view name, const Value& value);
    TexturePtr renderFeatures(TexturePtr picture, Painter& painter);

    Package declaration_;
    HostContext context_;
    std::unique_ptr<HostEventHandlers> handlers_;
    std::optional<InnerLoop> innerLoop_;
    SceneWalk walk_;
};

}  // namespace zelvo
