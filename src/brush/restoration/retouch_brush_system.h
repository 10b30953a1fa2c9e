#pragma once

#include <deque>

#include "brush/pen_touch.h"
#include "brush/restoration/preview.h"
#include "brush/restoration/stroke_model.h"

namespace zelvo::restoration {

/// The restoration brush. Touches paint a mask. After the lift the picture and the mask around the stroke go to the
/// node, whose result SnapLRControllerSystem puts into the preview. In eraser mode the mask brings back the
/// unprocessed picture instead.
///
/// A stroke needs the layer for three frames after its lift. A touch that begins in that time waits its turn, and
/// whatever the app sends after it waits behind it.
class RetouchBrushSystem final : public ScriptSystem {
public:
    void onComponentAdded(Component& component) override;
    void onComponentRemoved(Component& component) override;
    void onStart() override;
    void onEvent(const Event& event) override;
    void onUpdate(double seconds) override;
    void onDestroy() override;
    [[nodiscard]] bool busy() const override { return preview_ && (occupied() || !waiting_.empty()); }

private:
    struct Brush {
        bool enabled = true;
        bool eraser = false;
        /// The radius, in input pixels.
        double size = 50;
        double hardness = 0.4;
    };

    struct StrokeCommit {
        std::int64_t queuedFrameId;
        glm::vec4 sourceRect;
        std::string payload;
    };

    enum class ResetStage { None, Painting, Restoring };

    /// Whether a stroke that has been lifted is still on its way into the picture.
    [[nodiscard]] bool strokeInFlight() const;
    [[nodiscard]] bool occupied() const { return strokeInFlight() || !pendingCanvasCommand_.empty(); }
    [[nodiscard]] bool mustWait(const Event& event) const;
    void handle(const Event& event);

    void onComposerEvent(std::string_view tag, double value);
    void setParameter(std::string_view key, double value);
    void handleCommand(std::string_view key, double value);
    void pollTable();
    void applyBrushSettings();
    void configureAlgorithmResolution();

    void handleTouch(const PenTouch& touch);
    void beginStroke(glm::dvec2 point);
    void endStroke(glm::dvec2 point);
    std::optional<glm::dvec2> addPoint(glm::dvec2 point, bool force);
    void addCanvasPoint(glm::dvec2 point);
    void cancelStroke();

    void commitPendingStrokeAfterCamera();
    void clearLayerWhenDue();
    void runCanvasCommand();
    void mockCanvasReset();
    void advanceCanvasReset();

    void log(std::string_view text) const;

    KeyValueTable* table_ = nullptr;
    Camera* camera_ = nullptr;
    BrushCanvas* canvas_ = nullptr;
    /// Absent while the brush is inactive.
    std::optional<Preview> preview_;
    Size inputSize_;
    std::optional<WorkingSize> working_;

    Brush brush_;
    glm::vec4 colour_{0, 1, 0, 0.6};
    std::deque<Event> waiting_;
    std::int64_t updateFrameId_ = 0;

    bool touching_ = false;
    int revision_ = 0;
    /// Absent without a working size.
    std::optional<StrokeModel> model_;
    StrokePtr brushStroke_;
    std::optional<StrokeCommit> pendingStrokeCommit_;
    std::optional<std::int64_t> pendingBrushLayerClearFrameId_;
    TexturePtr algorithmInputTexture_ = makeRenderTexture(Size{algorithmInputSize, algorithmInputSize});
    TexturePtr algorithmMaskTexture_ = makeRenderTexture(Size{algorithmInputSize, algorithmInputSize});
    PropertyBlockPtr cropBlock_;

    /// Its key. A later command replaces one that has not run.
    std::string pendingCanvasCommand_;
    int commandRevision_ = 0;
    ResetStage resetStage_ = ResetStage::None;
    Brush canvasResetSavedState_;
};

}  // namespace zelvo::restoration
