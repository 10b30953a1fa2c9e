#pragma once

#include <cstdint>
#include <memory>

#include "core/image.h"
#include "core/value.h"

namespace zelvo {

/// How a render texture's size follows that of another texture.
struct SizeRule {
    double scale = 1;
    /// If above 0, the texture is scaled down further until its shorter side is at most this.
    int maxShortSide = 0;
};

/// A picture that shaders read: either an uploaded image or a render texture that passes draw into. A texture that
/// holds nothing yet, or was just resized, is transparent black.
class Texture {
public:
    enum class Filter { Linear, Nearest };
    enum class Wrap { Clamp, Repeat };

    Filter filter = Filter::Linear;
    Wrap wrap = Wrap::Clamp;

    Texture() = default;
    explicit Texture(Size size, PixelFormat format = PixelFormat::Rgba8) : format_(format) { resize(size); }

    [[nodiscard]] Size size() const;
    [[nodiscard]] PixelFormat format() const { return format_; }

    /// Gives the texture a size of its own, within what a picture may have.
    void resize(Size size);
    /// Keeps the texture's size in step with that of `reference` until the next resize.
    void follow(TexturePtr reference, SizeRule rule = {});

    /// Takes the image's size, format and pixels. Uploading the same image again costs nothing.
    void uploadImage(ImagePtr image);
    [[nodiscard]] const ImagePtr& image() const { return image_; }
    /// Makes a render texture transparent black again.
    void discard() { ++revision_; }
    /// Grows whenever an upload, a resize or a discard replaces the pixels.
    [[nodiscard]] std::uint64_t revision() const { return revision_; }

private:
    Size size_;
    PixelFormat format_ = PixelFormat::Rgba8;
    TexturePtr reference_;
    SizeRule rule_;
    ImagePtr image_;
    std::uint64_t revision_ = 0;
};

/// A texture that holds the image, or an empty one to upload into later.
TexturePtr makeTexture(ImagePtr image = nullptr);
TexturePtr makeRenderTexture(Size size, PixelFormat format = PixelFormat::Rgba8);
TexturePtr makeRenderTexture(TexturePtr reference, SizeRule rule = {}, PixelFormat format = PixelFormat::Rgba8);

}  // namespace zelvo
