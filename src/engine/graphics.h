#pragma once

#include <functional>
#include <memory>

#include "engine/painter.h"
#include "zelvo/picture.h"

namespace zelvo {

/// A painter that really draws, as late as it can: a frame's draws are only noted, and run when a texture that
/// depends on them is read. Draws whose result it still holds, or that nothing reads, never run. Failures throw Error.
class Graphics : public Painter {
public:
    /// Runs `work` with the graphics context current. Every other function must be called inside it.
    virtual void withContext(const std::function<void()>& work) = 0;

    virtual void endFrame() = 0;
    /// Draws what the texture is still owed and waits for it.
    virtual void finish(const TexturePtr& texture) = 0;
    /// Hands the picture on in bands of at most `bandRows` whole rows, from the top, so that no copy of the whole
    /// need stand in main memory.
    virtual void readBands(const TexturePtr& texture, int bandRows, const std::function<void(Picture band)>& take) = 0;
    [[nodiscard]] Picture read(const TexturePtr& texture) {
        Picture picture;
        readBands(texture, texture->size().height, [&](Picture band) { picture = std::move(band); });
        return picture;
    }
    /// For a last frame: forgets every texture but this one and keeps no spare storage, so that each picture that
    /// it is drawn from is freed once drawn. Nothing may be drawn afterwards.
    virtual void keepOnly(const TexturePtr& texture) = 0;

    /// The textures, buffers and programs that exist now, and the draws run so far.
    struct Counts {
        std::size_t objects = 0;
        std::size_t draws = 0;
        /// Of the objects. Programs are kept for the player's life, since compiling takes long.
        std::size_t programs = 0;
    };
    [[nodiscard]] virtual Counts counts() const = 0;
};

/// Starts OpenGL ES 3.0 without a display: on a GPU where there is one, else in software.
std::unique_ptr<Graphics> startGraphics(bool skipUnchangedPasses);

}  // namespace zelvo
