/*
 * Carries out draws, copies and clears on textures with OpenGL ES, as late and as rarely as it
 * can. A draw looks up its values, skips or becomes a copy if its shader would have no effect, and
 * is otherwise noted in the ledger with its program, buffers, uniforms and samplers. Noted work is
 * realised when a picture is finished or read. Callers wrap their work in withContext(), since the
 * other public methods do not make the context current themselves.
 */
#include <algorithm>
#include <unordered_map>

#include "core/numbers.h"
#include "core/shaders.h"
#include "engine/gl/context.h"
#include "engine/gl/surface_ledger.h"
#include "engine/graphics.h"
#include "zelvo/error.h"

namespace zelvo {
namespace gl {
namespace {

/// The values of one draw, by name, from the most to the least particular.
class DrawValues {
public:
    // Keeps references only, so the draw and the globals must outlive it.
    DrawValues(const command::Draw& draw, const ValueMap& globals) : draw_(draw), globals_(globals) {}

    [[nodiscard]] const Value& get(std::string_view name) const {
        if (draw_.block) {
            // An absent value in the block does not hide the material's.
            if (const Value& value = draw_.block->get(name); value.present()) return value;
        }
        const Value& value = draw_.material->get(name);
        return value.present() ? value : globals_.get(name);
    }

    [[nodiscard]] TexturePtr texture(std::string_view name) const {
        // The draw's source wins over a texture of that name in the block or the material.
        return name == mainTexture && draw_.source ? draw_.source : get(name).valueOr<TexturePtr>();
    }

private:
    const command::Draw& draw_;
    const ValueMap& globals_;
};

/// Everything that holds OpenGL objects. The order of the members matters: surfaces borrow from the maker's pool.
struct Resources {
    // The weak pointer tells a live mesh from a new one that was allocated at the same address.
    struct MeshEntry {
        std::weak_ptr<Mesh> mesh;
        std::uint64_t revision = 0;
        std::shared_ptr<const MeshBuffers> buffers;
    };

    explicit Resources(bool reuse) : ledger(reuse) {}

    SurfaceMaker maker;
    // Keyed by address, so a shader must stay where it is for as long as this map lives.
    std::unordered_map<const Shader*, ShaderVariants> shaders;
    std::unordered_map<const Mesh*, MeshEntry> meshes;
    // Declared last and so destroyed first, while the pool that its surfaces borrow from still
    // exists.
    SurfaceLedger ledger;
};

class GlGraphics final : public Graphics {
public:
    explicit GlGraphics(bool skipUnchangedPasses) {
        // The resources are optional because they can only be made once the context is current.
        withContext([&] { resources_.emplace(skipUnchangedPasses); });
    }

    ~GlGraphics() override {
        // Not by way of withContext(), which may throw: an exception that leaves a destructor ends
        // the process.
        const Context::Scope scope(context_);
        resources_.reset();
    }

    void withContext(const std::function<void()>& work) override {
        const Context::Scope scope(context_);
        if (!scope.entered()) throw Error("the graphics context was lost: make a new player");
        work();
        // Asked once after all the work, so an error is reported without saying which call caused
        // it.
        const GLenum error = glGetError();
        if (error == GL_OUT_OF_MEMORY) throw Error("the graphics device ran out of memory: use a smaller picture");
        if (error != GL_NO_ERROR) throw Error("drawing failed with OpenGL error " + std::to_string(error));
    }

    void clear(const TexturePtr& target, glm::vec4 colour) override { resources_->ledger.clear(target, colour); }

    void copy(const TexturePtr& source, const TexturePtr& target) override {
        SurfacePtr surface = resources_->ledger.current(source);
        // With equal size and format nothing is drawn: both textures share one surface. Otherwise
        // the copy shader scales or converts.
        if (surface->size == target->size() && surface->format == target->format()) {
            resources_->ledger.share(target, std::move(surface));
        } else {
            draw({.material = copyMaterial_, .source = source}, target, {});
        }
    }

