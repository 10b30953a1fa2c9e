#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "analysis/node_scheduler.h"
#include "engine/graphics.h"
#include "engine/loaded_package.h"
#include "player/face_feed.h"
#include "zelvo/player.h"

namespace zelvo {

/// The inside of a Player: the chain of packages, and the frame that ties analysis, scripts and graphics together.
/// What it is given has been validated.
class Session {
public:
    explicit Session(Settings settings);

    PackageId load(const Package& declaration);
    void unload(PackageId id);
    [[nodiscard]] LoadedPackage& package(PackageId id) const { return linkOf(id).package; }

    /// From now on frames run the scripts only, and there is no result.
    void goWithoutGraphics() { withoutGraphics_ = true; }
    /// Starts graphics on first use.
    Graphics& graphics();
    void prepare();

    void setInput(Picture picture);
    void setAnalysis(Analysis analysis) { analyzer_.setGiven(std::move(analysis)); }
    void send(events::Any event, std::optional<PackageId> to);

    void runFrame(double seconds);
    /// Whether another frame would carry on with something that this one left unfinished.
    [[nodiscard]] bool busy() const;

    /// Draws the last frame without reading it back.
    void finish();
    Picture result();
    /// The same picture in bands of about `bandBytes`, from a session that is done: see Player::finalResult.
    /// Afterwards it can only be destroyed.
    void finalResult(std::size_t bandBytes, const std::function<void(PictureBand band)>& take);
    [[nodiscard]] std::vector<std::string> warnings() const;
    [[nodiscard]] std::string state() const;

private:
    struct Link {
        Link(const Package& declaration, Host& host);

        LoadedPackage package;
        NodeScheduler nodes;
        /// Events that came before the first input.
        std::vector<events::Any> waiting;
    };

    [[nodiscard]] Link& linkOf(PackageId id) const;
    [[nodiscard]] bool started() const { return host_.input->image() != nullptr; }
    [[nodiscard]] AlgorithmRequirement requirement() const;
    void playFrame(double seconds, Painter& painter, const NodeScheduler::ReadTexture& readTexture);
    [[nodiscard]] const TexturePtr& lastFrame() const;

    Host host_;
    Analyzer analyzer_{host_.settings.faceModel};
    FaceFeed faceFeed_;
    /// Ids only grow, so this is in load order.
    std::map<PackageId, std::unique_ptr<Link>> chain_;
    std::size_t loads_ = 0;
    std::unique_ptr<Graphics> graphics_;
    bool withoutGraphics_ = false;
    /// Holds the last frame's picture, whatever happens to the input and the packages afterwards.
    TexturePtr result_;
};

/// For tests and benchmarks, which look at real scene objects.
Session& sessionOf(Player& player);

}  // namespace zelvo
