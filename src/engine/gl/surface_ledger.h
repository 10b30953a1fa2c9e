#pragma once

#include <unordered_map>

#include "engine/gl/surface.h"

namespace zelvo::gl {

/// Knows which surface each texture holds at this point of the frame, and recognises by its stamp a surface that the
/// last frame already had. That is how an unchanged pass comes to be skipped.
class SurfaceLedger {
public:
    explicit SurfaceLedger(bool reuse) : reuse_(reuse) {}

    /// The texture's present state, for reading: draws noted from now on no longer change it.
    SurfacePtr current(const TexturePtr& texture);

    void share(const TexturePtr& target, SurfacePtr surface);
    void clear(const TexturePtr& target, glm::vec4 colour);
    /// `covers` says that the draw leaves nothing of the earlier state.
    void add(const TexturePtr& target, NotedDraw draw, bool covers);

    void endFrame(SurfaceMaker& maker);
    /// Forgets every texture but this one, so that what it is drawn from goes as soon as it has been drawn.
    void keepOnly(const TexturePtr& texture);

private:
    struct Entry {
        std::weak_ptr<Texture> texture;
        std::uint64_t revision = 0;
        SurfacePtr surface;
        /// Nothing has read the surface yet, so its recipe may still grow.
        bool open = false;
        /// The last frame in which a scene used the texture.
        std::uint64_t frame = 0;
    };

    Entry& entryOf(const TexturePtr& texture);
    void begin(Entry& entry, const Texture& texture, Recipe recipe);
    void seal(Entry& entry);
    void sweep();

    bool reuse_;
    std::uint64_t frame_ = 1;
    std::uint64_t uploads_ = 0;
    std::unordered_map<const Texture*, Entry> entries_;
    /// Those that the last frame did not use. An undo history has thousands, which must not slow every frame.
    std::unordered_map<const Texture*, Entry> dormant_;
    std::vector<SurfacePtr> lastFrame_;
    std::vector<std::weak_ptr<Surface>> overdue_;
};

}  // namespace zelvo::gl