    void draw(const command::Draw& draw, const TexturePtr& target, const ValueMap& globals) override {
        const MeshPtr& mesh = draw.mesh ? draw.mesh : quad_;
        // A pass or submesh that does not exist draws nothing.
        if (draw.pass >= draw.material->passes.size() || draw.subMesh >= mesh->subMeshes().size()) return;
        const SubMesh range = mesh->subMeshes()[draw.subMesh];
        if (range.indexCount == 0 || target->size().empty()) return;

        const MaterialPass& pass = draw.material->passes[draw.pass];
        ShaderVariants& shader = resources_->shaders.try_emplace(pass.shader, *pass.shader).first->second;
        const ShaderText& text = shader.text();
        const DrawValues values(draw, globals);
        const bool isQuad = mesh->isFullScreenQuad();
        // A draw that covers replaces every pixel, so what the target held before does not matter.
        const bool covers =
            isQuad && text.fillsItsMesh() && pass.blend == Blend::Replace && draw.transform == glm::mat4(1);

        // Needed even for a shader without a neutral, because the program below is chosen by the
        // `settings_` that this fills.
        const bool anyOn = readSwitches(text, values);
        // The shader has no effect if all its strengths are off or one group of factors is all
        // zero. Without a neutral texture the target then stays as it is. With one, a covering
        // draw becomes a copy, and any other is drawn as usual.
        if (text.hasNeutral() && (!anyOn || anyFactorOff(text, values))) {
            if (text.neutralTexture().empty()) return;
            if (covers) return copy(textureOrBlank(values, text.neutralTexture()), target);
        }

        // Every full-screen quad uses the buffers of `quad_`, so equal passes are noted with equal
        // buffers. A pass reads its own pixel only if the quad is untransformed as well.
        NotedDraw noted{.program = &shader.program(settings_),
                        .mesh = buffersOf(isQuad ? quad_ : mesh),
                        .range = range,
                        .blend = pass.blend,
                        .ownPixel = isQuad && draw.transform == glm::mat4(1) && text.readsOwnPixel(settings_)};
        noteUniforms(noted, values, draw.transform, target->size());
        // Noted before the draw is added, so each sampler holds the surface that its texture has
        // now, even if that texture is the target.
        for (const std::string& name : noted.program->samplers()) {
            const TexturePtr texture = textureOrBlank(values, name);
            noted.samplers.push_back({resources_->ledger.current(texture), texture->filter, texture->wrap});
        }
        resources_->ledger.add(target, std::move(noted), covers);
    }

    bool holdSame(const TexturePtr& a, const TexturePtr& b) override {
        return resources_->ledger.current(a)->stamp == resources_->ledger.current(b)->stamp;
    }

    void endFrame() override {
        resources_->ledger.endFrame(resources_->maker);
        // Drops the buffers of meshes that are gone. A noted draw that still uses them holds its
        // own share.
        std::erase_if(resources_->meshes, [](const auto& item) { return item.second.mesh.expired(); });
        resources_->maker.pool().endFrame();
    }

    void finish(const TexturePtr& texture) override {
        resources_->maker.realise(*resources_->ledger.current(texture));
        // Waits until the device is done, not just until the commands are issued.
        glFinish();
    }

    // `bandRows` must be above 0. The copy turns any format into four bytes per pixel, and costs
    // no draw if the texture already has that format.
    void readBands(const TexturePtr& texture, int bandRows, const std::function<void(Picture band)>& take) override {
        const Size size = texture->size();
        if (size.empty()) return;
        const TexturePtr bytes = makeRenderTexture(size);
        copy(texture, bytes);
        // Taken in bands, a picture that is still to be drawn is drawn in about this many stripes, so that the first
        // bands are handed on while the rest is drawn. More would wake the device's threads too often.
        constexpr int stripes = 16;
        // Rounded up to whole bands, so that no band straddles two stripes. For 1080 rows in bands
        // of 16 that is 16 * (1335 / 256) = 80 rows, hence 14 stripes, the last with 40 rows.
        const int stripeRows = bandRows * ((size.height + stripes * bandRows - 1) / (stripes * bandRows));
        const auto read = [&](int firstRow, int stripeRowCount) {
            for (int first = firstRow; first < firstRow + stripeRowCount; first += bandRows) {
                // The last band may be shorter: 40 rows give bands of 16, 16 and 8.
                const int rows = std::min(bandRows, firstRow + stripeRowCount - first);
                Picture band{size.width, rows,
                             std::vector<std::uint8_t>(std::size_t(size.width) * std::size_t(rows) * 4)};
                // Rows of four-byte pixels fit the default pack alignment, so they arrive without
                // padding.
                glReadPixels(0, first, size.width, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.rgba.data());
                take(std::move(band));
            }
        };
        resources_->maker.realise(*resources_->ledger.current(bytes), stripeRows, read);
        resources_->ledger.share(bytes, nullptr);
    }

