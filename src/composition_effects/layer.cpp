/*
 * Composes one layer from a source, a base and a matte texture with a single full-target draw.
 * Attributes arrive through setEffectAttr, which adapts their shapes to the fields. Each update
 * decides from the time ranges and switches what takes part, and writes that into the tile's
 * material. The renderer later reads the same material to choose between a plain copy and the
 * shader. addLayer builds the chain of transform entities that onStart finds by name.
 */
#include "composition_effects/layer.h"

#include "composition/components.h"
#include "composition_effects/shaders.h"
#include "core/blend_modes.h"

namespace zelvo {
namespace {

constexpr std::array<std::string_view, 4> matteModeNames{"Alpha", "Luma", "AlphaInverted", "LumaInverted"};

struct PositionAxis {
    std::string_view key;
    std::string_view position;
    int axis;
};

// Maps an attribute for a single coordinate to the vector field that holds it and the component to
// replace.
constexpr std::array<PositionAxis, 9> PositionDict{{
    {"xPosition", "position", 0},
    {"yPosition", "position", 1},
    {"zPosition", "position", 2},
    {"p0_xPosition", "p0_position", 0},
    {"p0_yPosition", "p0_position", 1},
    {"p0_zPosition", "p0_position", 2},
    {"p1_xPosition", "p1_position", 0},
    {"p1_yPosition", "p1_position", 1},
    {"p1_zPosition", "p1_position", 2},
}};

// Overwrites the flag throughout the subtree, so visibility set on a single descendant does not
// survive a change.
void setEntityVisible(SceneEntity& entity, bool visible) {
    for (const auto& child : entity.children()) setEntityVisible(*child, visible);
    entity.visible = visible;
}

/// Fills the whole target wherever its entity stands, since the base shows around the card.
class LayerRenderer final : public MeshRenderer {
public:
    LayerRenderer() : MeshRenderer(makeMaterial(shaders::layer)) {}

    void record(CommandBuffer& commands, const Camera& camera) override {
        if (onlySourceShows()) return commands.copy(material->texture("u_sourceTexture"), camera.target);
        commands.drawMesh(mesh, glm::mat4(1), material);
    }

