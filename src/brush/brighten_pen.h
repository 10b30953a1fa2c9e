#pragma once

#include "brush/single_pen.h"

namespace zelvo {

/// Brightens against a local mean of the picture, which it computes again only when the app or a new size says so.
class brighten_pen final : public SinglePen {
public:
    brighten_pen() : SinglePen({"ZVBrightenPen", "BrightenPen", "brighten_intensity", "brightenStrength"}) {}

private:
    void prepare() override { followInputSize(); }
    void onComposerEvent(const ControlChange& change) override;
    void recordInputs(CommandBuffer& commands, bool skip) override;
    void followInputSize();

    TexturePtr horizontalMeanRT_ = makeRenderTexture(Size{}, PixelFormat::RgbaReal);
    TexturePtr verticalMeanRT_ = makeRenderTexture(Size{}, PixelFormat::RgbaReal);
    Size meanInputSize_;
    bool meanCacheDirty_ = true;
};

}  // namespace zelvo
