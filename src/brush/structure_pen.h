#pragma once

#include "brush/single_pen.h"
#include "core/analysis/structure_statistics.h"

namespace zelvo {

/// Adds local contrast against the picture's structure statistics, which it takes once.
class structure_pen final : public SinglePen {
public:
    structure_pen() : SinglePen({"ZVStructurePen", "StructurePen", "makeup_intensity", "structureStrength"}) {}

    void onUpdate(double seconds) override;

private:
    void prepare() override { blend().set("algorithmReady", 0); }
    void applyParams() override;
    void updateAlgorithm();

    StructureStatistics statistics_;
    bool algorithmReady_ = false;
};

}  // namespace zelvo
