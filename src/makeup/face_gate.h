#pragma once

#include "core/scene/script.h"

namespace zelvo::makeup {

/// Keeps the camera of its entity from drawing while the picture has no face. Some scripts hold on to the mesh of a
/// face that has left, which would otherwise stay on the picture as a ghost.
class FaceGate final : public Component {
public:
    void beforeCameras() override {
        const auto result = host().currentAlgorithmResult();
        if (auto* camera = entity().firstComponent<Camera>()) {
            camera->layers = result && result->faceCount() > 0 ? maskOfLayer(entity().layer) : LayerMask();
        }
    }
};

}  // namespace zelvo::makeup
