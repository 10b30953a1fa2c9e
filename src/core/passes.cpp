/*
 * Assembles common chains of render passes in a scene. Each step gets a new target derived from
 * its source and hands it on as the source of the next, so the order of the calls is the order in
 * which the passes are added. Looks take another path: they are baked into a colour cube, which a
 * second pass applies to the picture.
 */
#include "core/passes.h"

#include "core/numbers.h"
#include "core/shaders.h"

namespace zelvo {
namespace {

constexpr int grainTileSide = 512;
/// A smooth field that is blurred by this many pixels can be enlarged without showing them.
constexpr double smoothFieldSigmaPixels = 3;

// The cube lies flat: 33 levels make a texture of 1089 by 33, with one texel for each of 35937
// colours.
TexturePtr makeCube() {
    return makeRenderTexture(Size{colourCubeLevels * colourCubeLevels, colourCubeLevels}, PixelFormat::RgbaReal);
}

TexturePtr addStep(SceneBuilder& scene, std::string name, const Shader& shader, ValueMap values,
                   const TexturePtr& source, PixelFormat format, SizeRule rule = {}) {
    TexturePtr target = makeRenderTexture(source, rule, format);
    scene.pass(std::move(name), shader, std::move(values), {.source = source, .target = target, .clear = true});
    return target;
}

}  // namespace

TexturePtr addReduction(SceneBuilder& scene, const std::string& name, const TexturePtr& source, int shortSide) {
    return addStep(scene, name, shaders::reduce, {}, source, source->format(), {.maxShortSide = shortSide});
}

// The X pass is added first, since its result is the argument of the Y pass. Both keep the format
// of the source, so a field of reals is not rounded to bytes between them.
TexturePtr addBlur(SceneBuilder& scene, const std::string& name, const TexturePtr& source, double sigma,
                   double leastSigmaPixels) {
    const auto along = [&](const char* suffix, glm::vec2 axis, const TexturePtr& from) {
        ValueMap values{{"axis", axis}, {"sigma", sigma}};
        if (leastSigmaPixels > 0) values.set("leastSigma", leastSigmaPixels);
        return addStep(scene, name + suffix, shaders::blurAxis, std::move(values), from, from->format());
    };
    return along("Y", {0, 1}, along("X", {1, 0}, source));
}

// At reduced size, after He and Sun, "Fast Guided Filter", 2015.
TexturePtr addEdgeAwareFit(SceneBuilder& scene, const std::string& name, const TexturePtr& source, double sigma,
                           double edgeContrast) {
    constexpr PixelFormat format = PixelFormat::RgbaReal;
    // Sigma is a fraction of the shorter side, so 0.02 asks for 150 pixels, where the blur is 3
    // pixels wide. A smaller source keeps its size.
    TexturePtr last = addReduction(scene, name + "Reduce", source, roundToInt(smoothFieldSigmaPixels / sigma));
    // A guided filter derives local variance from averaged moments, so they must be taken before
    // the first blur. They need reals because the reduced picture may hold bytes.
    last = addStep(scene, name + "Moments", shaders::lumaMoments, {}, last, format);
    last = addBlur(scene, name + "Mean", last, sigma);
    last = addStep(scene, name + "Fit", shaders::guidedFit, {{"edgeContrast", edgeContrast}}, last, format);
    return addBlur(scene, name + "Smooth", last, sigma);
}

TexturePtr addColourCube(SceneBuilder& scene, const std::string& name, const Shader& look, ValueMap values) {
    TexturePtr cube = makeCube();
    scene.pass(name, look, std::move(values), {.target = cube, .clear = true});
    return cube;
}

SceneEntity& addLook(SceneBuilder& scene, const std::string& name, const Shader& look, ValueMap values,
                     const PassOptions& options) {
    TexturePtr cube = makeCube();
    // Shares only the parent with the second pass, so hiding that parent hides both. Source and
    // target in the options belong to the pass that applies the cube.
    SceneEntity& bake =
        scene.pass(name, look, std::move(values), {.target = cube, .clear = true, .parent = options.parent});
    scene.pass(name + "Apply", shaders::applyCube, {{"cube", cube}}, options);
    return bake;
}

TexturePtr addGrainTile(SceneBuilder& scene, const std::string& name, SceneEntity* parent) {
    TexturePtr tile = makeRenderTexture(Size{grainTileSide, grainTileSide});
    // Lets coordinates beyond the edge start the tile again, so 512 pixels can cover a larger
    // picture.
    tile->wrap = Texture::Wrap::Repeat;
    scene.pass(name, shaders::grainTile, {}, {.target = tile, .clear = true, .parent = parent});
    return tile;
}

}  // namespace zelvo
