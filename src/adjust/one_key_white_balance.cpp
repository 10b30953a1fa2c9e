/*
 * Two scripts carry results of the analysis graph into materials. The first reads its node again
 * in each frame and sends gains, skin type and strength; the second uploads one image and then
 * turns its node off. A missing result is no error: the first sends neutral gains, and the second
 * tries again in the next frame.
 */
#include "adjust/one_key_white_balance.h"

namespace zelvo {

void VekScriptAWB::onStart() {
    material_ = materialOf("AWB");
}

void VekScriptAWB::onUpdate(double /*seconds*/) {
    if (!material_) return;
    // Rebuilt in each frame, so the gains return to 1 when no result comes, while the skin type
    // keeps its last value.
    glm::vec3 gains{1};
    const auto result = host().currentAlgorithmResult();
    if (const NodeInfoMap* info = result ? result->nodeResultOf({host().effectName(), gainsNode}) : nullptr) {
        // A map that lacks a gain leaves that channel alone.
        gains = {info->real("rGain", 1), info->real("gGain", 1), info->real("bGain", 1)};
        if (const auto type = info->get("skinAdjustType").number()) skinAdjustType_ = static_cast<int>(*type);
    }
    material_->set("u_gain", gains);
    if (skinAdjustType_) material_->set("u_skinAdjustType", *skinAdjustType_);
    material_->set("u_intensity", intensity_);
}

void VekScriptAWB::onEvent(const Event& event) {
    if (const auto control = event.control(); control && control->tag == "Internal_Filter") intensity_ = control->value;
}

namespace matting_filter {

void SeekModeScript::onStart() {
    material_ = materialOf("Pass4");
    // seekToTime uploads into this texture and gives up without it, so it has to be in place
    // first.
    if (material_) material_->set("mattingMask", makeTexture());
}

void SeekModeScript::onUpdate(double /*seconds*/) {
    seekToTime(clock_.elapsed());
}

void SeekModeScript::seekToTime(double /*time*/) {
    const TexturePtr mask = material_ ? material_->texture("mattingMask") : nullptr;
    const auto result = host().currentAlgorithmResult();
    if (!result) return;
    const NodeInfoMap* info = result->nodeResultOf({host().effectName(), mattingNode});
    if (info == nullptr) return;
    const auto image = info->get("rgba").valueOr<ImagePtr>();
    if (!image || !mask) return;
    mask->uploadImage(image);
    // Reached only after the upload. Turning the node off sooner could leave the pass without its
    // mask.
    host().graph().enableGraphNode({host().effectName(), mattingNode}, false);
}

}  // namespace matting_filter
}  // namespace zelvo
