#pragma once

#include <memory>
#include <vector>

#include "core/image.h"
#include "engine/gl/object.h"

namespace zelvo::gl {

/// Video memory for one picture.
class Storage {
public:
    /// Throws Error if the device cannot hold it.
    Storage(Size size, PixelFormat format);

    void upload(const AlgorithmImage& image) const;
    void bindAsTexture() const { glBindTexture(GL_TEXTURE_2D, texture_.name()); }
    /// `binding` is GL_DRAW_FRAMEBUFFER or GL_READ_FRAMEBUFFER.
    void bindAsFramebuffer(GLenum binding);

private:
    friend class TexturePool;

    Size size_;
    PixelFormat format_;
    TextureObject texture_;
    FramebufferObject framebuffer_;
    bool attached_ = false;
    int idleFrames_ = 0;
};

/// Lends out storage and takes it back, so that steady playing allocates none.
class TexturePool {
public:
    struct GiveBack {
        TexturePool* pool;
        void operator()(Storage* storage) const;
    };
    using Loan = std::unique_ptr<Storage, GiveBack>;

    /// Its pixels are undefined.
    Loan borrow(Size size, PixelFormat format);
    /// Frees what has not been borrowed for a few frames.
    void endFrame();
    /// From now on storage that is given back is freed at once.
    void keepNone();

    [[nodiscard]] std::size_t count() const { return idle_.size() + lent_; }

private:
    std::vector<std::unique_ptr<Storage>> idle_;
    std::size_t lent_ = 0;
    bool keeping_ = true;
};

}  // namespace zelvo::gl
