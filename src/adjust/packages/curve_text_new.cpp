/*
 * Puts one text in front of the camera and bends it along an arc. The build step only attaches
 * components to the entity "Text"; the characters come from the input "text", and the bend from
 * the three controls or from the JSON in "anim_params".
 */
#include "adjust/text_anim.h"
#include "core/package.h"

namespace zelvo::packages {

namespace {

void buildScene(SceneBuilder& scene) {
    SceneEntity& text = scene.seenBy(scene.camera("Camera"), "Text");
    text.attachComponent<PlainText>();
    text.attachComponent<DistanceFieldText>();
    text.attachComponent<TextAnim>();
    text.attachComponent<TextAnimDriver>();
}

}  // namespace

// The trial first stores a sample text, so that there are letters to bend, and then moves
// "curveAngle" with the moved amount in place of `$`. The two curve controls start at -1 because
// both have a direction as well as an amount.
Package curve_text_new() {
    return {
        .name = "curve_text_new",
        .summary = "A text across the middle of the picture, bent along an arc",
        .controls =
            {
                setting("curveAngle", "How far the text arches down or up", {.min = -1}),
                setting("offsetOnCurve", "Moves the top of the arch to the left or right", {.min = -1}),
                setting("vertical", "Above 0.5, sets the text in columns"),
            },
        .inputs = {{"text", "The text, in UTF-8 with line breaks"},
                   {"anim_params", "The bend and the changes to single characters, as JSON"}},
        .features = {sceneFeature("Text/", buildScene)},
        .drawsText = true,
        .trial = {.before = R"({"text": ["text", "Zelvo effects"]})",
                  .moves = {{"curveAngle", R"({"set": ["curveAngle", $]})"}},
                  .noNeutral = "it is a text",
                  .notGradual = {{"curveAngle", "once the letters have left their places, no more pixels differ"}},
                  .copies = 3},
    };
}

}  // namespace zelvo::packages
