/*
 * Makes textures that can also be drawn into, and lends them out so that passes of equal size and
 * format can share memory. A loan's deleter puts the storage back on the idle list, where borrow
 * finds it again and endFrame frees it if it stays unused. The deleter works through the pool's
 * address, so the pool must outlive its loans.
 */
#include "engine/gl/texture_pool.h"

#include <algorithm>
#include <string>

#include "engine/spare_memory.h"
#include "zelvo/error.h"

namespace zelvo::gl {
namespace {

/// Long enough for passes that run in every other frame.
constexpr int maxIdleFrames = 3;

struct GlFormat {
    GLenum internal;
    GLenum channels;
    GLenum type;
};

GlFormat glFormatOf(PixelFormat format) {
    switch (format) {
        case PixelFormat::Grey8: return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
        case PixelFormat::GreyReal: return {GL_R16F, GL_RED, GL_FLOAT};
        case PixelFormat::RgbaReal: return {GL_RGBA16F, GL_RGBA, GL_FLOAT};
        default: return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
    }
}

}  // namespace

Storage::Storage(Size size, PixelFormat format) : size_(size), format_(format) {
    const GlFormat gl = glFormatOf(format);
    bindAsTexture();
    glTexStorage2D(GL_TEXTURE_2D, 1, gl.internal, size.width, size.height);
    if (glGetError() != GL_NO_ERROR) {
        throw Error("the graphics device cannot hold a picture of " + std::to_string(size.width) + " x " +
                    std::to_string(size.height) + " pixels: use a smaller one");
    }
    // A grey of 0.5 then reads as (0.5, 0.5, 0.5, 1) instead of (0.5, 0, 0, 1).
    if (gl.channels == GL_RED) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_RED);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_RED);
    }
}

void Storage::upload(const AlgorithmImage& image) const {
    const GlFormat gl = glFormatOf(format_);
    bindAsTexture();
    // Rows are packed: with the default alignment of 4, a Grey8 row 5 pixels wide would be read as
    // 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size_.width, size_.height, gl.channels, gl.type, image.bytes().data());
}

void Storage::bindAsFramebuffer(GLenum binding) {
    glBindFramebuffer(binding, framebuffer_.name());
    if (attached_) return;
    glFramebufferTexture2D(binding, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.name(), 0);
    if (glCheckFramebufferStatus(binding) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error("the graphics device cannot draw into half-float textures: use another, or Mesa's software one");
    }
    // The attachment belongs to the framebuffer, not to the binding, so one successful check
    // serves both reading and drawing.
    attached_ = true;
}

void TexturePool::GiveBack::operator()(Storage* storage) const {
    --pool->lent_;
    std::unique_ptr<Storage> given(storage);
    if (!pool->keeping_) {
        // A last frame frees each picture once drawn: the next one is to take its memory, not more.
        given.reset();
        return returnSpareMemory();
    }
    given->idleFrames_ = 0;
    pool->idle_.push_back(std::move(given));
}

TexturePool::Loan TexturePool::borrow(Size size, PixelFormat format) {
    // The one given back last is the likeliest to be in the cache still.
    const auto fit = std::find_if(idle_.rbegin(), idle_.rend(), [&](const std::unique_ptr<Storage>& storage) {
        return storage->size_ == size && storage->format_ == format;
    });
    std::unique_ptr<Storage> storage;
    if (fit != idle_.rend()) {
        storage = std::move(*fit);
        // The base of a reverse iterator lies one element further on: for a fit at index 2,
        // fit.base() is at index 3 and std::next(fit).base() at index 2.
        idle_.erase(std::next(fit).base());
    } else {
        storage = std::make_unique<Storage>(size, format);
    }
    // Counted after the allocation, which may throw and then leaves no loan to count.
    ++lent_;
    return {storage.release(), GiveBack{this}};
}

void TexturePool::endFrame() {
    for (const auto& storage : idle_) ++storage->idleFrames_;
    // Given back with a count of 0, a storage stays idle through three of these calls and is freed
    // in the fourth.
    std::erase_if(idle_, [](const std::unique_ptr<Storage>& storage) { return storage->idleFrames_ > maxIdleFrames; });
}

void TexturePool::keepNone() {
    // Storages still on loan are covered too: the deleter reads this flag when they come back and
    // frees them.
    keeping_ = false;
    idle_.clear();
}

}  // namespace zelvo::gl
