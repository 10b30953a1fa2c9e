/*
 * Hands the picture's structure statistics to the blend material once, on the first ready update
 * at which they are complete.
 */
#include "brush/structure_pen.h"

namespace zelvo {
namespace {

constexpr int leastHistogramWidth = 64;

}  // namespace

void structure_pen::onUpdate(double seconds) {
    if (ready() && !algorithmReady_) updateAlgorithm();
    SinglePen::onUpdate(seconds);
}

void structure_pen::applyParams() {
    SinglePen::applyParams();
    applyBrushColour(table(), brush());
}

void structure_pen::updateAlgorithm() {
    // Any return here leaves algorithmReady_ false, so the next update tries again.
    if (!statistics_.takeOver(host()) || statistics_.histogramWidth() < leastHistogramWidth) return;
    if (statistics_.texH()->size().empty() || statistics_.texS()->size().empty()) return;
    blend().setAll({{"stereoH", statistics_.texH()},
                    {"stereoS", statistics_.texS()},
                    {"histWidth", statistics_.histogramWidth()},
                    {"algorithmReady", 1}});
    // Set only once the textures are handed over, which ends the attempts.
    algorithmReady_ = true;
    StructureStatistics::enable(host(), false);
}

}  // namespace zelvo
