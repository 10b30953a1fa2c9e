#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/host/host_event_handlers.h"
#include "core/json.h"
#include "core/scene/script.h"

namespace zelvo::curves {

/// The render-cache key of the curve description, and the script property that it is copied to.
inline constexpr std::string_view descriptionKey = "ZVCurveJsonValue";
inline constexpr std::string_view featurePath = "Curves/";

/// The names that belong to one of the four curves.
struct Channel {
    std::string_view entity;
    std::string_view intensityKey;
    std::string_view countKey;
    std::string_view pointsKey;
};

inline constexpr std::array<Channel, 4> channels{{
    {"curveLUTY", "intensityY", "yPointsCount", "yPoints"},
    {"curveLUTR", "intensityR", "rPointsCount", "rPoints"},
    {"curveLUTG", "intensityG", "gPointsCount", "gPoints"},
    {"curveLUTB", "intensityB", "bPointsCount", "bPoints"},
}};

/// Sets the curves key by key from intensity events, or all at once from the description. Every update applies the
/// description again, so it holds over events for the keys that it has.
class SeekModeScript final : public ScriptComponent {
public:
    void onStart() override;
    void onUpdate(double seconds) override;
    void onEvent(const Event& event) override;

private:
    /// One key's value, checked and ready for its material.
    struct Assignment {
        Material* material;
        std::string_view property;
        Value value;
    };

    /// Nothing for a key that is none of the twelve, and, with a log line, for a value that does not fit its key.
    [[nodiscard]] std::optional<Assignment> interpret(std::string_view key, const Value& value) const;
    void parseJsonValue(std::string_view text);

    MaterialPtr composite_;
    std::array<MaterialPtr, channels.size()> curves_;
    bool complete_ = false;

    std::string parsedText_;
    std::vector<Assignment> description_;
};

/// Copies the description from the app's render cache to the script whenever the app changes it.
class DescriptionForwarder final : public HostEventHandlers {
public:
    HandlerResult onEffectEvent(HostContext& /*context*/, int /*code*/) override { return true; }
    void onRenderCacheValueChanged(HostContext& context, std::string_view key, int valueType, int status) override;
};

}  // namespace zelvo::curves
