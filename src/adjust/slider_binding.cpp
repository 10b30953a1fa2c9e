/*
 * Looks up one material at the start, then turns each control event with the bound tag into a
 * property value: from -1 to 1, a control at 0.75 gives 0.5.
 */
#include "adjust/slider_binding.h"

#include "core/numbers.h"

namespace zelvo {

void ImageBusinessSlider::onStart() {
    material_ = materialOf(binding_.entity);
    if (binding_.composerKindOnly) scene().scriptRunner().acceptOnly({EventKind::ComposerParameter});
}

void ImageBusinessSlider::onEvent(const Event& event) {
    const auto control = event.control();
    if (!control || control->tag != binding_.tag || !material_) return;
    material_->set(binding_.property, remap(control->value, binding_.minimum, binding_.maximum));
}

}  // namespace zelvo
