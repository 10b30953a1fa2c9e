#pragma once

#include "brush/multi_pen.h"

namespace zelvo {

/// Lays the paint of all makeup pens over the picture in one pass. The gloss pen also drives the scene's blur, which
/// renders for one frame after each change of its level. An editor build shows the brush as a ring.
class makeup_pen final : public MultiPen {
public:
    static constexpr const char* blurEntity = "TessoGaussianBlur";

    makeup_pen() : MultiPen("ZVMakeup", std::span(penCommandKeys).first(3)) {}

    void onUpdate(double seconds) override;

private:
    void prepare() override;
    void cmdBufExec() override;
    void onParameter(std::string_view tag, double value) override;
    void onKey(Pen& pen, std::string_view key) override;
    void onTouchEvent(const PenTouch& touch) override;

    void countDownBlur(Pen& pen);
    void apply(Pen& pen);

    Script* blurComponent_ = nullptr;
    CommandBufferPtr commandBuffer_ = std::make_shared<CommandBuffer>();
};

}  // namespace zelvo
