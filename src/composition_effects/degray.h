#pragma once

#include "core/package.h"

namespace zelvo::degray {

/// The graph node that measures the haze, and the pass entity that takes it away.
inline constexpr std::string_view node = "qv_script_0";
inline constexpr std::string_view passEntity = "Entity";
inline constexpr std::string_view strengthTag = "Internal_Size";

/// Hands what the node measured to the pass, with the app's strength. The pass keeps the last measurement through
/// frames that bring none.
class SeekModeScript final : public ScriptComponent {
public:
    SeekModeScript();

    double startTime = 0;
    double endTime = 3;
    double curTime = 0;
    int width = 0;
    int height = 0;
    TexturePtr inputTexture;
    std::string name = "scriptComp";

    void onStart() override;
    void onUpdate(double seconds) override;
    void onEvent(const Event& event) override;
    void seekToTime(double time);

private:
    /// Each does nothing where the output map lacks the key.
    void setAlgoTexture(const NodeInfoMap& outputs, std::string_view src, std::string_view dst) const;
    [[nodiscard]] std::optional<double> getAlgoParams(const NodeInfoMap& outputs, std::string_view key) const;

    MaterialPtr material_;
    TexturePtr skin_;
    TexturePtr transmission_;
    TexturePtr curves_;
};

Package package();

}  // namespace zelvo::degray
