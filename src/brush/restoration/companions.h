#pragma once

#include "brush/inner_loop_stroke.h"
#include "brush/restoration/protocol.h"

// The three small scripts that work beside RetouchBrushSystem.
namespace zelvo::restoration {

/// Puts each new result of the node into the preview material, once.
class SnapLRControllerSystem final : public ScriptSystem {
public:
    void onStart() override;
    void onUpdate(double seconds) override;

private:
    void log(std::string_view text) const;

    KeyValueTable* table_ = nullptr;
    MaterialPtr preview_;
    TexturePtr resultTexture_ = makeTexture();
    double lastAppliedRevision_ = -1;
};

/// Asks the app for the inner loop's refreshes.
class RefreshRequests final : public HostEventHandlers {
public:
    HandlerResult onComposerUpdate(HostContext& context, std::string_view tag, double value) override;
    void onManipulate(HostContext& context, events::TouchCode code, glm::vec2 position) override;

private:
    bool brushEnabled_ = true;
    bool eraser_ = false;
};

inline constexpr std::string_view strokeLogTag = "[ZV_SkinRestorationPen][Brush2D]";

/// An inner-loop stroke that logs its life and not its complaints.
class stroke_vek final : public inner_loop::stroke_vek {
public:
    using inner_loop::stroke_vek::stroke_vek;

    void onStrokeStart(StrokeRenderer& stroke, BrushCanvas& canvas) override;
    void onStrokeFinish() override;

private:
    void complain(LogLevel /*level*/, std::string_view /*text*/) const override {}
};

}  // namespace zelvo::restoration
