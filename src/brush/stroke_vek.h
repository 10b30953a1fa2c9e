#pragma once

#include <string_view>

#include "brush/canvas/brush_canvas.h"
#include "core/scene/script.h"

namespace zelvo {

/// Draws one stroke into its layer, and keeps crops of its area from before and after for undo and redo.
///
/// The segments gather in a coverage texture of the stroke's own, and each recomposes its rectangle from that and from
/// the layer as it was before the stroke. So a stroke never paints over itself. Other kinds of stroke replace steps.
class stroke_vek : public StrokeScript {
public:
    struct Options {
        /// By default the effect's name.
        std::string_view logTag;
        bool logsStart = true;
        /// Whether the brush material is told the diameter, as "strokeSize".
        bool setsStrokeSize = true;
    };

    explicit stroke_vek(Options options) : options_(options) {}

    void onStrokeStart(StrokeRenderer& stroke, BrushCanvas& canvas) override;
    void onStrokeUpdate() override;
    void onStrokeRender(const TexturePtr& target) override;
    void onStrokeFinish() override;

protected:
    /// Takes in what has arrived, and returns the flag that the render gets.
    virtual StrokeChangeFlag takeIncrement();
    virtual void drawIncrement(const TexturePtr& target);
    /// Before the first segment is drawn.
    virtual void rememberTarget(const TexturePtr& target);
    virtual void cutCrops(const TexturePtr& target);
    /// `flag` is Undo or Redo.
    virtual void restore(StrokeChangeFlag flag, const TexturePtr& target);
    /// Says that the stroke was asked for something that it cannot do.
    virtual void complain(LogLevel level, std::string_view text) const { log(level, text); }

    void drawCoverage();
    void compose(BrushBounds area, const TexturePtr& coverage, const TexturePtr& target);
    /// Fills a slot, if the stroke has it, with the stroke's area of the source.
    void cut(std::optional<StrokeHistorySlot>& slot, const TexturePtr& source);
    [[nodiscard]] const std::optional<StrokeHistorySlot>& slotFor(StrokeChangeFlag flag) const;

    /// A fresh buffer that will run in this frame, after those that were asked for earlier.
    CommandBuffer& commands();
    void log(LogLevel level, std::string_view text) const { canvas().host().log(level, text, options_.logTag); }

    [[nodiscard]] StrokeRenderer& stroke() const { return *stroke_; }
    [[nodiscard]] BrushCanvas& canvas() const { return *canvas_; }
    [[nodiscard]] const MaterialPtr& renderMaterial() const { return canvas_->settings().material; }
    [[nodiscard]] const TexturePtr& coverage() const { return outputTex_; }
    [[nodiscard]] int subMeshIndex() const { return subMeshIndex_; }
    /// Whether the crops have been cut.
    [[nodiscard]] bool cacheFlag() const { return cacheFlag_; }

private:
    Options options_;
    StrokeRenderer* stroke_ = nullptr;
    BrushCanvas* canvas_ = nullptr;
    int subMeshIndex_ = -1;
    bool cacheFlag_ = false;
    /// The two textures of the canvas's size, which live only until the finish.
    TexturePtr targetCache_;
    TexturePtr outputTex_;
};

/// For a canvas whose strokes are drawn by `Script`.
template <class Script = stroke_vek, class... Arguments>
StrokeScriptFactory strokeScript(stroke_vek::Options options, Arguments... arguments) {
    return [=] { return std::make_unique<Script>(options, arguments...); };
}

}  // namespace zelvo
