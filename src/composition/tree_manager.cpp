/*
 * Registers the effect tree under the root entity and passes layers, orders and textures on to it.
 * ReRender always registers anew; getCameraCount goes through ReRender first, so that it counts
 * the present tree.
 */
#include "composition/tree_manager.h"

namespace zelvo {

TreeManager::TreeManager() {
    fields.expose("start_render_layer", &start_render_layer);
    fields.expose("start_render_order", &start_render_order);
    clock.exposeIn(fields);
}

void TreeManager::registerTessoObj() {
    // Dropped first, so that without a root or after a failed registration tree_ is null and not a
    // stale tree.
    tree_.reset();
    if (tessoEffectRoot != nullptr) tree_ = EffectTree::registerTree(*tessoEffectRoot);
}

void TreeManager::updateCameraLayerAndOrder() {
    if (tree_) tree_->updateCameraLayerAndOrder(start_render_layer, start_render_order);
}

void TreeManager::ReRender() {
    if (!checkRoot()) return;
    registerTessoObj();
    if (!tree_) return logError("No tesso_obj register");
    updateCameraLayerAndOrder();
    tree_->updateRt(InputTex, OutputTex, PingPongTex);
}

int TreeManager::getCameraCount() {
    if (!checkRoot()) return 0;
    ReRender();
    if (!tree_) return 0;
    const int count = tree_->getCameraCount();
    host().log(LogLevel::Info, tessoEffectRoot->name + " camera_count: " + std::to_string(count), compositionLogTag);
    return count;
}

}  // namespace zelvo
