#include "zelvo/player.h"

#include <limits>

#include "player/declarations.h"
#include "player/session.h"
#include "player/validation.h"
#include "zelvo/error.h"

namespace zelvo {
namespace {

/// Pens run one queued command per frame, so this is also the longest queue that one settle works off.
constexpr int maxSettleFrames = 5000;
/// Keeps every clock far inside the range of a float.
constexpr double maxFrameSeconds = 1e6;
/// Few enough bands that handing them on costs nothing, small enough that a few in flight are no picture.
constexpr std::size_t resultBandBytes = std::size_t(1) << 18U;

}  // namespace

Session& Player::session() const {
    if (!session_) throw Error("this player was moved from: assign a new player to it first");
    return *session_;
}

Player::Player(Settings settings) : session_(std::make_unique<Session>(std::move(settings))) {}
Player::Player(Player&&) noexcept = default;
Player& Player::operator=(Player&&) noexcept = default;
Player::~Player() = default;

PackageId Player::load(std::string_view name) {
    return session().load(declarationOf(name));
}

void Player::unload(PackageId package) {
    session().unload(package);
}

void Player::prepare() {
    session().prepare();
}

void Player::setInput(Picture picture) {
    validate(picture, "the input picture");
    session().setInput(std::move(picture));
}

void Player::setAnalysis(Analysis analysis) {
    validate(analysis);
    session().setAnalysis(std::move(analysis));
}

void Player::send(events::Any event, std::optional<PackageId> to) {
    validate(event);
    session().send(std::move(event), to);
}

void Player::runFrame(double seconds) {
    if (!(seconds >= 0 && seconds <= maxFrameSeconds)) throw Error("a frame must last from 0 to 1000000 seconds");
    session().runFrame(seconds);
}

void Player::settle() {
    int frames = 0;
    do {
        runFrame();
    } while (session().busy() && ++frames < maxSettleFrames);
}

Picture Player::result() {
    return session().result();
}

Picture Player::finalResult() {
    Picture picture;
    finalResult(std::numeric_limits<std::size_t>::max(), [&](PictureBand band) { picture = std::move(band.rows); });
    return picture;
}

void Player::finalResult(const std::function<void(PictureBand band)>& take) {
    finalResult(resultBandBytes, take);
}

void Player::finalResult(std::size_t bandBytes, const std::function<void(PictureBand band)>& take) {
    static_cast<void>(session());
    // The session is taken apart on the way, so it ends here whether or not the reading gets through.
    const std::unique_ptr<Session> ending = std::move(session_);
    ending->finalResult(bandBytes, take);
}

std::vector<std::string> Player::warnings() const {
    return session().warnings();
}

std::string Player::state() const {
    return session().state();
}

Session& sessionOf(Player& player) {
    return player.session();
}

}  // namespace zelvo
