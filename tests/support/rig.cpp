/*
 * Loads one package into a player and gives tests short calls to drive it and to look into its
 * scene. The constructors that take a name or a size end in the one that takes a picture, which
 * loads the package and sets the input. set(), play() and frames() return the rig, so that calls
 * can be chained in the order in which they take effect.
 */
#include "support/rig.h"

#include "player/declarations.h"

namespace zelvo::test {

testing::AssertionResult matches(const Picture& actual, const Picture& expected, int tolerance, const Area& area) {
    const Difference difference = compare(actual, expected, Channels::All, area);
    return testing::AssertionResult(difference.worst <= tolerance) << difference.where;
}

Rig::Rig(const Package& package, Picture picture, Settings settings)
    : playback(logging(std::move(settings)), {}), id_(sessionOf(player).load(package)) {
    player.setInput(std::move(picture));
}

Rig::Rig(std::string_view package, Picture picture, Settings settings)
    : Rig(declarationOf(package), std::move(picture), std::move(settings)) {}

Rig::Rig(const Package& package, Size size, Settings settings)
    : Rig(package, Picture{size.width, size.height, std::vector<std::uint8_t>(size.area() * 4, 128)},
          std::move(settings)) {
    // The delegated constructor has loaded the package and set the input by now.
    sessionOf(player).goWithoutGraphics();
}

Rig::Rig(std::string_view package, Size size, Settings settings)
    : Rig(declarationOf(package), size, std::move(settings)) {}

Settings Rig::logging(Settings settings) {
    // The callback writes to this rig's log, which is declared before playback and so exists
    // before the player can log.
    settings.log = [this](LogLevel, std::string_view, std::string_view text) { log.emplace_back(text); };
    return settings;
}

Rig& Rig::set(const std::string& tag, double value) {
    player.send(events::Set{tag, value});
    return *this;
}

Rig& Rig::play(const std::string& steps) {
    playback.play(cli::parseSteps(steps));
    return *this;
}

Rig& Rig::frames(int count) {
    for (int i = 0; i < count; ++i) player.runFrame();
    return *this;
}

Picture Rig::picture() {
    player.settle();
    return player.result();
}

SceneEntity& Rig::entity(std::string_view name) {
    // If several features have an entity of this name, the first feature's is returned.
    for (const auto& feature : package().context().features()) {
        if (SceneEntity* found = feature->scene().lookupEntity(name)) return *found;
    }
    throw std::logic_error("no entity " + std::string(name));
}

double Rig::real(std::string_view entityName, std::string_view property) {
    const auto number = material(entityName).get(property).number();
    if (!number) throw std::logic_error(std::string(entityName) + " has no number " + std::string(property));
    return *number;
}

}  // namespace zelvo::test
