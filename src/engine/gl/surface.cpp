/*
 * Turns the recipe of a surface into pixels. realise first works through the surfaces that the
 * recipe reads, then gets a storage to draw into, either taken over from a surface that nothing
 * else holds or borrowed from the pool, and runs the draws on it. Once the surface has its storage
 * the recipe is dropped, which may free the surfaces it was made from. These steps share OpenGL
 * state such as bindings, blending and the scissor, so their order matters.
 */
#include "engine/gl/surface.h"

#include <algorithm>
#include <string_view>

namespace zelvo::gl {
namespace {

void setBlend(Blend blend) {
    if (blend == Blend::Replace) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    glBlendEquation(blend == Blend::Max ? GL_MAX : GL_FUNC_ADD);
    switch (blend) {
        // The colour is mixed and the target keeps its alpha: a source of 0.4 with alpha 0.25 over
        // 0.8 gives 0.1 + 0.6 = 0.7.
        case Blend::Mix: return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        case Blend::Over: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::Multiply: return glBlendFuncSeparate(GL_ZERO, GL_SRC_COLOR, GL_ZERO, GL_ONE);
        default: return glBlendFunc(GL_ONE, GL_ONE);
    }
}

}  // namespace

SurfaceMaker::SurfaceMaker() {
    // run picks a sampler by the numeric values of filter and wrap, so both lists must keep the
    // order of those enumerations.
    constexpr std::array<GLint, 2> filters{GL_LINEAR, GL_NEAREST};
    constexpr std::array<GLint, 2> wraps{GL_CLAMP_TO_EDGE, GL_REPEAT};
    for (std::size_t filter = 0; filter < filters.size(); ++filter) {
        for (std::size_t wrap = 0; wrap < wraps.size(); ++wrap) {
            const GLuint sampler = samplers_[filter][wrap].name();
            glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, filters[filter]);
            glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filters[filter]);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wraps[wrap]);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wraps[wrap]);
        }
    }
    glDisable(GL_DITHER);
    GLint extensions = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &extensions);
    for (GLint index = 0; index < extensions && !framebufferFetch_; ++index) {
        framebufferFetch_ =
            std::string_view(reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, GLuint(index)))) ==
            "GL_EXT_shader_framebuffer_fetch";
    }
}

Storage& SurfaceMaker::realise(Surface& surface) {
    return realise(surface, surface.size.height, {});
}

// stripeRows must be above 0, or the loop over the stripes would not advance. A surface that
// already has storage hands over all its rows in one call.
Storage& SurfaceMaker::realise(Surface& surface, int stripeRows, const std::function<void(int, int)>& drawn) {
    const auto [width, height] = surface.size;
    if (surface.storage) {
        if (drawn) {
            surface.storage->bindAsFramebuffer(GL_READ_FRAMEBUFFER);
            drawn(0, height);
        }
        return *surface.storage;
    }

    // This comes before the target is bound, since realising another surface binds framebuffers
    // and sets the viewport for itself.
    for (const NotedDraw& draw : surface.recipe.draws) {
        for (const SampledSurface& sampled : draw.samplers) realise(*sampled.surface);
    }
    // A program that draws over its main texture does not sample it, so its storage may change hands first.
    const auto [source, drawingOver] = drawnOver(surface);
    TexturePool::Loan storage = source ? std::move(source->storage) : startingPoint(surface);
    const std::vector<NotedDraw>& draws = surface.recipe.draws;
    if (!draws.empty()) {
        storage->bindAsFramebuffer(GL_DRAW_FRAMEBUFFER);
        glViewport(0, 0, width, height);
    }
    const bool striped = drawn && stripeRows < height && !draws.empty();
    const int step = striped ? stripeRows : height;
    // The scissor limits clears and blits too, so it is turned on only after startingPoint has
    // filled the whole storage.
    if (striped) glEnable(GL_SCISSOR_TEST);
    // Each stripe is handed on once the next one is on its way, so that the device draws while the rows are taken.
    int waiting = 0;
    // With 1000 rows and a step of 400, the passes start at rows 0, 400 and 800, and the last
    // draws 200 rows. Rows 0 to 399 are handed on in the second pass, 400 to 799 in the third, and
    // 800 to 999 after the loop. Without stripes there is one pass, which hands on nothing.
    for (int first = 0; first < height; first += step) {
        if (striped) glScissor(0, first, width, std::min(step, height - first));
        for (const NotedDraw& draw : draws) run(draw, drawingOver ? *drawingOver : *draw.program);
        if (first == 0) continue;
        glFlush();
        storage->bindAsFramebuffer(GL_READ_FRAMEBUFFER);
        drawn(waiting, first - waiting);
        storage->bindAsFramebuffer(GL_DRAW_FRAMEBUFFER);
        waiting = first;
    }
    if (striped) glDisable(GL_SCISSOR_TEST);

    surface.storage = std::move(storage);
    surface.recipe = {};  // Lets go of the surfaces that it was made from.
    if (drawn) {
        glFlush();
        surface.storage->bindAsFramebuffer(GL_READ_FRAMEBUFFER);
        drawn(waiting, height - waiting);
    }
    return *surface.storage;
}

