#pragma once

#include "brush/restoration/protocol.h"

namespace zelvo::restoration {

/// Draws the edited picture into "outputTex" with the mask shown or erased, or with a restored crop in it, and tells
/// the app whether that is fit to be fed back. It draws only when something has changed.
class Preview {
public:
    /// What the mask on the layer stands for.
    enum class Mask {
        None,
        Painting,  ///< A stroke in progress, or one that was cancelled.
        Restoring,
        Erased,
    };

    Preview(const KeyValueTable& table, BrushCanvas& canvas);

    [[nodiscard]] bool complete() const { return material_ && mesh_ && inputTex_ && outputTex_; }
    [[nodiscard]] Material& material() const { return *material_; }
    [[nodiscard]] Mask mask() const { return mask_; }
    /// Whether the output is still to be drawn, or shows a result that the next update must withdraw.
    [[nodiscard]] bool busy() const { return needsRender_ || pendingResultDisableRevision_; }

    void invalidate() { needsRender_ = true; }
    void setMask(Mask mask);
    void clearBrushLayerOutput();
    /// Leaves the output to the canvas in this frame, which pastes a crop into it.
    void yieldToHistory();

    /// In each update, so that a result reaches the output through exactly one draw.
    void withdrawResult();
    void renderPreviewAfterCamera();

private:
    const KeyValueTable& table_;
    BrushCanvas& canvas_;
    MaterialPtr material_;
    MeshPtr mesh_;
    TexturePtr inputTex_;
    TexturePtr outputTex_;
    Mask mask_ = Mask::None;
    bool needsRender_ = true;
    double lastCompositedRevision_ = -1;
    std::optional<double> pendingResultDisableRevision_;
};

}  // namespace zelvo::restoration
