#pragma once

#include "core/scene/scene_builder.h"

namespace zelvo {

/// A Gaussian blur of the scene's input in two passes, "Pass0" and `lastPass`, whose size follows "blurSize" on their
/// materials and the picture's shorter side. Returns the entity of the last.
SceneEntity& addSizedBlur(SceneBuilder& scene, std::string lastPass);

}  // namespace zelvo
