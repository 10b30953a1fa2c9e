/*
 * Turns the cranial slider into a direction and a strength for the scene's CranialDistortion,
 * which it tracks as components come and go.
 */
#include "reshape/crania.h"

#include "core/numbers.h"

namespace zelvo {
namespace {

/// A lowered crown looks wrong sooner than a raised one.
constexpr double inwardShare = 0.5;

}  // namespace

void AdjustIntensity::onComponentAdded(Component& component) {
    if (auto* distortion = dynamic_cast<CranialDistortion*>(&component)) craniComp = distortion;
}

void AdjustIntensity::onComponentRemoved(Component& component) {
    // Clears the pointer so that later slider events do not reach a removed component.
    if (dynamic_cast<CranialDistortion*>(&component) != nullptr) craniComp = nullptr;
}

void AdjustIntensity::onEvent(const Event& event) {
    const auto control = event.control();
    // Slider values that come while there is no component are dropped, not kept.
    if (!control || control->tag != tag || craniComp == nullptr) return;
    const double side = twoSided(control->value);
    craniComp->outward = side >= 0;
    // The direction is held in outward, so the strength is made positive: a side of -0.8 gives
    // 0.4.
    craniComp->intensity = craniComp->outward ? side : -side * inwardShare;
}

}  // namespace zelvo
