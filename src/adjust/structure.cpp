/*
 * Feeds one material from control events and from the structure statistics, which are polled at
 * every update. A still picture pauses the statistics nodes once a result exists; a video keeps
 * them running.
 */
#include "adjust/structure.h"

#include "core/numbers.h"

namespace zelvo::structure {

void SeekModeScript::onStart() {
    material_ = materialOf("structure");
    if (!material_) return;
    const auto [width, height] = scene().input()->size();
    material_->setAll({{"imageWidth", width}, {"imageHeight", height}});
    isVideo_ = 0;
}

void SeekModeScript::onUpdate(double /*seconds*/) {
    if (!material_) return;
    if (StructureStatistics::resultIn(host()) != nullptr) {
        if (statistics_.takeOver(host())) {
            material_->setAll({{"stereoH", statistics_.texH()},
                               {"stereoS", statistics_.texS()},
                               {"histWidth", statistics_.histogramWidth()}});
        }
        // Paused only after a result is there, since pausing earlier could leave nothing to take
        // over.
        if (isVideo_ == 0) StructureStatistics::pause(host(), true);
    }
    // Outside the check for a result, so that paused nodes can run again before one exists.
    if (isVideo_ == 1) StructureStatistics::pause(host(), false);
}

void SeekModeScript::onEvent(const Event& event) {
    const auto control = event.control();
    if (event.kind != EventKind::ComposerParameter || !control) return;
    if (control->tag == "structure" && material_) material_->set("structureStrength", twoSided(control->value));
    if (control->tag == "is_video") isVideo_ = control->value;
}

}  // namespace zelvo::structure
