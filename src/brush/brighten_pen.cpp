/*
 * Holds a half-size mean of the input in two render textures, filled by a horizontal and then a
 * vertical pass that the blend samples. A control change or a new input size marks it stale.
 */
#include "brush/brighten_pen.h"

#include "core/numbers.h"

namespace zelvo {
namespace {

constexpr float tapSpacingPixels = 2.5F;
constexpr double meanScale = 0.5;
constexpr std::size_t horizontalPass = 1;
constexpr std::size_t verticalPass = 2;

}  // namespace

void brighten_pen::onComposerEvent(const ControlChange& change) {
    if (change.tag == "ZV_BlurEnable" || penKeyOf(change.tag, names().prefix) == "cache_reset") {
        // An "off" value leaves an already pending redraw in place.
        meanCacheDirty_ |= switchedOn(change.value);
    } else {
        SinglePen::onComposerEvent(change);
    }
}

void brighten_pen::followInputSize() {
    const Size input = scene().input()->size();
    if (input == meanInputSize_) return;
    meanInputSize_ = input;
    meanCacheDirty_ = true;
    blend().set("u_texelStep", tapSpacingPixels / input.vec());
    horizontalMeanRT_->resize(scaledUp(input, meanScale));
    verticalMeanRT_->resize(scaledUp(input, meanScale));
}

void brighten_pen::recordInputs(CommandBuffer& commands, bool skip) {
    followInputSize();
    blend().set("uHorizontalMeanTexture", horizontalMeanRT_);
    blend().set("uMeanTexture", verticalMeanRT_);
    // The flag survives skipped frames and frames without strength, so a stale mean is redrawn as
    // soon as the pen shows again.
    if (!meanCacheDirty_ || skip || table().real(names().strengthKey) <= 0) return;
    drawBlendPass(commands, horizontalPass, horizontalMeanRT_);
    drawBlendPass(commands, verticalPass, verticalMeanRT_);
    meanCacheDirty_ = false;
}

}  // namespace zelvo
