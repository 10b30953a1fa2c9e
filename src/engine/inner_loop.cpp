/*
 * Lets a package build each edit on the ones before it. enter() runs before the package renders
 * and leave() after it, and both work on the input and output textures of the package's table. A
 * settled refresh copies the output into the input, so that the next frame starts from it, and
 * marks the base as edited, after which a change in the incoming picture alone no longer resets
 * anything.
 */
#include "engine/inner_loop.h"

#include <algorithm>
#include <utility>

#include "core/scene/key_value_table.h"
#include "core/shaders.h"
#include "zelvo/error.h"

namespace zelvo {

InnerLoop::InnerLoop(HostContext& context)
    : host_(context.services()),
      unedited_(makeRenderTexture(host_.inputPicture())),
      carried_(makeRenderTexture(host_.inputPicture())) {
    for (const auto& feature : context.features()) {
        const SceneEntity* entity = feature->scene().lookupEntity("Table");
        if (const auto* table = entity != nullptr ? entity->firstComponent<KeyValueTable>() : nullptr) {
            inputTex_ = table->texture("inputTex");
            outputTex_ = table->texture("outputTex");
        }
    }
    if (!inputTex_ || !outputTex_) throw Error("package " + context.effectName() + " lacks its inner-loop table");
    carry_ = makeMaterial(shaders::carryEdit, {{"unedited", unedited_}, {"edited", outputTex_}});
}

// A new image object with equal size and bytes counts as the same input, so the edits survive it.
bool InnerLoop::takeAnotherInput() {
    const ImagePtr last = std::exchange(input_, host_.inputPicture()->image());
    return last != input_ &&
           !(last && last->size() == input_->size() && std::ranges::equal(last->bytes(), input_->bytes()));
}

TexturePtr InnerLoop::enter(const TexturePtr& picture, Painter& painter) {
    // The input is asked about first, so that input_ is brought up to date even while edits stand.
    if (takeAnotherInput() || (!edited_ && !painter.holdSame(picture, unedited_))) {
        edited_ = false;
        inputTex_->discard();  // Its new revision tells the package that what it kept of the picture is void.
        for (const TexturePtr& texture : {unedited_, inputTex_, outputTex_}) painter.copy(picture, texture);
    }
    return unedited_;
}

TexturePtr InnerLoop::leave(const TexturePtr& picture, bool busy, Painter& painter) {
    HostExchange& exchange = host_.exchange;
    if (exchange.pendingRefresh && !exchange.outputProvisional) {
        painter.copy(outputTex_, inputTex_);
        edited_ = true;
    }
    if (!busy) exchange.pendingRefresh.reset();

    if (painter.holdSame(picture, unedited_)) return outputTex_;
    painter.draw({.material = carry_, .source = picture}, carried_, {});
    return carried_;
}

}  // namespace zelvo
