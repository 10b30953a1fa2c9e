#pragma once

#include "analysis/faces/face_model.h"
#include "core/face/landmarks.h"

namespace zelvo {

/// Fills in what the model does not locate, in the proportions of the standard face. Both are in pixels.
Landmarks106 landmarksFrom68(const Landmarks68& found);

}  // namespace zelvo
