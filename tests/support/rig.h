#pragma once

#include <gmock/gmock.h>

#include "cli/playback.h"
#include "player/session.h"
#include "trials/pictures.h"

namespace zelvo::test {

/// Names the worst pixel when it fails.
testing::AssertionResult matches(const Picture& actual, const Picture& expected, int tolerance = 1,
                                 const Area& area = {});

/// One package in a real player, with its scene objects in reach.
class Rig {
public:
    /// Runs the scripts only, on a grey picture of that size.
    explicit Rig(const Package& package, Size size = {72, 128}, Settings settings = {});
    explicit Rig(std::string_view package, Size size = {72, 128}, Settings settings = {});
    /// Draws.
    Rig(const Package& package, Picture picture, Settings settings = {});
    Rig(std::string_view package, Picture picture, Settings settings = {});

    /// What the package has logged.
    std::vector<std::string> log;
    cli::Playback playback;
    Player& player = playback.player;

    Rig& set(const std::string& tag, double value);
    /// Scenario steps, separated by commas.
    Rig& play(const std::string& steps);
    Rig& frames(int count = 1);
    /// Settles first.
    Picture picture();

    [[nodiscard]] LoadedPackage& package() { return sessionOf(player).package(id_); }
    [[nodiscard]] HostServices& host() { return package().services(); }
    [[nodiscard]] FeatureHandle& feature(std::size_t index = 0) { return *package().context().features().at(index); }

    // These look through all features, and throw if there is no such thing.
    [[nodiscard]] SceneEntity& entity(std::string_view name);
    template <class T>
    [[nodiscard]] T& component(std::string_view entityName) {
        T* found = entity(entityName).firstComponent<T>();
        if (found == nullptr) throw std::logic_error("no such component on " + std::string(entityName));
        return *found;
    }
    [[nodiscard]] Material& material(std::string_view entityName) { return *component<Renderer>(entityName).material; }
    /// A number on the entity's material.
    [[nodiscard]] double real(std::string_view entityName, std::string_view property);

private:
    Settings logging(Settings settings);

    PackageId id_;
};

}  // namespace zelvo::test