    void keepOnly(const TexturePtr& texture) override {
        resources_->maker.pool().keepNone();
        resources_->ledger.keepOnly(texture);
    }

    [[nodiscard]] Counts counts() const override {
        Counts counts{resources_->maker.pool().count() + resources_->meshes.size(), resources_->maker.drawCount()};
        for (const auto& [shader, variants] : resources_->shaders) counts.programs += variants.count();
        counts.objects += counts.programs;
        return counts;
    }

private:
    [[nodiscard]] TexturePtr textureOrBlank(const DrawValues& values, std::string_view name) const {
        TexturePtr texture = values.texture(name);
        // The ledger thus gets a texture for every sampler, and an unset one reads as transparent
        // black.
        return texture ? texture : blank_;
    }

    /// Fills `settings_`, and returns whether any strength is on.
    bool readSwitches(const ShaderText& text, const DrawValues& values) {
        bool anyOn = false;
        settings_.clear();
        for (const ShaderSwitch& entry : text.switches()) {
            if (entry.kind == ShaderSwitch::Kind::Constant) {
                // A missing constant counts as 0. With a range of 0 to 4, 5.9 is floored to 5 and
                // clamped to 4. Constants do not count as strengths.
                const int number = floorToInt(values.get(entry.name).number().value_or(0));
                settings_.push_back(std::clamp(number, entry.min, entry.max));
            } else {
                settings_.push_back(isOn(entry, values) ? 1 : 0);
                anyOn |= settings_.back() != 0;
            }
        }
        return anyOn;
    }

    bool anyFactorOff(const ShaderText& text, const DrawValues& values) {
        return std::ranges::any_of(text.factors(), [&](const std::vector<std::string>& group) {
            floats_.clear();
            for (const std::string& name : group) values.get(name).appendFloats(floats_);
            // Also true for a group whose values are all absent, as it yields no floats.
            return std::ranges::all_of(floats_, [](float real) { return real == 0; });
        });
    }

    bool isOn(const ShaderSwitch& strength, const DrawValues& values) {
        if (strength.type == "sampler2D") {
            // A texture is on as soon as its surface is not known to be blank.
            return !resources_->ledger.current(textureOrBlank(values, strength.name))->blank;
        }
        floats_.clear();
        values.get(strength.name).appendFloats(floats_);
        // One component is enough, and it may be negative. An absent value is off.
        return std::ranges::any_of(floats_, [](float real) { return real != 0; });
    }

    void noteUniforms(NotedDraw& noted, const DrawValues& values, const glm::mat4& transform, Size targetSize) {
        floats_.clear();
        for (const Uniform& uniform : noted.program->uniforms()) {
            const std::size_t end = floats_.size() + uniform.floatCount;
            // These two names are filled from the draw itself, whatever the values say.
            if (uniform.name == "transform") {
                Value(transform).appendFloats(floats_);
            } else if (uniform.name == "targetSize") {
                Value(targetSize.vec()).appendFloats(floats_);
            } else {
                values.get(uniform.name).appendFloats(floats_);
            }
            // Gives each uniform exactly its share, so the next one starts at the right place. A
            // vec2 (1, 2) for four floats becomes 1, 2, 0, 0, and surplus floats are cut.
            floats_.resize(end);
        }
        noted.uniforms = floats_;
    }

    std::shared_ptr<const MeshBuffers> buffersOf(const MeshPtr& mesh) {
        Resources::MeshEntry& entry = resources_->meshes[mesh.get()];
        // A fresh entry has an expired pointer, so first use, a changed mesh and a reused address
        // all build new buffers.
        if (entry.mesh.expired() || entry.revision != mesh->revision()) {
            entry = {mesh, mesh->revision(), std::make_shared<MeshBuffers>(*mesh)};
        }
        return entry.buffers;
    }

    // Declared first, so it exists before the resources are made and outlives them.
    Context context_;
    std::optional<Resources> resources_;
    MeshPtr quad_ = makeFullScreenQuad();
    MaterialPtr copyMaterial_ = makeMaterial(shaders::copy);
    TexturePtr blank_ = makeTexture();
    // Scratch space that saves allocations. The helpers above overwrite both lists, so nothing may
    // rely on them across such calls.
    std::vector<int> settings_;
    std::vector<float> floats_;
};

}  // namespace
}  // namespace gl

std::unique_ptr<Graphics> startGraphics(bool skipUnchangedPasses) {
    return std::make_unique<gl::GlGraphics>(skipUnchangedPasses);
}

}  // namespace zelvo
