/*
 * Feeds picture sizes and slider values to the materials of a blur and of a sharpening effect.
 * Both scripts compare each frame's input with a size they remember and send it on only when their
 * own test asks for it. The blur skips a missing material, whereas the sharpening does nothing
 * unless it found all three.
 */
#include "adjust/image_effects.h"

#include "core/numbers.h"

namespace zelvo {
namespace {

double aspectOf(Size size) {
    // The small addend makes a 0 by 0 size give 0 instead of NaN.
    return size.width / (size.height + 0.0001);
}

void sendSize(Material& material, Size size) {
    material.set("inputWidth", size.width);
    material.set("inputHeight", size.height);
}

}  // namespace

namespace image_blur {

void SeekModeScript::onUpdate(double /*seconds*/) {
    const Size input = host().hostInputSize();
    // Only the shape counts: 540 x 960 after 1080 x 1920 is not sent, and the materials keep the
    // earlier size.
    if (std::abs(aspectOf(input) - aspectOf(sent_)) <= 0.001) return;
    sent_ = input;
    for (const MaterialPtr& material : materials_) {
        if (material) sendSize(*material, input);
    }
}

void SeekModeScript::onEvent(const Event& event) {
    const auto control = event.control();
    if (!control || control->tag != "Internal_Intensity") return;
    for (const MaterialPtr& material : materials_) {
        if (material) material->set("blurSize", 4 * control->value);
    }
}

}  // namespace image_blur

namespace image_sharp {

// All or nothing: onUpdate and onEvent use the pointers without a check of their own once
// complete_ is true.
void SeekModeScript::onStart() {
    pass0Material = materialOf("Pass0");
    pass1Material = materialOf("Pass1");
    pass2Material = ownMaterial();
    complete_ = pass0Material && pass1Material && pass2Material;
}

void SeekModeScript::onUpdate(double /*seconds*/) {
    if (!complete_) return;
    const Size input = host().hostInputSize();
    // An input at least as wide, or taller, becomes the reference; other inputs are measured
    // against it. With 1080 remembered, a width of 540 gives 2 to the power of 0.4, about 1.32.
    if (input.width >= reference_.width || input.height > reference_.height) {
        reference_ = input;
        sendSize(*pass0Material, input);
    }
    // The sharpening already follows the picture's size, so its pass no longer needs this to tell a preview.
    pass1Material->set("inputScale", std::pow(double(reference_.width) / input.width, 0.4));
}

void SeekModeScript::onEvent(const Event& event) {
    const auto control = event.control();
    if (!control || !complete_) return;
    if (control->tag == "Internal_Intensity") pass1Material->set("strength", 10 * control->value);
    // The ends of the slider give -0.2 and 0.2, and its middle gives 0.
    if (control->tag == "Internal_Horizontal") pass2Material->set("offset_x", twoSided(control->value) / 5);
    if (control->tag == "Internal_Vertical") pass2Material->set("offset_y", twoSided(control->value) / 5);
}

}  // namespace image_sharp
}  // namespace zelvo
