#pragma once

#include <memory>
#include <optional>

#include "brush/canvas/brush_settings.h"
#include "brush/canvas/stroke_geometry.h"

namespace zelvo {

class BrushCanvas;
class StrokeRenderer;

/// What the next render of a stroke has to do.
enum class StrokeChangeFlag {
    Unchanged,
    Increase,  ///< Points have arrived.
    Undo,
    Redo,
    Cache,  ///< Only the history is left to see to, or has just been.
};

/// A crop of the stroke's area, from before the stroke or after it.
struct StrokeHistorySlot {
    TexturePtr texture;
};

/// Draws one stroke. The canvas calls the update and then the render whenever the stroke may have something to do.
class StrokeScript {
public:
    virtual ~StrokeScript() = default;

    /// Both live longer than the script.
    virtual void onStrokeStart(StrokeRenderer& stroke, BrushCanvas& canvas) = 0;
    virtual void onStrokeUpdate() = 0;
    /// A finished stroke is done once a render leaves its flag at anything but Increase.
    virtual void onStrokeRender(const TexturePtr& target) = 0;
    /// Once, after the first render that saw the stroke finished.
    virtual void onStrokeFinish() = 0;
};

/// One stroke, as its controller, its canvas and its script share it. Strokes belong to their canvas and not to the
/// scene, so that a long history costs a frame nothing.
class StrokeRenderer {
public:
    StrokeRenderer(const BrushSettings& settings, Size canvasSize)
        : resolution(canvasSize), processor(canvasSize), generator(canvasSize), settings_(settings) {}

    StrokeChangeFlag changeFlag = StrokeChangeFlag::Unchanged;
    bool finished = false;
    /// Something waits behind this stroke, so its script should not wait for what may never come.
    bool overtaken = false;
    Size resolution;
    BrushBounds dirtyRect;
    BrushBounds bounds;
    /// Absent on a canvas that keeps no history.
    std::optional<StrokeHistorySlot> undoSlot;
    std::optional<StrokeHistorySlot> redoSlot;
    /// What the app hands the script.
    ValueMap properties;

    StrokePointInput processor;
    StrokeMeshBuilder generator;
    std::unique_ptr<StrokeScript> script;

    /// In device space. A finished stroke drops it.
    void addPoint(glm::dvec2 point, bool end = false);
    /// Ends the stroke where it is.
    void finish();

    /// Makes one sub-mesh of the points that have arrived.
    void buildIncrement();
    /// The bounds that this sub-mesh will have.
    [[nodiscard]] BrushBounds incrementBounds() const;

    /// A stroke is drawn with the brush as it is at each render. After this, with the brush as it is now.
    void keepBrush();
    /// The values for a draw with the brush material, on top of those that were kept.
    [[nodiscard]] PropertyBlockPtr brushValues(const ValueMap& values = {}) const;

private:
    [[nodiscard]] float radius() const;

    const BrushSettings& settings_;
    std::optional<double> keptDiameter_;
    ValueMap keptValues_;
};

using StrokePtr = std::shared_ptr<StrokeRenderer>;

}  // namespace zelvo
