#pragma once

#include "core/analysis/structure_statistics.h"
#include "core/scene/script.h"

namespace zelvo::structure {

/// Sets the strength of the pass "structure" and gives it the structure statistics: once for a still picture, and in
/// every frame for a video.
class SeekModeScript final : public ScriptComponent {
public:
    void onStart() override;
    void onUpdate(double seconds) override;
    void onEvent(const Event& event) override;

private:
    MaterialPtr material_;
    StructureStatistics statistics_;
    /// As the app sent it: 1 for a video and 0 for a still picture. Any other value leaves the nodes as they are.
    double isVideo_ = 0;
};

}  // namespace zelvo::structure
