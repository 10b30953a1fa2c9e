/*
 * Lays the app's image over the picture and bends it along the faces. The face meshes are first
 * drawn as a relief into a small texture, the relief is blurred, and the "control" pass reads the
 * result while it places the image. surface_fit::Face3DSystem fills in the meshes and passes the
 * app's settings to that pass.
 */
#include "composition_effects/gaussian_blur.h"
#include "core/face/face_surface.h"
#include "core/package.h"
#include "makeup/shaders.h"
#include "makeup/surface_fit.h"

namespace zelvo::packages {

namespace {

// The system fits no more faces than there are slots, so a sixth face gets no relief.
constexpr int faceSlots = 5;
constexpr SizeRule reliefSize{.maxShortSide = 360};
/// In thousandths of the picture: enough that the image does not tear at a face's outline.
constexpr double reliefBlurRadius = 36;

void buildScene(SceneBuilder& scene) {
    // Each call makes a new texture, so the relief, the blur's shared texture and its output do
    // not overwrite one another.
    const auto reliefTexture = [&] { return scene.renderTexture(reliefSize, PixelFormat::RgbaReal); };
    // Face3DSystem reads this "intensity" as the strength of the relief on each face.
    scene.table("Table", {{"intensity", 1.0}});
    Camera& faces = scene.camera("ReliefCamera", {.target = reliefTexture()});
    // Where no face is drawn, the blur takes in this colour.
    faces.clearColour = {0.5, 0.5, 0, 1};
    for (int slot = 1; slot <= faceSlots; ++slot) {
        // Face3DSystem collects its slots by the prefix "face", so a renamed entity would not be
        // fitted.
        scene.mesh(faces, "face" + std::to_string(slot), makeMaterial(shaders::faceRelief, {}, Blend::Mix),
                   makeFaceSurfaceMesh());
    }

    auto& blur = addOverlayGaussianBlur(scene, {"TessoGaussianBlur", faces.target, reliefTexture()});
    blur.tessoSharedRt = {reliefTexture()};
    blur.intensity = reliefBlurRadius;
    blur.inverseGammaCorrection = false;
    blur.borderType = "Replicate";

    // Face3DSystem looks this pass up by the name "control". Until the app sends values, the image
    // fills the whole picture and has no distortion.
    scene.pass("control", shaders::fittedImage,
               {{"relief", blur.OutputTex}, {"intensity", 0.0}, {"u_MinXY", glm::vec2(0)}, {"u_MaxXY", glm::vec2(1)}});
    scene.system<surface_fit::Face3DSystem>();
}

}  // namespace

Package layer_overlay_surface_fit_effect_res() {
    const std::string image(surface_fit::imageKey);
    return {
        .name = "layer_overlay_surface_fit_effect_res",
        .summary = "Lays an image over the picture, following the surface of faces",
        .controls =
            {
                slider("distortion_intensity", "How closely the image follows the faces"),
                setting("input_material_blend_mode",
                        "The blend mode by number: 0 normal, 1 add, 2 multiply, 4 overlay, 12 screen, and so on",
                        {.max = 27}),
                setting("minX", "Left edge of the image, as a fraction of the picture"),
                setting("minY", "Its top edge"),
                setting("maxX", "Its right edge"),
                setting("maxY", "Its bottom edge; send this last, as it makes all four take effect"),
                setting("update_alg_cache", "At 1, fits the image to the faces as they are now"),
            },
        .inputs = {{image, "The image", UserInput::Kind::Texture, image}},
        .analysis = {.needs = {.faces = true}},
        .features = {sceneFeature("SurfaceFit/", buildScene)},
        .trial =
            {.before =
                 R"({"set": ["minX", 0.3]}, {"set": ["minY", 0.25]}, {"set": ["maxX", 0.7]}, {"set": ["maxY", 0.5]})",
             .textures = {image},
             .noNeutral = "it shows an image",
             .copies = 10},
    };
}

}  // namespace zelvo::packages
