#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/host/host.h"
#include "core/random.h"
#include "zelvo/events.h"

namespace zelvo {

struct LocalEditPoint {
    /// How many points the tag has.
    int count = 0;
    float pointX = 0;
    float pointY = 0;
    float scaleSize = 0;
    float intensity = 0;
    float maskFlag = 0;
};

struct InnerLoopRefresh {
    std::optional<int> code;
};

/// What the app and one package have handed each other.
struct HostExchange {
    ValueMap userTexts;
    ValueMap userTextures;
    ValueMap renderCache;
    std::map<std::string, std::vector<events::EditPoint>, std::less<>> editPoints;
    bool exclusive = false;

    /// By the absolute path of a feature.
    std::map<std::string, AlgorithmRequirement, std::less<>> featureAlgorithms;
    std::optional<InnerLoopRefresh> pendingRefresh;
    /// Set by the package while its inner-loop output shows what must not be kept, such as half a stroke. A refresh
    /// waits for it to clear.
    bool outputProvisional = false;
};

/// What one loaded package can ask of the app.
class HostServices {
public:
    HostServices(Host& host, std::string effectName, AlgorithmGraph graph);
    HostServices(const HostServices&) = delete;
    HostServices& operator=(const HostServices&) = delete;

    /// The app writes here; scripts use the functions below.
    HostExchange exchange;

    [[nodiscard]] const std::string& effectName() const { return effectName_; }

    /// The picture as the app gave it, before any package.
    [[nodiscard]] const TexturePtr& inputPicture() const { return host_.input; }
    [[nodiscard]] Size hostInputSize() const { return host_.input->size(); }
    [[nodiscard]] int inputPixelWidth() const { return hostInputSize().width; }
    [[nodiscard]] int inputPixelHeight() const { return hostInputSize().height; }
    /// In seconds.
    [[nodiscard]] double hostFrameTimestamp() const { return host_.seconds; }

    [[nodiscard]] int textureUnitLimit() const { return host_.settings.textureUnits; }
    [[nodiscard]] bool maleMakeupEnabled() const { return host_.settings.maleMakeup; }
    [[nodiscard]] bool isEditorBuild() const { return host_.settings.editor; }

    [[nodiscard]] FrameBundle& frameBundle() const { return host_.bundle; }
    /// Null unless the package declares that it draws text.
    [[nodiscard]] Font* font() const { return host_.font.get(); }
    [[nodiscard]] Random& random() { return random_; }

    [[nodiscard]] AlgorithmGraph& graph() { return graph_; }
    [[nodiscard]] const AlgorithmGraph& graph() const { return graph_; }
    [[nodiscard]] std::optional<AlgorithmFrameResult> currentAlgorithmResult() const;
    void assignFeatureAlgorithms(const std::string& featurePath, AlgorithmRequirement requirement);

    // Null where the app has given none.
    [[nodiscard]] const std::string* hostUserText(std::string_view key) const;
    [[nodiscard]] TexturePtr hostUserTexture(std::string_view key) const;
    [[nodiscard]] const std::string* renderCacheText(std::string_view key) const;

    /// For an index that the tag does not have, a record that holds only the count.
    [[nodiscard]] LocalEditPoint localEditPoint(std::string_view tag, int index) const;

    /// Asks the app to take the package's output as its next input.
    void requestInnerLoopRefresh(std::optional<int> code = std::nullopt);

    /// A plain print has the level Default. The tag is the effect's name unless given.
    void log(LogLevel level, std::string_view text, std::string_view tag = {}) const;

private:
    Host& host_;
    std::string effectName_;
    AlgorithmGraph graph_;
    Random random_;
};

}  // namespace zelvo
