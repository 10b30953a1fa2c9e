#pragma once

#include "core/scene/material.h"
#include "makeup/face_patch.h"

namespace zelvo::makeup {

/// What a makeup layer looks like, and where on the face it goes.
struct Look {
    /// In the order in which they go on.
    enum class Coat { Base, Glow, Pencil };

    const Shader* shader;
    FacePatch patch;
    Blend blend = Blend::Mix;
    Coat coat = Coat::Base;
    /// Until the app chooses another.
    glm::vec3 colour{0};
    /// The intensity that changes nothing. Above 0, a lower one works the other way.
    double neutral = 0;
    /// Further uniforms of the shader.
    ValueMap values;
};

/// A soft oval of the same strength on both halves of the face, in face units.
struct Dab {
    glm::vec2 centre;
    glm::vec2 radii;
    /// The slope of its long axis on the right half.
    float lean = 0;
    /// Negative shades and positive lightens.
    float weight = 1;
};

namespace looks {

Look lipstick();
Look lipGloss();
Look brows();
Look lashes();
Look liner();
Look lidCrease();
Look eyeShadow();
Look eyeShimmer();
Look underEyeLine();
Look underEyeGlow();
Look lenses();
Look catchlights();
Look brightEyes();
Look blusher();

/// Shade and light in the given places; at most eight.
Look contour(const std::vector<Dab>& dabs);
Look wholeFaceContour();

// These take colour away below their neutral and add to it above.
Look cheekSaturation();
Look eyeSaturation();
Look lipSaturation();

}  // namespace looks
}  // namespace zelvo::makeup
