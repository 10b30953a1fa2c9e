/*
 * Gives one package its access to the player: analysis results, user texts and textures, edit
 * points, refresh requests and the log. Most calls read or write the package's exchange, while
 * findings, settings and the logs belong to the shared host.
 */
#include "core/host/host_services.h"

namespace zelvo {

HostServices::HostServices(Host& host, std::string effectName, AlgorithmGraph graph)
    : host_(host), effectName_(std::move(effectName)), graph_(std::move(graph)), random_(host.settings.seed) {}

std::optional<AlgorithmFrameResult> HostServices::currentAlgorithmResult() const {
    if (!host_.findings) return std::nullopt;
    return AlgorithmFrameResult(*host_.findings, graph_);
}

void HostServices::assignFeatureAlgorithms(const std::string& featurePath, AlgorithmRequirement requirement) {
    // Assigning again for the same path replaces the earlier requirement.
    exchange.featureAlgorithms[featurePath] = requirement;
}

const std::string* HostServices::hostUserText(std::string_view key) const {
    return exchange.userTexts.get(key).as<std::string>();
}

TexturePtr HostServices::hostUserTexture(std::string_view key) const {
    return exchange.userTextures.texture(key);
}

const std::string* HostServices::renderCacheText(std::string_view key) const {
    return exchange.renderCache.get(key).as<std::string>();
}

LocalEditPoint HostServices::localEditPoint(std::string_view tag, int index) const {
    const auto entry = exchange.editPoints.find(tag);
    if (entry == exchange.editPoints.end()) return {};
    const int count = static_cast<int>(entry->second.size());
    if (index < 0 || index >= count) return {count};
    // The index is in range from here on. An unknown tag has returned defaults, and a bad index
    // only the count: with three points, index 3 gives {3}.
    const events::EditPoint& point = entry->second[static_cast<std::size_t>(index)];
    return {count, point.position.x, point.position.y, point.size, point.intensity, point.mask};
}

void HostServices::requestInnerLoopRefresh(std::optional<int> code) {
    // One request is pending at a time, so a later code replaces an earlier one; the host's list
    // records both.
    exchange.pendingRefresh = InnerLoopRefresh{code};
    host_.refreshes.add(code);
}

void HostServices::log(LogLevel level, std::string_view text, std::string_view tag) const {
    // The host's log keeps the bare text even without a callback; level and tag go to the callback
    // alone.
    host_.log.add(std::string(text));
    if (host_.settings.log) host_.settings.log(level, tag.empty() ? effectName_ : tag, text);
}

}  // namespace zelvo
