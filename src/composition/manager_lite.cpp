/*
 * Runs a tree that is a single lens effect, passing it the clock on each update and field values
 * from events. The intensity control is turned into a direction and an angle.
 */
#include "composition/manager_lite.h"

#include "composition/components.h"
#include "core/numbers.h"

namespace zelvo {
namespace {

constexpr double neutralIntensity = 0.5;
// Just under neutral, this gives a bend of -0.05, a pincushion of 3.6 degrees.
constexpr double switchedOnIntensity = 0.475;
constexpr double widestPincushionDegrees = 72;

}  // namespace

void TessoManagerLite::onUpdate(double seconds) {
    if (!tree_) registerTessoObj();
    // The clock runs on even while there is no tree.
    clock.curTime += seconds;
    if (!tree_) return;
    tree_->setEffectAttr("startTime", clock.startTime);
    tree_->setEffectAttr("endTime", clock.endTime);
    tree_->setEffectAttr("curTime", clock.curTime);
    tree_->updateMaterials(seconds);
}

void TessoManagerLite::onEvent(const Event& event) {
    if (!tree_) registerTessoObj();
    if (!tree_) return logError("Failed to find tesso_obj");

    if (event.kind == EventKind::Intensity) {
        // Lists of two numbers up to the capacity are set as vectors, and anything else is passed
        // on as it came.
        const Components list = Components::of(event.argument(1));
        const bool isVector = list.count >= 2 && list.count <= Components::capacity;
        tree_->setEffectAttr(event.tag(), isVector ? list.value() : event.argument(1));
    }
    if (const auto control = event.control(); control && control->tag == intensityTag) setIntensity(control->value);
}

void TessoManagerLite::setIntensity(double intensity) {
    if (slider_ == Slider::Switch) intensity = intensity == 0 ? neutralIntensity : switchedOnIntensity;
    const double bend = twoSided(intensity);
    // The pincushion takes degrees, and the barrel a fraction of its widest angle.
    tree_->setEffectAttr("inverseLensDistortion", bend < 0);
    tree_->setEffectAttr("fov", bend < 0 ? -bend * widestPincushionDegrees : bend);
}

}  // namespace zelvo
