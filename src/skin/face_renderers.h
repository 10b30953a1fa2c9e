#pragma once

#include "core/scene/renderer.h"

namespace zelvo {

/// One renderer for each face: a template, and copies of it beside it that have materials and meshes of their own.
class FaceRenderers {
public:
    FaceRenderers() = default;
    /// Without a template there are none. All start hidden.
    FaceRenderers(MeshRenderer* first, int count);

    [[nodiscard]] int count() const { return static_cast<int>(renderers_.size()); }
    MeshRenderer& operator[](int face) const { return *renderers_[static_cast<std::size_t>(face)]; }

    void hideAll() const;
    void show(int face) const;

private:
    std::vector<MeshRenderer*> renderers_;
};

}  // namespace zelvo
