/*
 * Builds a scene that adjusts up to eight regions of a picture. The regions are split into two
 * groups of four, and each group gets a reach and a selection texture. The structure pass reads
 * the selections and writes an intermediate picture; the final pass reads that picture, the same
 * selections, the colour maps, a grain tile and a sharpening base. SeekModeScript finds the passes
 * and the table "vek" by name and feeds them from the JSON description, so the names used here
 * must match those in its routes.
 */
#include <sstream>

#include "adjust/selective_adjust.h"
#include "adjust/shaders.h"
#include "adjust/sharpening_base.h"
#include "adjust/structure_fit.h"
#include "core/package.h"
#include "core/passes.h"
#include "core/shaders.h"

namespace zelvo::packages {

namespace {

using localadjust::SeekModeScript;
using localadjust::slotCount;

/// A soft selection edge keeps to colour edges; a region's own blur size may feather it only up to this fraction of the
/// shorter side.
constexpr double widestSelectionBlur = 0.004;

// One group of four slots: group 0 holds slots 0 to 3, group 1 holds slots 4 to 7. The name is the
// stem from which the names of the group's six passes are made.
struct MaskGroup {
    std::string name;
    int group;
    TexturePtr reach;
    TexturePtr selection;
};

// The Y pass works on what the X pass left, since both use the one texture as source and target.
// `widest` caps the blur as a fraction of the shorter side.
void addBlurs(SceneBuilder& scene, const std::string& name, int group, const TexturePtr& texture, double widest,
              int pairs) {
    for (const auto& [suffix, axis] : {std::pair{"BlurX", glm::vec2(1, 0)}, std::pair{"BlurY", glm::vec2(0, 1)}}) {
        scene.pass(name + suffix, shaders::selectiveBlur,
                   {{"group", group}, {"pairs", pairs}, {"axis", axis}, {"widest", widest}},
                   {.source = texture, .target = texture});
    }
}

// The order matters: the reach is drawn and blurred before the selection pass reads it, and the
// selection is blurred last. For "mask1234" the passes are mask1234, mask1234BlurX, mask1234BlurY
// and the same three with "_S" after the stem.
void addMaskGroup(SceneBuilder& scene, const MaskGroup& masks, const TexturePtr& picture) {
    scene.pass(masks.name, shaders::selectiveReach, {{"group", masks.group}}, {.target = masks.reach, .clear = true});
    addBlurs(scene, masks.name, masks.group, masks.reach, 0, 6);
    scene.pass(masks.name + "_S", shaders::selectiveSelection,
               {{"group", masks.group}, {"reach", masks.reach}, {"picture", picture}},
               {.target = masks.selection, .clear = true});
    addBlurs(scene, masks.name + "_S", masks.group, masks.selection, widestSelectionBlur, 2);
}

void buildScene(SceneBuilder& scene) {
    // The script gives them their size: the masks vary slowly, and a region is chosen on a small picture.
    ValueMap working;
    // rt0 and rt1 take the reach of the two groups, rt2 and rt3 their selections, and rt4 the
    // reduced picture. The script sizes exactly these five, so its workingTextureCount has to
    // change with this loop.
    for (int index = 0; index < 5; ++index) working.set("rt" + std::to_string(index), scene.renderTexture());
    const KeyValueTable& table = scene.table("vek", std::move(working));
    const auto rt = [&](int index) { return table.texture("rt" + std::to_string(index)); };

    // Comes before the mask groups because both selection passes read the reduced picture.
    scene.pass("reducedPicture", shaders::reduce, {}, {.target = rt(4)});
    addMaskGroup(scene, {"mask1234", 0, rt(0), rt(2)}, rt(4));
    addMaskGroup(scene, {"mask5678", 1, rt(1), rt(3)}, rt(4));

    // Copied into the values of the structure pass and of the final pass, so that both weight a
    // region by the same selection.
    const ValueMap weights{{"selection1234", rt(2)}, {"selection5678", rt(3)}};
    ValueMap structureValues = weights;
    structureValues.set("analysedTexture", scene.scene().host().inputPicture());
    structureValues.set("structureSurroundings", addStructureSurroundings(scene, scene.scene().host().inputPicture()));
    const TexturePtr structured = scene.renderTexture();
    scene.pass("structure", shaders::selectiveStructure, std::move(structureValues), {.target = structured});

    // Room for one colour cube for each slot: the area is slotCount times the cube of
    // colourCubeLevels. With 16 levels and eight slots it would be 256 by 128.
    const TexturePtr colourMaps = makeRenderTexture(
        Size{colourCubeLevels * colourCubeLevels, colourCubeLevels * slotCount}, PixelFormat::RgbaReal);
    scene.pass("colourMaps", shaders::selectiveColourMaps, {}, {.target = colourMaps, .clear = true});

    ValueMap finalValues = weights;
    finalValues.set("colourMaps", colourMaps);
    finalValues.set("grainTile", addGrainTile(scene, "grainTile"));
    // The base is made from the structured picture, not from the input, because that is the
    // picture the final pass reads as its source.
    finalValues.set("sharpeningBase",
                    addSharpeningBase(scene, "sharpening", addSharpeningReduction(scene, "sharpening", structured)));
    scene.pass("final", shaders::selectiveFinal, std::move(finalValues), {.source = structured});
    scene.entity("SeekModeScript").attachComponent<SeekModeScript>();
}

/// The steps that describe eight regions on a portrait, every one with the same amount of one adjustment. Two are
/// chosen by masks, the rest by points on the face, the hair, the clothes and the background.
std::string eightRegions(std::string_view type) {
    // As fractions of the picture, for slots 0 to 5; slots 6 and 7 use masks instead.
    constexpr std::array<std::array<double, 2>, 6> points{
        {{0.5, 0.45}, {0.5, 0.2}, {0.15, 0.15}, {0.85, 0.2}, {0.3, 0.85}, {0.7, 0.85}}};
    std::ostringstream data;
    std::ostringstream masks;
    for (int slot = 0; slot < slotCount; ++slot) {
        const char* comma = slot == 0 ? "" : ", ";
        // The `$` stays in the text as the place for the trial's amount. For "grain" the first
        // item reads {"type": "grain", "index": 0, "intensity": $}.
        data << comma << R"({"type": ")" << type << R"(", "index": )" << slot << R"(, "intensity": $})";
        masks << comma << R"({"index": )" << slot;
        if (slot < 6) {
            const auto [x, y] = points[static_cast<std::size_t>(slot)];
            masks << R"(, "select": 1, "pt": [)" << x << ", " << y << R"(], "scale": 0.5, "blurSize": 20})";
        } else {
            // Slots count from 0 and mask keys from 1, so slot 6 names "mask7" and slot 7 names
            // "mask8".
            masks << R"(, "select": 0, "mask_key": "mask)" << slot + 1 << R"(", "blurSize": 40})";
        }
    }
    // The description is stored first and announced second, because the script reads it only when
    // the announcement arrives.
    std::ostringstream steps;
    steps << R"({"text": [")" << SeekModeScript::descriptionKey << R"(", {"data": [)" << data.str()
          << R"(], "maskData": [)" << masks.str() << R"(]}]}, {"set": [")" << SeekModeScript::announcement
          << R"(", 1]})";
    return steps.str();
}

}  // namespace