TexturePool::Loan SurfaceMaker::startingPoint(Surface& surface) {
    const Recipe& recipe = surface.recipe;
    // The base needs its storage before that can be taken over or copied. A missing base has a use
    // count of 0, so it does not take the early return.
    if (recipe.base) realise(*recipe.base);
    // If nothing else can see the earlier state any more, draw over it in place.
    if (recipe.base.use_count() == 1) return std::move(recipe.base->storage);

    // A borrowed storage may still hold old pixels. A recipe with no image, base or colour leaves
    // them there and relies on its first draw to cover them.
    TexturePool::Loan storage = pool_.borrow(surface.size, surface.format);
    if (recipe.image) {
        storage->upload(*recipe.image);
    } else if (recipe.base) {
        const auto [width, height] = surface.size;
        recipe.base->storage->bindAsFramebuffer(GL_READ_FRAMEBUFFER);
        storage->bindAsFramebuffer(GL_DRAW_FRAMEBUFFER);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    } else if (recipe.colour) {
        storage->bindAsFramebuffer(GL_DRAW_FRAMEBUFFER);
        glClearBufferfv(GL_COLOR, 0, &recipe.colour->x);
    }
    return storage;
}

SurfaceMaker::DrawingOver SurfaceMaker::drawnOver(const Surface& surface) const {
    const Recipe& recipe = surface.recipe;
    if (!framebufferFetch_ || recipe.image || recipe.base || recipe.colour || recipe.draws.size() != 1) return {};
    const NotedDraw& draw = recipe.draws.front();
    if (!draw.ownPixel || draw.blend != Blend::Replace) return {};
    const std::vector<std::string>& names = draw.program->samplers();
    const auto main = std::ranges::find(names, mainTexture);
    if (main == names.end()) return {};
    const SurfacePtr& source = draw.samplers[std::size_t(main - names.begin())].surface;
    // Only where nothing but this draw holds the picture that it reads, such as the input of a last frame, is that
    // picture not needed once drawn over.
    if (source->size != surface.size || source->format != surface.format || source.use_count() != 1) return {};
    const Program* program = draw.program->drawingOverMain();
    // Both are null or neither is, so realise falls back to startingPoint and to the draw's own
    // program together.
    return {program ? source.get() : nullptr, program};
}

void SurfaceMaker::run(const NotedDraw& draw, const Program& program) {
    program.use(draw.uniforms);
    const std::vector<std::string>& noted = draw.program->samplers();
    // If the draw noted `_MainTex` and `_Mask` and the program has just `_Mask`, unit 0 meets
    // another name at index 0 and moves on to index 1. The surface passed over has given its
    // storage away and must not be bound.
    for (std::size_t unit = 0, index = 0; unit < program.samplers().size(); ++unit, ++index) {
        // A program that draws over its main texture reads all the others, in their order.
        if (&program != draw.program && program.samplers()[unit] != noted[index]) ++index;
        const SampledSurface& sampled = draw.samplers[index];
        glActiveTexture(GL_TEXTURE0 + GLenum(unit));
        sampled.surface->storage->bindAsTexture();
        const auto& sampler = samplers_[std::size_t(sampled.filter)][std::size_t(sampled.wrap)];
        glBindSampler(GLuint(unit), sampler.name());
    }
    setBlend(draw.blend);
    draw.mesh->draw(draw.range);
    ++drawCount_;
}

}  // namespace zelvo::gl
