/*
 * Holds a makeup strength for each face and slider, and writes it to the layers in every frame.
 * Events fill faceAdjustMaps under the face selected at that moment; updates read the maps back
 * for each face found. The package function builds the scene, the sliders and the script from one
 * Variant, so entity names and tags agree.
 */
#include "makeup/seek_mode_script.h"

#include "core/face/landmark248.h"
#include "core/numbers.h"
#include "makeup/makeup_package.h"

namespace zelvo::makeup {
namespace {

void writeAnchor(FaceMakeupLayer& layer, int face, const Anchor& anchor, std::span<const glm::vec2> landmark248) {
    const auto turned = [&](glm::dvec2 point) {
        return glm::dvec2(point.x, anchor.fromBottom ? 1 - point.y : point.y);
    };
    // With fromBottom, the landmarks are flipped before the sum and the result is flipped back.
    // For a lone point at y 0.3 the flips cancel, 0.7 and then 0.3 again; they matter once the sum
    // adds an offset or its weights do not add up to 1.
    const glm::dvec2 place = turned(anchor.sumOf([&](std::size_t point) { return turned(landmark248[point]); }));
    layer.setUniformForFace(anchor.xUniform, face, place.x);
    layer.setUniformForFace(anchor.yUniform, face, place.y);
}

}  // namespace

void SeekModeScript::onStart() {
    if (scene().lookupEntity(cameraName) == nullptr) return logMissing(cameraName);
    for (const auto& [name, control] : variant_.layers) {
        // The pairs point into variant_.layers, so that vector must not change after the start. A
        // layer whose entity is not found is left out.
        if (auto* layer = find<FaceMakeupLayer>(name)) makeup2dObjs.emplace_back(layer, &control);
    }
}

void SeekModeScript::onEvent(const Event& event) {
    const auto control = event.control();
    if (!control) return;
    // A selection applies to the values that come after it, so the app must send it first.
    // Fractions round down: 1.9 selects face 1.
    if (control->tag == currentIndexTag) currentIndex = floorToInt(control->value);
    if (hitKey(control->tag)) faceAdjustMaps.storeForSelection(control->tag, currentIndex, control->value);
}

bool SeekModeScript::hitKey(std::string_view tag) const {
    return std::ranges::any_of(variant_.layers, [&](const Layer& layer) { return layer.control.control.tag == tag; });
}

void SeekModeScript::onUpdate(double /*seconds*/) {
    const auto result = host().currentAlgorithmResult();
    if (!result) return;
    const FaceInfoBySize faceInfoBySize = facesBySize(*result);
    if (variant_.bindsStructure) structure_.takeOver(host());

    for (const auto& [layer, control] : makeup2dObjs) {
        // A hidden layer gets no values, but they stay in the maps and are written once it shows
        // again.
        if (!layer->entity().visible) continue;
        if (variant_.bindsStructure) {
            layer->material->set("StereoH", structure_.texH());
            layer->material->set("StereoS", structure_.texS());
            layer->material->set("StereoHWidth", structure_.histogramWidth());
        }
        for (const FaceSlot& slot : faceInfoBySize) writeFace(*layer, *control, *result, slot.index);
    }
}

void SeekModeScript::writeFace(FaceMakeupLayer& layer, const LayerControl& control, const AlgorithmFrameResult& result,
                               int face) {
    const auto stored = faceAdjustMaps.getValue(face, control.control.tag);
    // A stored 0 counts as a value; the fallback serves only faces without one.
    const auto value = stored ? stored : variant_.withoutValue;
    if (!value) return;
    if (!control.anchors.empty()) {
        const std::vector<glm::vec2> landmark248 = getLandmark248(result, face);
        // Without landmarks the intensity is not written either, so the layer keeps its earlier
        // values for this face.
        if (landmark248.empty()) return;
        for (const Anchor& anchor : control.anchors) writeAnchor(layer, face, anchor, landmark248);
    }
    layer.setUniformForFace("intensity", face, control.intensityOf(*value));
}

Package seekModePackage(std::string name, std::string summary, const SeekModeScript::Variant& variant) {
    // The variant is captured by copy, because the scene may be built after the caller's object is
    // gone.
    const auto buildScene = [variant](SceneBuilder& scene) {
        const Camera& camera = scene.camera(std::string(SeekModeScript::cameraName));
        for (const auto& [entity, control] : variant.layers) addLayer(scene, camera, entity, control.look);
        scene.entity("SeekModeScript").attachComponent<SeekModeScript>(variant);
    };
    Package package{.name = std::move(name),
                    .summary = std::move(summary),
                    .controls = {faceSelection("all")},
                    .features = {sceneFeature("FaceMakeup/", buildScene)}};
    for (const auto& [entity, control] : variant.layers) package.controls.push_back(control.control);
    if (variant.bindsStructure) package.analysis.nodes = StructureStatistics::nodes();
    return makeupPackage(std::move(package));
}

}  // namespace zelvo::makeup
