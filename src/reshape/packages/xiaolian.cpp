/*
 * Gives every face slot its own FaceShapeAdjuster, adds the shared warp and lets one reshape
 * component take part in the same scene. Three sliders are offered, and further keys are declared
 * as idle.
 */
#include "reshape/face_adjust.h"
#include "reshape/face_selection.h"

namespace zelvo::packages {

namespace {

constexpr Channel channel = Channel::Application;

/// The app sends these too.
constexpr std::array idleKeys{"EyeSpacing",    "EnlargeEye",  "MoveEye",   "Nose",      "MoveNose",
                              "ZoomMouth",     "Chin",        "Forehead",  "CutFace",   "ZoomJawbone",
                              "ZoomCheekbone", "MouthCorner", "CornerEye", "ChinSharp", "VFace"};

void buildScene(SceneBuilder& scene) {
    // The entity names come from reshape::entityOf, so the scene and that component cannot
    // disagree on them. Slots are made up front for maxFaceNum faces, however many the picture
    // has.
    for (int face = 0; face < maxFaceNum; ++face)
        scene.entity(reshape::entityOf(face)).attachComponent<FaceShapeAdjuster>(face);
    addWarp(scene);
    scene.entity("reshape").attachComponent<reshape>();
}

}  // namespace

Package xiaolian() {
    Package package{
        .name = "xiaolian",
        .summary = "A slimmer, smaller face for everyone in the picture",
        .controls =
            {
                slider(std::string(reshape::totalFaceKey), "Slims the face", {.channel = channel}),
                slider(std::string(reshape::smallFaceKey), "Makes the face smaller", {.channel = channel}),
                slider(std::string(reshape::moveMouthKey), "A lower or higher mouth", {.min = -1, .channel = channel}),
            },
        .analysis = onFaces(),
        .features = {sceneFeature("Reshape/", buildScene)},
        .trial = faceWarpTrial(),
    };
    // Copying each key into a std::string is what makes the + work, as two character pointers
    // cannot be added. The first tag becomes face_adjust_EyeSpacing.
    for (const std::string key : idleKeys) package.controls.push_back(idleControl("face_adjust_" + key, channel));
    return package;
}

}  // namespace zelvo::packages