Package localadjust() {
    Package package{
        .name = "localadjust",
        .summary = "Up to eight regions, chosen by a point or a mask, each with its own light, colour and detail",
        .controls = {setting(std::string(SeekModeScript::announcement),
                             "Any value reads the description again, with the masks that it names")},
        .inputs = {{std::string(SeekModeScript::descriptionKey),
                    "The regions as JSON: \"maskData\" chooses each by a point or a mask, \"data\" gives its "
                    "adjustments from 0 to 100, and \"localMask\" how strongly they apply",
                    UserInput::Kind::Text, std::string(SeekModeScript::announcement)}},
        .analysis = {.nodes = StructureStatistics::nodes()},
        .features = {sceneFeature("localadjust/", buildScene)},
        .trial = {.copies = 12, .copiesWithAll = 12},
    };
    for (int slot = 1; slot <= slotCount; ++slot) {
        const std::string key = "mask" + std::to_string(slot);
        package.inputs.push_back({key, "A mask that a region may name; white is chosen", UserInput::Kind::Texture});
        // Only mask7 and mask8 need a trial texture, as these are the two that eightRegions names.
        // Changing its split between points and masks means changing this 6 too.
        if (slot > 6) package.trial.textures.push_back(key);
    }
    // These are the two-sided adjustments: an intensity of 50 is read as 0, which is why 50 is
    // neutral.
    for (const char* type : {"structure", "brightness", "contrast", "saturation", "shine", "temp", "tone", "exposure",
                             "highlight", "shadow", "vibrance"}) {
        package.trial.moves.push_back({.name = type, .steps = eightRegions(type), .neutral = 50, .max = 100});
    }
    // One-sided, so 0 already means no change and no other neutral value is given.
    for (const char* type : {"sharpness", "grain"})
        package.trial.moves.push_back({.name = type, .steps = eightRegions(type), .max = 100});
    return package;
}

}  // namespace zelvo::packages
