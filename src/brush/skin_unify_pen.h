#pragma once

#include "brush/multi_pen.h"

namespace zelvo::skin_unify {

inline constexpr std::string_view penTag = "ZVManualSkinUnifiedPen";

/// Blends the evened picture into the inner loop's output under the stroke in progress, and wipes the stroke once it
/// is finished, since the app then feeds that output back.
class makeup_pen final : public MultiPen {
public:
    makeup_pen() : MultiPen("ZVManual", penCommandKeys) {}

    void onUpdate(double seconds) override;
    [[nodiscard]] bool busy() const override { return mockingCanvasReset_ || MultiPen::busy(); }

private:
    void prepare() override;
    void cmdBufExec() override;
    void onTouchEvent(const PenTouch& touch) override;

    void setBrushMode(Pen& pen, int mode);
    void apply(Pen& pen);
    void takeCommand(Pen& pen);
    void mockCanvasReset(Pen& pen);
    void recordOrigin(CommandBuffer& commands);

    const KeyValueTable* table_ = nullptr;
    TexturePtr inputTex_;
    TexturePtr outputTex_;
    MaterialPtr medianMaterial_;
    MaterialPtr gaussianMaterial_;
    Camera* gaussianBlurCamera_ = nullptr;
    /// That of `inputTex_` when the unprocessed picture was last blurred.
    std::optional<std::uint64_t> blurredRevision_;
    bool executeUndoRedo_ = false;
    bool mockingCanvasReset_ = false;
};

/// Sets up the dust-and-scratches filter: a median for the tone, and a Gaussian that parts off the finest texture.
class acne_remove final : public ScriptComponent {
public:
    void onStart() override;
    void onUpdate(double seconds) override;

private:
    KeyValueTable* table_ = nullptr;
    MaterialPtr median_;
    MaterialPtr gaussian_;
    MaterialPtr blend_;
};

/// Asks the app for the inner loop's refreshes.
class RefreshRequests final : public HostEventHandlers {
public:
    HandlerResult onComposerUpdate(HostContext& context, std::string_view tag, double value) override;
    void onManipulate(HostContext& context, events::TouchCode code, glm::vec2 position) override;

private:
    bool brushEnabled_ = false;
};

}  // namespace zelvo::skin_unify
