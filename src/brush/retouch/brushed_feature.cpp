/*
 * Gives a feature's scene a brush canvas and draws passes over the painted part of its layer.
 * addFeatureBrush creates the canvas under a fixed entity name, by which canvasOf finds it again.
 * Passes hold a plain pointer to the layer, set by addBrushPass or later by shareBrushOf, and read
 * its texture and bounds whenever they are recorded.
 */
#include "brush/retouch/brushed_feature.h"

#include "brush/host_brush.h"
#include "brush/stroke_vek.h"

namespace zelvo {
namespace {

constexpr const char* brushEntity = "Brush";

class PaintedAreaRenderer final : public Renderer {
public:
    explicit PaintedAreaRenderer(MaterialPtr drawnWith) { material = std::move(drawnWith); }

    const BrushLayer* layer = nullptr;

    void record(CommandBuffer& commands, const Camera& camera) override {
        if (layer == nullptr || layer->empty()) return;
        material->set("brushTexture", layer->outputTexture());
        fitQuad(*quad_, layer->paintedBounds(), camera.target->size());
        commands.drawMesh(quad_, glm::mat4(1), material);
    }

private:
    MeshPtr quad_ = std::make_shared<Mesh>();
};

const BrushCanvas* canvasOf(const EffectScene& scene) {
    const SceneEntity* entity = scene.lookupEntity(brushEntity);
    return entity != nullptr ? entity->firstComponent<BrushCanvas>() : nullptr;
}

}  // namespace

BrushBounds BrushedEffectFeature::brushIncrementBounds() const {
    const BrushCanvas* canvas = canvasOf(scene());
    const BrushBounds bounds = canvas != nullptr ? canvas->incrementBounds() : BrushBounds{};
    // Empty bounds are replaced by zeros because setBBoxDataToBundle writes the corners out as
    // they are.
    return bounds.empty() ? BrushBounds{glm::vec2(0), glm::vec2(0)} : bounds;
}

void BrushedEffectFeature::setPassBox(std::string_view pass, const BrushBounds& box) {
    const MeshPtr quad = buildBoundsQuad(box, box);
    setPassMesh(pass, quad->vertices(), quad->indices());
}

void BrushedEffectFeature::shareBrushOf(const BrushedEffectFeature& other) {
    const BrushCanvas* canvas = canvasOf(other.scene());
    if (canvas == nullptr) return;
    // The layer stays the property of the other feature's canvas, which must outlive these passes
    // or be replaced by another call.
    scene().forEach<PaintedAreaRenderer>([&](PaintedAreaRenderer& pass) { pass.layer = &canvas->layer(); });
}

const BrushLayer& addFeatureBrush(SceneBuilder& scene, double hardness) {
    BrushCanvas& canvas = attachCanvas(scene.entity(brushEntity), strokeScript({.logsStart = false}));
    canvas.settings().material->set("hardness", hardness);
    canvas.entity().attachComponent<HostBrush>(canvas);
    return canvas.layer();
}

void addBrushPass(SceneBuilder& scene, std::string name, const Shader& shader, ValueMap values, const BrushLayer* layer,
                  const PassOptions& options) {
    SceneEntity& pass = scene.pass(std::move(name), shader, std::move(values), options);
    auto& scripted = *pass.firstComponent<MeshRenderer>();
    // The pass's own renderer is switched off so that it does not draw as well. Its material goes
    // to the new renderer, which thus keeps the pass's shader and values.
    scripted.enabled = false;
    pass.attachComponent<PaintedAreaRenderer>(scripted.material).layer = layer;
}

}  // namespace zelvo
