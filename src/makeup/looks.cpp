/*
 * Gives each makeup look its shader, patch, blend, coat and starting colour, leaving what is not
 * named at the defaults of Look. Patches that several looks use are constants, so a change to one
 * moves all its users. Looks made of soft ovals go through dabbed, which derives the patch from
 * the ovals and packs them into uniforms.
 */
#include "makeup/looks.h"

#include "makeup/shaders.h"

namespace zelvo::makeup::looks {
namespace {

using enum FacePatch::Kind;
using enum Look::Coat;

const FacePatch lips{Lips, {-0.06F, -0.6F}, {1.06F, 1.2F}};
const FacePatch aroundEyes{Eyes, {-0.25F, -0.9F}, {1.55F, 0.55F}};
const FacePatch alongLids{Eyes, {-0.1F, -0.62F}, {1.4F, 0.42F}};
const FacePatch underEyes{Eyes, {-0.05F, -0.1F}, {1.15F, 0.65F}};
const FacePatch irises{Irises, {-1.25F, -1.25F}, {1.25F, 1.25F}};
// Blusher and cheek saturation share these dabs. Together they make a patch from about (-1.28,
// -0.04) to (1.28, 0.95).
const std::vector<Dab> cheeks{{{0.66F, 0.52F}, {0.54F, 0.4F}, -0.3F, 0.85F},
                              {{0.92F, 0.3F}, {0.36F, 0.26F}, -0.6F, 0.35F}};

Look dabbed(Look look, const std::vector<Dab>& dabs) {
    std::vector<float> ovals;
    std::vector<glm::vec2> leansAndWeights;
    // The box grows from the first dab's centre, so there must be at least one dab.
    look.patch = {Skin, dabs.front().centre, dabs.front().centre};
    for (const auto& [centre, radii, lean, weight] : dabs) {
        // Dab i takes floats 4i to 4i + 3 here and entry i of the other list, so both must be
        // filled in the same order.
        ovals.insert(ovals.end(), {centre.x, centre.y, radii.x, radii.y});
        leansAndWeights.emplace_back(lean, weight);
        // The lean lifts one end of the oval and lowers the other, so it reaches beyond radii.y:
        // the first cheek dab gets hypot(0.4, 0.162), about 0.43.
        const float height = std::hypot(radii.y, lean * radii.x);
        // The minimum uses the mirrored centre, so that one box covers both halves of the face.
        look.patch.min = glm::min(look.patch.min, {-centre.x - radii.x, centre.y - height});
        look.patch.max = glm::max(look.patch.max, {centre.x + radii.x, centre.y + height});
    }
    // This replaces any values that the look came with.
    look.values = {{"dabCount", int(dabs.size())}, {"dabOvals", ovals}, {"dabStrokes", leansAndWeights}};
    return look;
}

}  // namespace

Look lipstick() {
    return {.shader = &shaders::lipstick, .patch = lips, .colour = {0.74F, 0.2F, 0.27F}};
}

Look lipGloss() {
    return {&shaders::lipGloss, lips, Blend::Add, Glow};
}

Look brows() {
    return {&shaders::brows, {Brows, {-0.1F, -0.12F}, {1, 0.12F}}, Blend::Mix, Pencil, {0.33F, 0.21F, 0.13F}};
}

Look lashes() {
    return {&shaders::lashes, alongLids, Blend::Mix, Pencil, {0.05F, 0.04F, 0.04F}};
}

Look liner() {
    return {&shaders::eyeLiner, alongLids, Blend::Mix, Pencil, {0.08F, 0.06F, 0.06F}};
}

Look lidCrease() {
    return {&shaders::lidCrease, alongLids, Blend::Multiply};
}

Look eyeShadow() {
    return {&shaders::eyeShadow, aroundEyes, Blend::Multiply};
}

Look eyeShimmer() {
    return {&shaders::eyeShimmer, aroundEyes, Blend::Add, Glow};
}

Look underEyeLine() {
    return {&shaders::underEyeLine, underEyes, Blend::Multiply};
}

Look underEyeGlow() {
    return {&shaders::underEyeGlow, underEyes, Blend::Add, Glow};
}

Look lenses() {
    return {.shader = &shaders::lenses, .patch = irises, .colour = {0.38F, 0.45F, 0.49F}};
}

Look catchlights() {
    return {&shaders::catchlights, irises, Blend::Mix, Glow};
}

Look brightEyes() {
    // A single skin patch spans both eyes, from -0.75 to 0.75 across the middle of the face.
    return {&shaders::brightEyes, {Skin, {-0.75F, -0.1F}, {0.75F, 0.08F}}};
}

Look blusher() {
    return dabbed({.shader = &shaders::blusher, .blend = Blend::Multiply, .colour = {0.95F, 0.45F, 0.52F}}, cheeks);
}

Look contour(const std::vector<Dab>& dabs) {
    return dabbed({&shaders::contour}, dabs);
}

// These are eight dabs, as many as contour takes, so a new place can only go in for another.
Look wholeFaceContour() {
    return contour({
        {{0.92F, 0.72F}, {0.5F, 0.26F}, -0.6F, -0.8F},   // Under the cheekbones
        {{0.72F, 1.38F}, {0.48F, 0.3F}, -1.2F, -0.6F},   // The jaw
        {{1.0F, -0.5F}, {0.36F, 0.6F}, 0.8F, -0.6F},     // The temples
        {{0.16F, 0.24F}, {0.11F, 0.48F}, 0, -0.65F},     // Beside the nose
        {{0, 0.27F}, {0.085F, 0.42F}, 0, 0.7F},          // Its bridge
        {{0, -0.58F}, {0.55F, 0.38F}, 0, 0.5F},          // The forehead
        {{0.52F, 0.36F}, {0.38F, 0.22F}, -0.2F, 0.55F},  // Under the eyes
        {{0, 1.55F}, {0.24F, 0.18F}, 0, 0.5F},           // The chin
    });
}

Look cheekSaturation() {
    // The cheeks stay unchanged at an intensity of 0.5, which is where a slider at 0 ends up
    // through intensityOf.
    return dabbed({.shader = &shaders::cheekSaturation, .neutral = 0.5}, cheeks);
}

Look eyeSaturation() {
    return {.shader = &shaders::eyeSaturation, .patch = aroundEyes, .neutral = 0.5};
}

Look lipSaturation() {
    return {.shader = &shaders::lipSaturation, .patch = lips, .neutral = 0.5};
}

}  // namespace zelvo::makeup::looks
