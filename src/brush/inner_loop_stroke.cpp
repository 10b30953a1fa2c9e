#include "brush/inner_loop_stroke.h"

#include <utility>

namespace zelvo::inner_loop {

KeyValueTable& addTable(SceneBuilder& scene, const ValueMap& entries) {
    KeyValueTable& table = scene.table("Table", entries);
    table.setAll({{"inputTex", scene.renderTexture()}, {"outputTex", scene.renderTexture()}});
    return table;
}

void stroke_vek::onStrokeStart(StrokeRenderer& stroke, BrushCanvas& canvas) {
    zelvo::stroke_vek::onStrokeStart(stroke, canvas);
    const SceneEntity* holder = canvas.scene().lookupEntity("Table");
    if (const auto* table = holder != nullptr ? holder->firstComponent<KeyValueTable>() : nullptr) {
        inputTex_ = table->texture("inputTex");
        resultTex_ = table->texture("outputTex");
    }
}

// The cache starts transparent, as the layer is from here on.
void stroke_vek::rememberTarget(const TexturePtr& /*target*/) {
    recordLayerClear(commands(), canvas().layer());
}

// The refresh comes after this frame, so the picture does not have the stroke yet.
void stroke_vek::cutCrops(const TexturePtr& /*target*/) {
    if (!inputTex_) return;
    pictureRevision_ = inputTex_->revision();
    cut(stroke().undoSlot, inputTex_);
}

void stroke_vek::restore(StrokeChangeFlag flag, const TexturePtr& /*target*/) {
    if (!inputTex_ || inputTex_->revision() != pictureRevision_) return;
    // At the first undo all later strokes are undone, so the picture is just as this one left it.
    if (!std::exchange(redoCacheSaved_, true)) cut(stroke().redoSlot, inputTex_);
    zelvo::stroke_vek::restore(flag, resultTex_);
}

}  // namespace zelvo::inner_loop