    [[nodiscard]] std::unique_ptr<Component> clone() const override { return nullptr; }

private:
    // Reads what TessoLayer::update wrote. The blend mode and opacity are written only with
    // hasBlend, but they are current here: a layer with neither transform nor matte is drawn only
    // if it blends.
    [[nodiscard]] bool onlySourceShows() const {
        const auto is = [&](std::string_view name, double value) { return material->real(name) == value; };
        return is("u_layerType", 1) && is("u_hasSourceTexture", 1) && is("u_hasTrs", 0) && is("u_hasMatte", 0) &&
               is("u_blendMode", 0) && is("u_layerOpacity", 1);
    }
};

}  // namespace

TessoLayer::TessoLayer() {
    fields.expose("baseTex", &baseTex);
    fields.expose("maskTex", &maskTex);
    fields.expose("aeTime", &aeTime);
    fields.expose("isVisible", &isVisible);
    exposeRanged("opacity", opacity, 0, 100);
    fields.expose("layerType", &layerType);
    fields.expose("hasBlend", &hasBlend);
    fields.expose("blendMode", &blendMode);
    fields.expose("hasMatte", &hasMatte);
    fields.expose("matteMode", &matteMode);
    fields.expose("hasTransform", &hasTransform);
    fields.expose("mirrorEdge", &mirrorEdge);
    placement.exposeIn(fields);
}

// The special shapes have to be handled before the base class gets the value. Lists serve the
// three durations only; under other keys they are dropped.
void TessoLayer::setEffectAttr(std::string_view key, const Value& value) {
    if (const auto* list = value.as<ValueList>()) {
        if (key == "srcDuration") srcDuration = timeRangesOf(*list);
        if (key == "baseDuration") baseDuration = timeRangesOf(*list);
        if (key == "matteDuration") matteDuration = timeRangesOf(*list);
        return;
    }
    const Components given = Components::of(value);
    if (const auto one = std::ranges::find(PositionDict, key, &PositionAxis::key); one != PositionDict.end()) {
        // Reads the whole vector so that the other two components survive: p1_yPosition with 5
        // turns (1, 2, 3) into (1, 5, 3). Anything but a single number leaves the position as it
        // was.
        Components position = Components::of(fields.get(one->position));
        if (given.count == 1) position.at[one->axis] = given.at.x;
        return store(one->position, position.value());
    }
    // A three-component field stays one, even if the value comes with two or four components.
    if (given.count >= 2 && fields.get(key).as<glm::vec3>() != nullptr)
        return store(key, Components{given.at, 3}.value());
    // A number is no name, and is reported like any other unknown one.
    if (given.count == 1 && fields.get(key).as<std::string>() != nullptr) return store(key, textOf(given.at.x));
    EffectFrame::setEffectAttr(key, value);
}

void TessoLayer::onStart() {
    camera_ = findBelow<Camera>("LayerCamera");
    // Every father and child must exist; a missing one is logged and stops the updates.
    for (std::size_t i = 0; i < placement.levels.size(); ++i) {
        const std::string prefix(LayerTransform::levelPrefixes[i]);
        placement.levels[i].father = findEntity(prefix + "father_trans");
        placement.levels[i].child = findEntity(prefix + "child_trans");
    }
    tile_ = findBelow<Renderer>("expand_tile");
    if (tile_ == nullptr) return;
    // The material gets the two mask textures once. Later updates only upload new pixels into
    // them.
    tile_->material->set("u_hair_mask", hairMask_);
    tile_->material->set("u_skinseg_mask", skinMask_);
}

void TessoLayer::update(Size outputSize) {
    const bool hasSource = isVisible && isNow(srcDuration);
    // A transform without a visible source has nothing to move, so it does not count as a reason
    // to draw.
    const bool transforms = hasTransform && hasSource;
    const bool draws = transforms || hasMatte || hasBlend;
    // Touches the subtree only when the state changes. Once hidden, the layer returns early and
    // its material keeps the last values.
    if (camera_->entity().visible != draws) setEntityVisible(camera_->entity(), draws);
    if (!draws) return;

    const bool adjusts = layerType == "Adjustment";
    Material& material = *tile_->material;
    camera_->target = OutputTex;
    material.set("u_sourceTexture", InputTex);
    material.set("u_baseTexure", baseTex);
    material.set("u_maskTexture", maskTex);
    material.set("u_layerType", int{adjusts});
    material.set("u_hasSourceTexture", int{hasSource});
    material.set("u_hasTrs", int{transforms});
    // Opacity enters in one place per layer type. At 50, an adjustment layer gets u_alpha 1 and,
    // when blending, u_layerOpacity 0.5; other layers get 0.5 and 1.
    if (transforms) setTransform(outputSize, adjusts ? 1 : opacity / 100);

    material.set("u_hasBlend", int{hasBlend});
    if (hasBlend) {
        material.set("u_hasBaseTexture", int{isNow(baseDuration)});
        material.set("u_blendMode", modeIndex(blendModeNames, blendMode, "blend"));
        material.set("u_layerOpacity", adjusts ? opacity / 100 : 1);
    }
    material.set("u_hasMatte", int{hasMatte});
    if (hasMatte) {
        // A matte that is missing or out of its time only clears this flag; u_hasMatte stays 1, so
        // the shader can tell this from a layer without a matte.
        material.set("u_enableMatte", int{maskTex && isNow(matteDuration)});
        material.set("u_matteMode", modeIndex(matteModeNames, matteMode, "matte"));
    }
    // In frames without a result the masks are not uploaded again.
    if (const auto result = host().currentAlgorithmResult()) {
        hairMask_->uploadImage(result->hairMask());
        skinMask_->uploadImage(result->skinMask());
    }
}

// Called from update only, so the output is not empty and the division by its height is defined.
// updateTRS also receives the tile's entity and the camera, and must run before the matrices are
// set.
void TessoLayer::setTransform(Size outputSize, double alpha) {
    const double aspect = static_cast<double>(outputSize.width) / outputSize.height;
    const auto [modelView, inverseProjection] = placement.updateTRS(aspect, tile_->entity(), *camera_);
    const Components expansion{{placement.expandLeft, placement.expandUp, placement.expandRight, placement.expandDown},
                               4};
    Material& material = *tile_->material;
    material.set("u_mvMat", modelView);
    material.set("u_pMat", inverseProjection);
    // The order of the components is left, up, right, down.
    material.set("u_expansion", expansion.value());
    material.set("u_alpha", alpha);
    material.set("u_mirrorEdge", mirrorEdge ? 1.0 : 0.0);
}

// One matching range is enough, and an empty list matches at no time. A layer without source
// ranges therefore has no source.
bool TessoLayer::isNow(const TimeRanges& ranges) const {
    return std::ranges::any_of(ranges, [&](const TimeRange& range) { return range.holdsOrEndsAt(aeTime); });
}

// An unknown name selects mode 0 and is logged again with every update that asks for it. A number
// stored as text by setEffectAttr ends up here too.
int TessoLayer::modeIndex(Options names, const std::string& mode, std::string_view kind) const {
    const auto index = indexOfName(names, mode);
    if (!index) logCompositionError(host(), "Unsupported " + std::string(kind) + " mode: " + mode);
    return index.value_or(0);
}

TessoLayer& addLayer(SceneBuilder& scene, const EffectPlace& place) {
    auto& layer = addEffect<TessoLayer>(scene, place);
    const Camera& camera = addEffectCamera(scene, layer, "LayerCamera");
    SceneEntity* parent = &camera.entity();
    // Runs from the last level down to 0, so the last level hangs directly below the camera and
    // level 0 ends up closest to the tile. Testing before decrementing keeps the unsigned counter
    // from wrapping.
    for (std::size_t level = LayerTransform::levelPrefixes.size(); level-- > 0;) {
        const std::string_view prefix = LayerTransform::levelPrefixes[level];
        parent = &parent->addChild(std::string(prefix) + "father_trans").addChild(std::string(prefix) + "child_trans");
    }
    SceneEntity& tile = scene.seenBy(camera, "expand_tile");
    // The tile is created for the camera first, then moved below the innermost child so that it
    // inherits the transforms of all levels.
    tile.moveUnder(*parent);
    tile.attachComponent<LayerRenderer>();
    return layer;
}

}  // namespace zelvo
