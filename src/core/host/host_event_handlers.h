#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/host/host_context.h"

namespace zelvo {

/// In input pixels.
struct FaceRect {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

struct FaceInfo {
    struct Entry {
        FaceRect rect;
        int trackId = -1;
    };
    std::vector<Entry> faces;

    [[nodiscard]] int faceCount() const { return static_cast<int>(faces.size()); }
    [[nodiscard]] FaceRect faceRect(int index) const { return entry(index).rect; }
    [[nodiscard]] int faceTrackId(int index) const { return entry(index).trackId; }

private:
    [[nodiscard]] Entry entry(int index) const {
        return index >= 0 && index < faceCount() ? faces[static_cast<std::size_t>(index)] : Entry{};
    }
};

struct GenderInfo {
    std::vector<float> maleProbabilities;

    /// 0 for an index without a face.
    [[nodiscard]] float maleProbability(int index) const {
        const bool known = index >= 0 && index < std::ssize(maleProbabilities);
        return known ? maleProbabilities[static_cast<std::size_t>(index)] : 0;
    }
    [[nodiscard]] bool isMale(int index) const { return maleProbability(index) > 0.6F; }
};

/// True if the handler did its work, false if a feature that it needs is missing, nothing if it does not say.
using HandlerResult = std::optional<bool>;

/// The script of an older-generation package, which drives the package's features from outside. It overrides the
/// handlers that it needs.
class HostEventHandlers {
public:
    static constexpr int effectStarted = 1;
    static constexpr int recordingStarted = 1;
    static constexpr int RC_TYPE_STRING_RESULT = 2;
    static constexpr int RC_STATUS_MODITY = 1;

    virtual ~HostEventHandlers() = default;

    /// May come more than once, and after a composer update.
    virtual HandlerResult onEffectEvent(HostContext& /*context*/, int /*code*/) { return {}; }
    virtual HandlerResult onComposerUpdate(HostContext& /*context*/, std::string_view /*tag*/, double /*value*/) {
        return {};
    }
    virtual HandlerResult onFaceInfo(HostContext& /*context*/, const FaceInfo& /*faces*/) { return {}; }
    virtual HandlerResult onGenderInfo(HostContext& /*context*/, const GenderInfo& /*genders*/) { return {}; }
    virtual HandlerResult onRecordVideo(HostContext& /*context*/, int /*code*/) { return {}; }
    virtual void onTimer(HostContext& /*context*/, int /*timerId*/) {}
    virtual void onManipulate(HostContext& /*context*/, events::TouchCode /*code*/, glm::vec2 /*position*/) {}
    virtual void onRenderCacheValueChanged(HostContext& /*context*/, std::string_view /*key*/, int /*valueType*/,
                                           int /*status*/) {}
    virtual void onFrameUpdate(HostContext& /*context*/) {}
    virtual void onBeforeRender(HostContext& /*context*/) {}

    /// Whether the script needs further frames to finish what it was asked to do.
    [[nodiscard]] virtual bool busy() const { return false; }
};

}  // namespace zelvo
