#pragma once

#include <optional>

#include "brush/canvas/brush_bounds.h"
#include "core/host/frame_bundle.h"

namespace zelvo {

/// The keys under which a package tells another which box its brush changes in this frame.
struct BrushBoxKeys {
    std::string_view drawed;
    std::string_view box;
};

inline constexpr BrushBoxKeys manualBox{"ZV_Manual_drawed", "ZV_Manual_BBox"};
inline constexpr BrushBoxKeys restorationBox{"ZV_restoration_drawed", "ZV_restoration_BBox"};

/// Without a box, only says that there is none.
inline void setBBoxDataToBundle(FrameBundle& bundle, BrushBoxKeys keys, const std::optional<BrushBounds>& box) {
    bundle.writeFlag(keys.drawed, box.has_value());
    if (box) bundle.writeFloats(keys.box, {box->min.x, box->min.y, box->max.x, box->max.y});
}

/// The other package's box, grown by the margin, or the whole target if it has none. A box can be taken only once.
inline BrushBounds getBBoxDataFromBundle(FrameBundle& bundle, BrushBoxKeys keys, float margin) {
    const std::vector<float>* edges = bundle.readFlag(keys.drawed) ? bundle.readFloats(keys.box) : nullptr;
    bundle.writeFlag(keys.drawed, false);
    if (edges == nullptr || edges->size() < 4) return BrushBounds::whole();
    const BrushBounds box{{edges->at(0), edges->at(1)}, {edges->at(2), edges->at(3)}};
    return box.empty() ? BrushBounds::whole() : BrushBounds{box.min - margin, box.max + margin};
}

}  // namespace zelvo
