#pragma once

#include "brush/cutout/cutout.h"

namespace zelvo::auto_cutout {

/// The matting node's answer.
struct MattingRecord {
    /// Grey, over the whole picture.
    ImagePtr alpha;
    /// Where that is not empty.
    BrushBounds rect;
};

/// The size of the mask that the node is sent: the canvas's shape, with a short side of 256.
Size getAlgorithmProperSize(Size canvas);
/// Where the edge lies in a matte of that size.
double thresholdFor(Size matte);

/// A stroke that is shown as drawn while the finger is down, and then replaced by the object that the matting node
/// finds under it. Only then are its crops cut. If no answer can come, the drawing stands.
class stroke_vek final : public zelvo::stroke_vek {
public:
    /// An empty name leaves the node its own model.
    stroke_vek(Options options, std::string_view modelName) : zelvo::stroke_vek(options), modelName_(modelName) {}

    void onStrokeStart(StrokeRenderer& stroke, BrushCanvas& canvas) override;
    void onStrokeFinish() override;

private:
    StrokeChangeFlag takeIncrement() override;
    void drawIncrement(const TexturePtr& target) override;
    void cutCrops(const TexturePtr& target) override;
    void restore(StrokeChangeFlag flag, const TexturePtr& target) override;

    void drawAndSend(const TexturePtr& target);
    void send();
    [[nodiscard]] std::optional<MattingRecord> readRecord() const;
    void apply(const MattingRecord& record, const TexturePtr& target);
    void onStrokeRealFinish();
    [[nodiscard]] AlgorithmGraph& graph() const { return canvas().host().graph(); }

    std::string_view modelName_;
    KeyValueTable* properties_ = nullptr;
    /// The finger has lifted.
    bool strokeFinished_ = false;
    bool targetCached_ = false;
};

}  // namespace zelvo::auto_cutout
