#pragma once

#include <optional>

#include "core/scene/script.h"

namespace zelvo {

/// Hands the gains and the skin-adjust type that the graph estimated, and the strength, to the pass "AWB" in every
/// frame.
class VekScriptAWB final : public ScriptComponent {
public:
    static constexpr std::string_view gainsNode = "qv_script_0";

    void onStart() override;
    void onUpdate(double seconds) override;
    void onEvent(const Event& event) override;

private:
    double intensity_ = 1;
    MaterialPtr material_;
    /// The last one that the graph delivered; until then the pass keeps its own.
    std::optional<int> skinAdjustType_;
};

namespace matting_filter {

/// Puts the subject's mask into the pass "Pass4" from the first frame that delivers it, then stops the node.
class SeekModeScript final : public ScriptComponent {
public:
    static constexpr std::string_view mattingNode = "qv_script_1";

    SeekModeScript() { clock_.exposeIn(fields); }

    void onStart() override;
    void onUpdate(double seconds) override;
    void seekToTime(double time);

private:
    Clock clock_;
    MaterialPtr material_;
};

}  // namespace matting_filter
}  // namespace zelvo
