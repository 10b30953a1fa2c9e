#pragma once

#include <deque>
#include <functional>

#include "brush/canvas/stroke.h"
#include "brush/canvas/stroke_indicator.h"

namespace zelvo {

/// What the strokes of a canvas have painted.
class BrushLayer final : public Component {
public:
    /// Alpha is the mask, and the colours are the paint's, multiplied by it.
    [[nodiscard]] const TexturePtr& outputTexture() const { return texture_; }
    [[nodiscard]] Size resolution() const { return texture_->size(); }
    void setResolution(Size size) { texture_->resize(size); }

    /// Whether no stroke is on it, because there was none or all were undone or cleared.
    [[nodiscard]] bool empty() const { return strokeCount_ == 0; }

    /// Outside these, nothing has been painted since the last clear.
    [[nodiscard]] const BrushBounds& paintedBounds() const { return paintedBounds_; }

    void describe(ValueMap& state) const override;

private:
    friend class BrushCanvas;

    TexturePtr texture_ = makeTexture();
    int strokeCount_ = 0;
    BrushBounds paintedBounds_;
};

using StrokeScriptFactory = std::function<std::unique_ptr<StrokeScript>()>;

/// Draws strokes into a layer and keeps their history. What it is asked to do happens before the next frame's
/// cameras, in the order of asking. Each request ends a stroke that is still open, so that none is left without undo.
class BrushCanvas final : public Component {
public:
    BrushCanvas(BrushLayer& layer, BrushSettings& settings, StrokeScriptFactory makeScript);

    /// For controllers, which give a disabled canvas no touches.
    bool enabled = true;
    /// Once the crops pass it, the oldest strokes give up their undo. At 0 the canvas keeps no history.
    std::size_t historyBytes = std::size_t{256} << 20U;
    /// For a layer that holds only one stroke, so that each has to be taken from it before the next is drawn.
    bool oneStrokePerFrame = false;
    /// The part of the canvas that lies on the picture.
    BrushBounds validArea = BrushBounds::whole();
    StrokeIndicator indicator;

    [[nodiscard]] BrushLayer& layer() const { return layer_; }
    [[nodiscard]] BrushSettings& settings() const { return settings_; }
    /// Copies "_MainTex" pixel for pixel.
    [[nodiscard]] const MaterialPtr& copyMaterial() const { return copyMaterial_; }

    /// The new stroke drops what was undone.
    StrokePtr addStroke();
    void undo() { request({Job::Undo}); }
    void redo() { request({Job::Redo}); }
    /// Empties the layer and the history.
    void clear() { request({Job::Clear}); }
    /// One of these three by the key that apps know it under, such as "brush_undo". Any other key does nothing.
    void command(std::string_view key);
    void finishOpenStroke();

    /// Whether nothing is left to do and no stroke is open.
    [[nodiscard]] bool idle() const { return jobs_.empty(); }
    /// Whether the layer shows a stroke that is not complete yet.
    [[nodiscard]] bool midStroke() const { return !jobs_.empty() && jobs_.front().begun; }
    /// What the coming render will change in the layer.
    [[nodiscard]] BrushBounds incrementBounds() const;

    void beforeCameras() override;
    [[nodiscard]] bool busy() const override { return moreToDo_; }
    void describe(ValueMap& state) const override;

private:
    struct Job {
        enum Kind { Draw, Undo, Redo, Clear };

        Kind kind;
        StrokePtr stroke;
        bool begun = false;
        bool lifted = false;
    };

    void request(Job job);
    /// Each returns whether the job is done.
    bool run(Job& job);
    bool draw(Job& job);
    void restore(StrokeRenderer& stroke, StrokeChangeFlag flag);
    void wipe();
    void render(StrokeRenderer& stroke);
    void keepWithinBudget();

    BrushLayer& layer_;
    BrushSettings& settings_;
    StrokeScriptFactory makeScript_;
    MaterialPtr copyMaterial_;
    std::deque<Job> jobs_;
    bool moreToDo_ = false;
    /// Oldest first, and the next to redo last.
    std::deque<StrokePtr> done_;
    std::vector<StrokePtr> undone_;
    std::size_t cropBytes_ = 0;
};

}  // namespace zelvo
