#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zelvo/analysis.h"
#include "zelvo/events.h"
#include "zelvo/picture.h"
#include "zelvo/settings.h"

namespace zelvo {

class Session;

/// One loaded package of one player.
enum class PackageId : std::size_t {};

/// Runs a chain of packages over a picture or the frames of a video.
///
/// A player owns its packages, its graphics context and everything given to it. Players share nothing, so each may
/// live on a thread of its own; one player must be called by one thread at a time. A graphics context that the
/// calling thread has current is current again when a call returns. Every failure throws Error.
class Player {
public:
    static constexpr double frameSeconds = 1.0 / 30;

    explicit Player(Settings settings = {});
    Player(Player&&) noexcept;
    Player& operator=(Player&&) noexcept;
    ~Player();

    /// Appends a package to the chain: it works on what the one before it produced.
    PackageId load(std::string_view name);
    void unload(PackageId package);

    /// Starts graphics now instead of at the first frame, for example while another thread decodes the picture. If the
    /// loaded packages need faces that the app has not given, the face model loads meanwhile.
    void prepare();

    /// The picture that the following frames work on. The first one starts the packages.
    void setInput(Picture picture);
    void setAnalysis(Analysis analysis);

    /// Sends an event to every package, or to one. It shows from the next frame on; events that come before the first
    /// input wait for it. Numbers that are not finite are refused. Some packages give a value only to the faces
    /// that they have seen, so settle once before sending values for faces.
    void send(events::Any event, std::optional<PackageId> to = std::nullopt);

    void runFrame(double seconds = frameSeconds);
    /// Runs frames until no command, stroke, refresh or analysis is pending: at least one, and never without end.
    void settle();

    /// The picture of the last frame. Drawing happens here, so a frame whose result nobody takes costs little.
    [[nodiscard]] Picture result();
    /// The same picture, for a player that is done: it lets go of its packages, its input and each picture that the
    /// frame is drawn from as soon as it is drawn, so that a large picture stands in memory as few times as it can.
    /// Once it has returned, the player is as one that was moved from.
    [[nodiscard]] Picture finalResult();
    /// The same again, handed to `take` a band of rows at a time from the top, so that a caller that writes each band
    /// as it comes never holds the whole picture. A frame that is still to be drawn is drawn a stripe at a time, so
    /// that the first bands come while the rest is drawn. Should `take` throw, the rest is not read and its error
    /// passes on; either way, the player is then as one that was moved from.
    void finalResult(const std::function<void(PictureBand band)>& take);

    /// Why packages could do nothing in the last frame, such as for want of a face. Each is one line for a user.
    [[nodiscard]] std::vector<std::string> warnings() const;

    /// Everything that the scripts have set, as JSON, for finding out why a picture looks as it does.
    [[nodiscard]] std::string state() const;

private:
    friend Session& sessionOf(Player& player);
    /// A player that was moved from has none, and then every call refuses.
    [[nodiscard]] Session& session() const;
    /// In bands of about `bandBytes`; the largest number gives the whole picture as one band.
    void finalResult(std::size_t bandBytes, const std::function<void(PictureBand band)>& take);

    std::unique_ptr<Session> session_;
};

}  // namespace zelvo
