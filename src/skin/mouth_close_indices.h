#pragma once

#include <vector>

#include "core/scene/mesh.h"

namespace zelvo {

/// The 371 triangles over a face's 248 points that the teeth mask is drawn with. They close the mouth's opening.
std::vector<Index> mouthCloseIndices();

}  // namespace zelvo
