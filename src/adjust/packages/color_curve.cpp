/*
 * Builds a scene that renders each curve into a small table and then reads the tables in one last
 * pass. The loop over curves::channels supplies the names of passes, tables and strengths, so they
 * come from one place. The curves themselves arrive as JSON text, while the sliders only set how
 * strongly they act.
 */
#include "adjust/color_curve.h"

#include "adjust/shaders.h"
#include "core/package.h"

namespace zelvo::packages {

namespace {

// One row of 256 entries, so a single coordinate is enough to look up a curve.
constexpr Size tableSize{256, 1};

void buildScene(SceneBuilder& scene) {
    ValueMap composite;
    for (const curves::Channel& channel : curves::channels) {
        const TexturePtr table = makeRenderTexture(tableSize, PixelFormat::GreyReal);
        scene.pass(std::string(channel.entity), shaders::curveTable, {}, {.target = table, .clear = true});
        // The entity's name is also the key under which the last pass gets the table.
        composite.set(channel.entity, table);
        // Matches the starting value that the text of the strength sliders states.
        composite.set(channel.intensityKey, 1.0);
    }
    scene.pass("SeekModeScript", shaders::curves, composite).attachComponent<curves::SeekModeScript>();
}

Control strength(std::string tag, const std::string& curve) {
    return slider(std::move(tag), "Strength of the " + curve + " curve; starts at 1", {.channel = Channel::Intensity});
}

}  // namespace

// In the trial text each list is one Bezier segment. The eight numbers of yPoints are the anchor
// (0, 0), the handles (0.4, 0.15) and (0.6, 0.85), and the anchor (1, 1).
Package color_curve() {
    return {
        .name = "color_curve",
        .summary = "Tone curves for luminance, red, green and blue",
        .controls = {strength("intensityY", "luminance"), strength("intensityR", "red"),
                     strength("intensityG", "green"), strength("intensityB", "blue")},
        .inputs = {{std::string(curves::descriptionKey),
                    "The curves as JSON: for y, r, g or b, \"yPoints\" lists the x, y pairs of a Bezier chain (anchor, "
                    "handle, handle, anchor, ...) and \"yPointsCount\" says how many there are",
                    UserInput::Kind::CacheText}},
        .features = {sceneFeature(std::string(curves::featurePath), buildScene)},
        .handlers = handlers<curves::DescriptionForwarder>(),
        .trial = {.before = R"({"cache": ["ZVCurveJsonValue", {
                      "yPoints": [0, 0, 0.4, 0.15, 0.6, 0.85, 1, 1], "rPoints": [0, 0, 0.3, 0.45, 0.6, 0.75, 1, 1],
                      "gPoints": [0, 0, 0.3, 0.2, 0.6, 0.5, 1, 1], "bPoints": [0, 0.1, 0.3, 0.3, 0.6, 0.6, 1, 0.9]}]})"},
    };
}

}  // namespace zelvo::packages
