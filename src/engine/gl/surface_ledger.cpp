/*
 * Notes draws as recipes per texture without running them, and puts last frame's surface in place
 * of a new one with the same stamp. Clearing or drawing opens a surface, and further draws join
 * its recipe until a read or the end of the frame seals it. A later draw then starts a new
 * surface, usually with the sealed one as its base. The one place here that makes pixels is
 * endFrame, for surfaces that were not asked for again.
 */
#include "engine/gl/surface_ledger.h"

#include <algorithm>
#include <utility>

namespace zelvo::gl {
namespace {

/// A texture without a size reads as one transparent pixel.
Size storedSize(const Texture& texture) {
    const Size size = texture.size();
    return size.empty() ? Size{1, 1} : size;
}

Stamp stampOf(const Surface& surface) {
    const Recipe& recipe = surface.recipe;
    Stamp stamp;
    stamp.add(surface.size.width).add(surface.size.height).add(std::uint64_t(surface.format));
    // The base and the sampled surfaces count by their own stamps, so they must be sealed before
    // this one.
    if (recipe.base) stamp.add(recipe.base->stamp);
    if (recipe.colour) stamp.add({&recipe.colour->x, 4});
    for (const NotedDraw& draw : recipe.draws) {
        stamp.add(reinterpret_cast<std::uintptr_t>(draw.program)).add(draw.uniforms).add(std::uint64_t(draw.blend));
        stamp.add(draw.mesh->stamp()).add(draw.range.firstIndex).add(draw.range.indexCount);
        for (const SampledSurface& sampled : draw.samplers) {
            stamp.add(sampled.surface->stamp).add(std::uint64_t(sampled.filter)).add(std::uint64_t(sampled.wrap));
        }
    }
    return stamp;
}

}  // namespace

SurfaceLedger::Entry& SurfaceLedger::entryOf(const TexturePtr& texture) {
    if (auto woken = dormant_.extract(texture.get())) entries_.insert(std::move(woken));
    Entry& entry = entries_[texture.get()];
    // An expired entry belongs to an earlier texture at the same address.
    const bool fresh = entry.texture.expired() || entry.revision != texture->revision();
    if (fresh) entry = {texture, texture->revision()};
    if (entry.surface && entry.surface->size != storedSize(*texture)) entry = {texture, texture->revision()};
    if (fresh && texture->image() && !texture->size().empty()) {
        begin(entry, *texture, {.image = texture->image()});
        // An uploaded surface does not go through stampOf, so a running number sets it apart from
        // other uploads. Closing the entry makes a later partial draw take the image as its base.
        entry.surface->stamp.add(++uploads_);
        entry.open = false;
    }
    entry.frame = frame_;
    return entry;
}

void SurfaceLedger::begin(Entry& entry, const Texture& texture, Recipe recipe) {
    // The recipe came by value, so a base taken from entry.surface stays alive when the entry lets
    // go of it here.
    entry.surface = std::make_shared<Surface>(
        Surface{.size = storedSize(texture), .format = texture.format(), .recipe = std::move(recipe)});
    entry.open = true;
}

void SurfaceLedger::seal(Entry& entry) {
    if (!std::exchange(entry.open, false)) return;
    Surface& surface = *entry.surface;
    surface.stamp = stampOf(surface);
    surface.blank = surface.recipe.draws.empty() && surface.recipe.colour == glm::vec4(0);
    if (reuse_) {
        // A match drops the new surface and its recipe in favour of the earlier one, so storage
        // that it already has is not drawn again.
        const auto known = std::ranges::find(lastFrame_, surface.stamp, &Surface::stamp);
        if (known != lastFrame_.end()) entry.surface = *known;
    }
    entry.surface->frame = frame_;
}

SurfacePtr SurfaceLedger::current(const TexturePtr& texture) {
    Entry& entry = entryOf(texture);
    if (!entry.surface) begin(entry, *texture, {.colour = glm::vec4(0)});
    seal(entry);
    return entry.surface;
}

void SurfaceLedger::share(const TexturePtr& target, SurfacePtr surface) {
    // The surface must have the target's stored size, or the next entryOf drops it.
    Entry& entry = entryOf(target);
    entry.surface = std::move(surface);
    entry.open = false;
}

void SurfaceLedger::clear(const TexturePtr& target, glm::vec4 colour) {
    begin(entryOf(target), *target, {.colour = colour});
}

void SurfaceLedger::add(const TexturePtr& target, NotedDraw draw, bool covers) {
    Entry& entry = entryOf(target);
    if (covers) {
        begin(entry, *target, {});
    } else if (!entry.surface || entry.surface->blank) {
        // A blank surface is started afresh from the colour, which costs a clear instead of a copy
        // of its pixels.
        begin(entry, *target, {.colour = glm::vec4(0)});
    } else if (!entry.open) {
        begin(entry, *target, {.base = entry.surface});
    }
    entry.surface->recipe.draws.push_back(std::move(draw));
}

void SurfaceLedger::sweep() {
    const auto expired = [](const auto& item) { return item.second.texture.expired(); };
    std::erase_if(entries_, expired);
    for (auto next = entries_.begin(); next != entries_.end();) {
        const auto item = next++;
        if (item->second.frame != frame_) dormant_.insert(entries_.extract(item));
    }
    // The more there are, the more seldom, so that on average a frame looks at no more than this many.
    constexpr std::size_t dormantPerFrame = 128;
    // With 1000 dormant entries, 1000 / 128 + 1 = 8, so they are looked through in every eighth
    // frame, 125 a frame on average.
    if (frame_ % (dormant_.size() / dormantPerFrame + 1) == 0) std::erase_if(dormant_, expired);
}

void SurfaceLedger::endFrame(SurfaceMaker& maker) {
    sweep();
    // Sealing searches lastFrame_, so it must come before that list is refilled below.
    for (auto& [texture, entry] : entries_) seal(entry);

    // A recipe may wait for as long as each frame asks for it again. One that was asked for once and is still
    // referred to, such as a brush segment or an undo crop, is drawn now: waiting would pile up history behind it.
    for (const SurfacePtr& surface : lastFrame_) {
        if (surface->frame != frame_ && !surface->storage && !surface->blank) overdue_.push_back(surface);
    }
    // overdue_ holds weak pointers, so surfaces that were kept alive by this list alone go now and
    // are not drawn.
    lastFrame_.clear();
    for (const auto& [texture, entry] : entries_) {
        if (entry.surface && entry.surface->frame == frame_) lastFrame_.push_back(entry.surface);
    }
    ++frame_;

    for (const auto& waiting : overdue_) {
        if (const SurfacePtr surface = waiting.lock()) maker.realise(*surface);
    }
    overdue_.clear();
}

void SurfaceLedger::keepOnly(const TexturePtr& texture) {
    // The local pointer carries the surface past the clearing. With the other holders gone, use
    // counts can fall to 1, which lets the maker draw in place.
    SurfacePtr surface = current(texture);
    entries_.clear();
    dormant_.clear();
    lastFrame_.clear();
    overdue_.clear();
    share(texture, std::move(surface));
}

}  // namespace zelvo::gl
