/*
 * Works out the size, format and pixels that a texture has. The size is either its own or derived
 * from a reference at each query, so a change there reaches the followers without a call. A resize
 * or a new image ends the following, and raises the revision if it replaces the pixels.
 */
#include "core/scene/texture.h"

#include "core/numbers.h"

namespace zelvo {

// A chain of references resolves by recursion, so it must not form a loop. With a base of
// 1920x1080, scale 0.5 and maxShortSide 256, the scale drops to 256/1080, which gives 455x256.
Size Texture::size() const {
    if (!reference_) return size_;
    const Size base = reference_->size();
    if (base.empty()) return {};
    double scale = rule_.scale;
    if (rule_.maxShortSide > 0) scale = std::min(scale, double(rule_.maxShortSide) / base.shortSide());
    const auto side = [scale](int pixels) { return std::clamp(roundToInt(pixels * scale), 1, Picture::maxSide); };
    return {side(base.width), side(base.height)};
}

void Texture::resize(Size size) {
    size = {std::clamp(size.width, 0, Picture::maxSide), std::clamp(size.height, 0, Picture::maxSide)};
    // Compared before the reference goes, since size() still depends on it here.
    const bool changed = size != this->size();
    size_ = size;
    reference_ = nullptr;
    if (!changed) return;
    image_ = nullptr;
    ++revision_;
}

void Texture::follow(TexturePtr reference, SizeRule rule) {
    if (reference.get() == this) return;
    reference_ = std::move(reference);
    rule_ = rule;
    image_ = nullptr;
}

void Texture::uploadImage(ImagePtr image) {
    // Ignoring null is what lets makeTexture() return an empty texture.
    if (!image || image == image_) return;
    size_ = image->size();
    format_ = image->format();
    reference_ = nullptr;
    image_ = std::move(image);
    ++revision_;
}

TexturePtr makeTexture(ImagePtr image) {
    auto texture = std::make_shared<Texture>();
    texture->uploadImage(std::move(image));
    return texture;
}

TexturePtr makeRenderTexture(Size size, PixelFormat format) {
    return std::make_shared<Texture>(size, format);
}

TexturePtr makeRenderTexture(TexturePtr reference, SizeRule rule, PixelFormat format) {
    auto texture = makeRenderTexture(Size{}, format);
    texture->follow(std::move(reference), rule);
    return texture;
}

}  // namespace zelvo
