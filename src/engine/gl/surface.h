#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/scene/material.h"
#include "core/scene/texture.h"
#include "engine/gl/mesh_buffers.h"
#include "engine/gl/program.h"
#include "engine/gl/texture_pool.h"
#include "engine/stamp.h"

namespace zelvo::gl {

struct Surface;
using SurfacePtr = std::shared_ptr<Surface>;

struct SampledSurface {
    SurfacePtr surface;
    Texture::Filter filter = Texture::Filter::Linear;
    Texture::Wrap wrap = Texture::Wrap::Clamp;
};

/// A draw with everything that it reads fixed as it was when the scene asked for it.
struct NotedDraw {
    const Program* program = nullptr;
    std::vector<float> uniforms;
    std::vector<SampledSurface> samplers;
    std::shared_ptr<const MeshBuffers> mesh;
    SubMesh range;
    Blend blend = Blend::Replace;
    /// A full-screen draw said to read its main texture only at the pixel that it writes.
    bool ownPixel = false;
};

/// How to make a surface: upload the image, or start from the base or the colour and run the draws.
struct Recipe {
    ImagePtr image;
    SurfacePtr base;
    /// Absent where the first draw covers everything.
    std::optional<glm::vec4> colour;
    std::vector<NotedDraw> draws;
};

/// One state of a texture's pixels. It never changes once something reads it, so textures can share it and a copy is
/// free. It is a recipe until its pixels are needed, and storage from then on.
struct Surface {
    Size size;
    PixelFormat format = PixelFormat::Rgba8;
    Stamp stamp;
    /// Known to be transparent black all over.
    bool blank = false;
    /// The last frame in which a scene asked for it.
    std::uint64_t frame = 0;

    Recipe recipe;
    TexturePool::Loan storage{nullptr, {nullptr}};
};

/// Carries out recipes.
class SurfaceMaker {
public:
    SurfaceMaker();

    /// Gives the surface its storage, after those of all the surfaces that it is made from.
    Storage& realise(Surface& surface);
    /// The same, drawing the surface's own draws a stripe of rows at a time from the top, and calling `drawn` with the
    /// first row and the count of each stripe, in order, with the storage bound for reading.
    Storage& realise(Surface& surface, int stripeRows, const std::function<void(int firstRow, int rows)>& drawn);

    [[nodiscard]] TexturePool& pool() { return pool_; }
    [[nodiscard]] const TexturePool& pool() const { return pool_; }
    [[nodiscard]] std::size_t drawCount() const { return drawCount_; }

private:
    TexturePool::Loan startingPoint(Surface& surface);
    struct DrawingOver {
        Surface* source = nullptr;
        const Program* program = nullptr;
    };
    /// The surface that the one draw of this recipe may draw over, and the program that does, or none.
    [[nodiscard]] DrawingOver drawnOver(const Surface& surface) const;
    void run(const NotedDraw& draw, const Program& program);

    TexturePool pool_;
    /// By filter and wrap.
    std::array<std::array<SamplerObject, 2>, 2> samplers_;
    std::size_t drawCount_ = 0;
    /// Whether a fragment can read what its target holds at its pixel.
    bool framebufferFetch_ = false;
};

}  // namespace zelvo::gl
