/*
 * Plays each frame through a chain of packages that share one host, one analyzer and one graphics
 * object. Until the first input picture arrives, loaded packages are not started and events for
 * them wait in their links; setInput then starts each one and hands over what waited. A frame
 * gathers analysis findings, lets every package react to them, and passes the picture along the
 * chain in load order, ending in a copy that the reading methods use. Reading therefore needs a
 * frame drawn with graphics first, and finalResult gives up the packages and the input on its way.
 */
#include "player/session.h"

#include <algorithm>
#include <utility>

#include "engine/font_file.h"
#include "engine/spare_memory.h"
#include "player/state_report.h"
#include "zelvo/error.h"

namespace zelvo {

Session::Link::Link(const Package& declaration, Host& host)
    : package(declaration, host), nodes(package.services().graph(), nodes::all()) {}

Session::Session(Settings settings) : host_{.settings = std::move(settings)} {}

PackageId Session::load(const Package& declaration) {
    // Opened before the link is built, since the package is constructed with this host. Later
    // packages that draw text share the font already there.
    if (declaration.drawsText && !host_.font) host_.font = openFont(host_.settings.font);
    const PackageId id{loads_++};
    Link& link = *chain_.emplace(id, std::make_unique<Link>(declaration, host_)).first->second;
    // With a picture already set, setInput will not start this package any more, so it has to
    // start here.
    if (started()) link.package.start();
    return id;
}

void Session::unload(PackageId id) {
    // Called only for its Error on an unknown id, as erasing a missing key would pass silently.
    static_cast<void>(linkOf(id));
    chain_.erase(id);
    const auto drawsText = [](const auto& entry) { return entry.second->package.declaration().drawsText; };
    // Asked after the erase, so that the package just unloaded no longer counts. With two text
    // packages loaded, unloading one keeps the font and unloading the second drops it.
    if (std::ranges::none_of(chain_, drawsText)) host_.font = nullptr;
}

Session::Link& Session::linkOf(PackageId id) const {
    const auto link = chain_.find(id);
    if (link == chain_.end()) throw Error("that package is not loaded in this player");
    return *link->second;
}

Graphics& Session::graphics() {
    if (!graphics_) graphics_ = startGraphics(host_.settings.skipUnchangedPasses);
    return *graphics_;
}

void Session::prepare() {
    analyzer_.prepare(requirement());
    graphics();
}

AlgorithmRequirement Session::requirement() const {
    AlgorithmRequirement all;
    for (const auto& [id, link] : chain_) all |= link->package.requirement();
    return all;
}

void Session::setInput(Picture picture) {
    // Has to be read before the upload, because started() looks at whether the input holds an
    // image.
    const bool first = !started();
    const auto input = std::make_shared<const AlgorithmImage>(std::move(picture));
    host_.input->uploadImage(input);
    analyzer_.setPicture(input);
    if (!first) return;
    for (const auto& [id, link] : chain_) {
        link->package.start();
        // The exchange empties the queue before delivery. Each package gets its own waiting
        // events, in the order sent, before the next package starts.
        for (const events::Any& event : std::exchange(link->waiting, {})) link->package.receive(event);
    }
}

void Session::send(events::Any event, std::optional<PackageId> to) {
    const auto deliver = [&](Link& link) {
        if (started()) return link.package.receive(event);
        // Stores a copy, since an event without a target may have to wait in several links.
        link.waiting.push_back(event);
    };
    if (to) return deliver(linkOf(*to));
    for (const auto& [id, link] : chain_) deliver(*link);
}

void Session::runFrame(double seconds) {
    if (!started()) throw Error("a frame needs a picture: call setInput first");
    // The scripts run as usual here, but a texture read gives a new image of the right size
    // instead of the texture's pixels.
    if (withoutGraphics_) {
        Painter nowhere;
        return playFrame(seconds, nowhere, [](const TexturePtr& texture) {
            return std::make_shared<AlgorithmImage>(texture->size(), PixelFormat::Rgba8);
        });
    }
    Graphics& painter = graphics();
    painter.withContext([&] {
        playFrame(seconds, painter,
                  [&](const TexturePtr& texture) { return std::make_shared<AlgorithmImage>(painter.read(texture)); });
        painter.endFrame();
    });
}

void Session::playFrame(double seconds, Painter& painter, const NodeScheduler::ReadTexture& readTexture) {
    host_.seconds += seconds;

    // The requirement is gathered anew each frame, so it follows packages that come and go or
    // change their needs.
    host_.findings = analyzer_.findings(requirement());
    faceFeed_.advance(host_);
    for (const auto& [id, link] : chain_) link->nodes.run(analyzer_, readTexture);
    for (const auto& [id, link] : chain_) link->package.announceFaces(faceFeed_.faceInfo(), faceFeed_.genderInfo());
    for (const auto& [id, link] : chain_) link->package.fireTimers();

    // Every update comes before any before-render handler, since packages hand each other brush boxes in between.
    for (const auto& [id, link] : chain_) link->package.update(seconds);
    for (const auto& [id, link] : chain_) link->package.beforeRender();

    // Each package draws on what the one before it returned. With an empty chain this stays the
    // input, and the result is a plain copy of it.
    TexturePtr picture = host_.input;
    for (const auto& [id, link] : chain_) picture = link->package.render(picture, painter);
    if (!result_) result_ = makeTexture();
    result_->resize(picture->size());
    painter.copy(picture, result_);
}

bool Session::busy() const {
    // An empty face list counts as an answer. Only findings whose list is still missing, while a
    // package wants faces, keep the session busy.
    const bool facesAskedFor = host_.findings && !host_.findings->faces && requirement().faces;
    if (facesAskedFor || faceFeed_.pending()) return true;
    return std::ranges::any_of(
        chain_, [](const auto& entry) { return entry.second->package.busy() || entry.second->nodes.pending(); });
}

const TexturePtr& Session::lastFrame() const {
    // A frame without graphics also makes result_, so the flag has to be tested too. Passing this
    // test means that graphics_ exists, which the callers rely on.
    if (!result_ || withoutGraphics_) throw Error("there is no result before the first frame has been drawn");
    return result_;
}

void Session::finish() {
    const TexturePtr& frame = lastFrame();
    graphics_->withContext([&] { graphics_->finish(frame); });
}

Picture Session::result() {
    const TexturePtr& frame = lastFrame();
    Picture picture;
    graphics_->withContext([&] { picture = graphics_->read(frame); });
    return picture;
}

void Session::finalResult(std::size_t bandBytes, const std::function<void(PictureBand band)>& take) {
    const TexturePtr frame = lastFrame();
    const Size size = frame->size();
    // An empty frame, which reads as no picture, has no rows to divide.
    const std::size_t rowBytes = std::max<std::size_t>(std::size_t(size.width) * 4, 1);
    // At least one row and at most the whole height. A picture 1000 wide has 4000 bytes a row, so
    // bands of 262144 bytes hold 65 rows; the largest std::size_t gives a single band.
    const auto bandRows = int(std::clamp<std::size_t>(bandBytes / rowBytes, 1, std::size_t(std::max(size.height, 1))));
    graphics_->withContext([&] {
        // The frame's draws are noted with everything that they read, so the packages can go now, and each texture
        // that the frame is drawn from goes once drawn. The input goes once uploaded, back to the system, so that the
        // result is drawn in its place and not beside it.
        graphics_->finish(host_.input);
        graphics_->keepOnly(frame);
        chain_.clear();
        analyzer_.setPicture(nullptr);
        host_.input = makeTexture();
        returnSpareMemory();
        int firstRow = 0;
        graphics_->readBands(frame, bandRows, [&](Picture rows) {
            // Noted before the rows are moved into the band, since firstRow advances by it
            // afterwards.
            const int height = rows.height;
            take({firstRow, size.height, std::move(rows)});
            firstRow += height;
        });
    });
}

std::vector<std::string> Session::warnings() const {
    // Only a face list that came back empty gives a warning. Missing findings, or faces not looked
    // for yet, give none.
    if (!host_.findings || !host_.findings->faces || !host_.findings->faces->empty()) return {};
    std::string idle;
    for (const auto& [id, link] : chain_) {
        const Package& package = link->package.declaration();
        if (package.analysis.idleWithoutFace) idle += (idle.empty() ? "" : ", ") + package.name;
    }
    if (idle.empty()) return {};
    return {"no face found, so " + idle + " can do nothing"};
}

std::string Session::state() const {
    std::vector<const LoadedPackage*> packages;
    for (const auto& [id, link] : chain_) packages.push_back(&link->package);
    return reportState(packages, host_);
}

}  // namespace zelvo
