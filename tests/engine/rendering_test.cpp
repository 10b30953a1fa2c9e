/*
 * Renders small pictures and compares them without tolerance to ones worked out by hand, so a
 * wrong order or a lost draw shows up as a pixel difference. Tests build a package from a scene
 * recipe, run it in a Rig, then change materials, entities or the input and ask for the next
 * picture. Where the amount of work matters, the draw counter is read around that picture. The
 * shaders take amounts in steps of 1/255, so expected greys can be added up in whole numbers.
 */
#include "core/shaders.h"
#include "support/rig.h"
#include "zelvo/error.h"

namespace zelvo::test {
namespace {

// Even sides let a half end between pixels: 4 of the 8 columns, 3 of the 6 rows.
constexpr Size size{8, 6};
constexpr Pixel grey{100, 100, 100, 255};

constexpr Shader addShader{"add", R"(
#pragma neutral(_MainTex)
strength float amount;
void main() { fragColor = pixelOf(_MainTex) + vec4(vec3(amount / 255.0), 0.0); })"};

// Ignores the main texture, so without a blend mode it replaces what was there.
constexpr Shader fillShader{"fill", R"(
uniform vec4 colour;
void main() { fragColor = colour / 255.0; })"};

// Can be neutral in a second way: when both factors are zero their sum cancels any amount.
constexpr Shader scaledAddShader{"scaled add", R"(
#pragma neutral(_MainTex)
#pragma neutral without(scale, otherScale)
strength float amount;
uniform float scale, otherScale;
void main() { fragColor = pixelOf(_MainTex) + vec4(vec3(amount * (scale + otherScale) / 255.0), 0.0); })"};

constexpr Shader ownPixelAddShader{"own pixel add", R"(
#pragma own_pixel unless(shift)
strength float shift;
uniform sampler2D offset;
void main() {
    vec4 pixel = shiftOn ? texture(_MainTex, uv + vec2(shift, 0.0) / targetSize) : pixelOf(_MainTex);
    fragColor = pixel + vec4(texture(offset, uv).rgb, 0.0);
})"};

// The added pixel has alpha 0, so the result stays opaque. Negative amounts darken: greyPlus(-85)
// is a grey of 15.
Picture greyPlus(int amount) {
    return flatPicture(size, grey + Pixel(amount, amount, amount, 0));
}

MeshPtr leftHalf() {
    MeshPtr mesh = makeFullScreenQuad();
    // Pulls the right-hand vertices to x = 0, the middle of device space, which leaves columns 0
    // to 3 covered.
    for (Vertex& vertex : mesh->editVertices()) vertex.position.x = std::min(vertex.position.x, 0.0F);
    return mesh;
}

Package packageOf(SceneRecipe recipe) {
    return {.name = "test", .features = {sceneFeature("Test/", std::move(recipe))}};
}

Graphics::Counts countsOf(Rig& rig) {
    return sessionOf(rig.player).graphics().counts();
}

/// How many draws the next picture takes.
std::size_t drawsFor(Rig& rig, const Picture& expected) {
    // The counter is a running total and picture() does the drawing, so it has to be read on both
    // sides of that call.
    const std::size_t before = countsOf(rig).draws;
    EXPECT_TRUE(matches(rig.picture(), expected, 0));
    return countsOf(rig).draws - before;
}

TEST(Rendering, DeviceSpaceHasYUpAndThePictureKeepsItsTopRowFirst) {
    const Picture input = colourfulPicture(size);
    const Package package = packageOf([](SceneBuilder& scene) {
        scene.pass("copy", shaders::copy);
        SceneEntity& corner =
            scene.pass("corner", fillShader, {{"colour", glm::vec4(255)}}, {.source = scene.output()});
        // Half scale around (-0.5, 0.5) covers x from -1 to 0 and y from 0 to 1. With y up that is
        // the top left quarter, which in the picture is rows 0 to 2.
        corner.transform = {.position = {-0.5, 0.5, 0}, .scale = {0.5, 1.0 / 2, 1}};
    });
    const Picture expected =
        makePicture(size, [&](int x, int y) { return x < 4 && y < 3 ? Pixel(255) : pixelAt(input, x, y); });
    EXPECT_TRUE(matches(Rig(package, input).picture(), expected, 0));
}

TEST(Rendering, CamerasGoByOrderAndAHiddenParentHidesThem) {
    Rig rig(packageOf([](SceneBuilder& scene) {
                scene.pass("dark", fillShader, {{"colour", glm::vec4(10, 10, 10, 255)}},
                           {.parent = &scene.entity("group")});
                scene.pass("add", addShader, {{"amount", 5.0}}, {.source = scene.output()});
            }),
            greyPlus(0));
    // dark leaves 10 and add makes it 15, which is 100 - 85.
    EXPECT_TRUE(matches(rig.picture(), greyPlus(-85), 0));
    // Now dark comes after add and covers its result, so 10 remains.
    rig.component<Camera>("dark").order = 9;
    EXPECT_TRUE(matches(rig.picture(), greyPlus(-90), 0));
    // With dark gone, add finds the untouched input in the output and gives 105.
    rig.entity("group").visible = false;
    EXPECT_TRUE(matches(rig.picture(), greyPlus(5), 0));
    rig.feature().setStatusFlag(FeatureStatus::Enabled, false);
    EXPECT_EQ(drawsFor(rig, greyPlus(0)), 0);
}

TEST(Rendering, OnlyChangedPassesAreDrawnEvenWhenTheyShareATarget) {
    Rig rig(packageOf([](SceneBuilder& scene) {
                const TexturePtr ping = scene.renderTexture();
                const TexturePtr pong = scene.renderTexture();
                scene.pass("a", addShader, {{"amount", 1.0}}, {.target = ping});
                scene.pass("b", addShader, {{"amount", 2.0}}, {.source = ping, .target = pong});
                // ping is written twice in a picture: a fills it for b, then c writes over it for
                // d. Whether a result can be reused thus depends on which pass wrote the texture
                // last.
                scene.pass("c", addShader, {{"amount", 4.0}}, {.source = pong, .target = ping});
                // Nothing reads this target, so the first picture takes 4 draws and not 5.
                scene.pass("unread", addShader, {{"amount", 9.0}}, {.target = scene.renderTexture()});
                scene.pass("d", addShader, {{"amount", 8.0}}, {.source = ping});
            }),
            greyPlus(0));
    EXPECT_EQ(drawsFor(rig, greyPlus(15)), 4);
    EXPECT_EQ(drawsFor(rig, greyPlus(15)), 0);
    // c's result is still in ping, so d alone runs again: 1 + 2 + 4 + 16 = 23.
    rig.material("d").set("amount", 16.0);
    EXPECT_EQ(drawsFor(rig, greyPlus(23)), 1);
    // b now hands on a's picture as it is, but a must run again because c had written over ping.
    // With c and d that makes 3 draws, for 1 + 4 + 16 = 21.
    rig.material("b").set("amount", 0.0);
    EXPECT_EQ(drawsFor(rig, greyPlus(21)), 3) << "a neutral pass is no draw";
    // The new input reaches every pass of the chain, and b is still free: 10 + 21 = 31.
    rig.player.setInput(greyPlus(10));
    EXPECT_EQ(drawsFor(rig, greyPlus(31)), 3);
}

TEST(Rendering, APassIsNeutralWhileAllOfAFactorIsZero) {
    Rig rig(packageOf([](SceneBuilder& scene) {
                scene.pass("a", scaledAddShader, {{"amount", 3.0}, {"scale", 1.0}});
                scene.pass("b", addShader, {{"amount", 1.0}}, {.source = scene.output()});
            }),
            greyPlus(0));
    // 3 * (1 + 0) from a and 1 from b. With otherScale at 2 and scale at 0 it becomes 3 * 2 + 1 =
    // 7.
    EXPECT_EQ(drawsFor(rig, greyPlus(4)), 2);
    rig.material("a").set("scale", 0.0);
    EXPECT_EQ(drawsFor(rig, greyPlus(1)), 1) << "with its factor at zero the pass is a free copy";
    rig.material("a").set("otherScale", 2.0);
    EXPECT_EQ(drawsFor(rig, greyPlus(7)), 2) << "one value of the group is enough to draw";
}

TEST(Rendering, ARecordedBufferReadsItsObjectsWhenItRuns) {
    Rig rig(packageOf([](SceneBuilder&) {}), greyPlus(0));
    EffectScene& scene = rig.feature().scene();
    const auto block = makePropertyBlock();
    const MeshPtr mesh = leftHalf();
    const auto commands = std::make_shared<CommandBuffer>();
    commands->setTarget(scene.output());
    commands->setGlobalTexture(mainTexture, scene.input());
    commands->drawMesh(mesh, glm::mat4(1), makeMaterial(addShader, {{"amount", 1.0}}), 0, 0, block);

    // Set after the recording and still in force: the block's 20 takes the place of the material's
    // 1, so the covered half becomes 120.
    block->set("amount", 20.0);
    scene.submitCommands(commands);
    const Picture result = rig.picture();
    // Columns 3 and 4 lie on either side of the mesh's right edge.
    EXPECT_EQ(pixelAt(result, 3, 2).r, 120);
    EXPECT_EQ(pixelAt(result, 4, 2).r, 100);

    // The same buffer now finds an empty mesh and draws nothing.
    mesh->setIndexCount(0, 0);
    scene.submitCommands(commands);
    EXPECT_TRUE(matches(rig.picture(), greyPlus(0), 0));
}

TEST(Rendering, EachListenerDrawsWithTheValuesOfItsMoment) {
    Rig rig(packageOf([](SceneBuilder& scene) {
                scene.pass("double", addShader, {{"amount", 2.0}}, {.source = scene.output()});
            }),
            greyPlus(0));
    EffectScene& scene = rig.feature().scene();
    const MaterialPtr material = makeMaterial(addShader);
    const auto commands = std::make_shared<CommandBuffer>();
    commands->copy(scene.output(), scene.output(), material);
    for (const auto& [stage, amount] : {std::pair{CameraStage::BeforeRender, 10.0}, {CameraStage::AfterRender, 30.0}}) {
        // The amount is captured by value because the loop variable is gone when the listener
        // runs, while material and buffer are shared by both. Each submission must keep the amount
        // of its moment: 10 + 2 + 30 = 42, where the last amount for both would give 62.
        rig.component<Camera>("double").listenToCamera(stage, [&, amount = amount] {
            material->set("amount", amount);
            scene.submitCommands(commands);
        });
    }
    EXPECT_TRUE(matches(rig.picture(), greyPlus(42), 0));
}

TEST(Rendering, PaintAccumulatesInFlatMemoryAndACopyKeepsItsMoment) {
    Rig rig(packageOf([](SceneBuilder& scene) { scene.camera("show"); }), greyPlus(0));
    EffectScene& scene = rig.feature().scene();
    const TexturePtr canvas = makeRenderTexture(size);
    const TexturePtr snapshot = makeRenderTexture(size);
    const auto dab = std::make_shared<CommandBuffer>();
    dab->setTarget(canvas);
    // Adds 1 to each channel of the left half, so a pixel there counts the dabs. 200 of them still
    // fit into 8 bits.
    dab->drawMesh(leftHalf(), glm::mat4(1), makeMaterial(fillShader, {{"colour", glm::vec4(1)}}, Blend::Add));
    const auto keep = std::make_shared<CommandBuffer>();
    keep->copy(canvas, snapshot);

    // Nothing reads the canvas meanwhile, which must not make its draws pile up.
    for (int frame = 1; frame <= 200; ++frame) {
        scene.submitCommands(dab);
        // Follows this frame's dab, so the snapshot holds 50 of them, and the later ones must not
        // reach it.
        if (frame == 50) scene.submitCommands(keep);
        rig.frames();
    }
    EXPECT_GE(countsOf(rig).draws, 199);
    EXPECT_LE(countsOf(rig).objects, 5);

    for (const auto& [texture, paint] : {std::pair{canvas, 200}, {snapshot, 50}}) {
        rig.component<Camera>("show").inputTexture = texture;
        const Picture expected = makePicture(size, [paint = paint](int x, int) { return Pixel(x < 4 ? paint : 0); });
        EXPECT_TRUE(matches(rig.picture(), expected, 0));
    }
    // A resize drops the paint, so the canvas reads as zero in all channels, alpha included.
    canvas->resize({4, 4});
    rig.component<Camera>("show").inputTexture = canvas;
    EXPECT_TRUE(matches(rig.picture(), flatPicture(size, Pixel(0)), 0));
}

TEST(Rendering, AConstantIsClampedAndAGreyImageFillsAllColours) {
    static constexpr Shader shader{"constant", R"(
constant(1, 3) int times;
uniform sampler2D mask;
void main() { fragColor = vec4(texture(mask, uv).rgb * float(times), 1.0); })"};
    auto image = std::make_shared<AlgorithmImage>(Size{3, 3}, PixelFormat::Grey8);
    // One byte per pixel, which the shader must see in red, green and blue alike.
    std::ranges::fill(image->bytes(), 30);
    Rig rig(packageOf([&](SceneBuilder& scene) {
                // 1e30 is beyond any int, so it has to be held to the upper bound: 3 * 30 = 90,
                // which is 100 - 10.
                scene.pass("pass", shader, {{"times", 1e30}, {"mask", makeTexture(image)}});
            }),
            greyPlus(0));
    EXPECT_TRUE(matches(rig.picture(), greyPlus(-10), 0));
}

TEST(Rendering, ALastFrameDrawsPassesThatReadTheirOwnPixelOverWhatTheyRead) {
    const Picture input = colourfulPicture(size);
    Picture plusEight = input;
    for (std::size_t at = 0; at < plusEight.rgba.size(); ++at) {
        // Every fourth byte is alpha and stays. Colours stop at 255, as they do in an 8-bit
        // target.
        if (at % 4 != 3) plusEight.rgba[at] = std::uint8_t(std::min(plusEight.rgba[at] + 8, 255));
    }
    // Without a shift the offsets add up to 3 + 2 + 2 + 1 = 8. With a shift of 1, pass b reads a
    // neighbouring pixel, so the picture must differ from plusEight, and the last frame must still
    // agree with the ordinary one.
    for (const double shift : {0.0, 1.0}) {
        // Half-float pictures on the way, and an offset read from a smaller one beside the main texture.
        const Package package = packageOf([&](SceneBuilder& scene) {
            // Runs while the arguments of the reading pass are evaluated, so the fill pass enters
            // the scene before its reader.
            const auto offset = [&](int amount) {
                const TexturePtr small = scene.renderTexture({.scale = 0.5});
                scene.pass("offset " + std::to_string(amount), fillShader,
                           {{"colour", glm::vec4(glm::vec3(float(amount)), 0)}}, {.target = small});
                return small;
            };
            const TexturePtr half = scene.renderTexture({}, PixelFormat::RgbaReal);
            const TexturePtr other = scene.renderTexture({}, PixelFormat::RgbaReal);
            const TexturePtr eight = scene.renderTexture();
            scene.pass("a", ownPixelAddShader, {{"offset", offset(3)}}, {.target = half});
            scene.pass("b", ownPixelAddShader, {{"offset", offset(2)}, {"shift", shift}},
                       {.source = half, .target = other});
            scene.pass("c", ownPixelAddShader, {{"offset", offset(2)}}, {.source = other, .target = eight});
            scene.pass("d", ownPixelAddShader, {{"offset", offset(1)}}, {.source = eight});
        });
        Rig shown(package, input);
        const Picture last = shown.picture();
        EXPECT_EQ(matches(last, plusEight, 0), shift == 0) << shift;
        // Not drawn before it is taken, so that the last frame draws each pass over what it reads.
        Rig kept(package, input);
        kept.player.settle();
        EXPECT_TRUE(matches(kept.player.finalResult(), last, 0)) << shift;
    }
}

TEST(Rendering, ALastFrameTakenInBandsIsDrawnAStripeAtATimeToTheSamePicture) {
    // Large enough to come in several bands, with draws on top of one another that blend.
    const Picture input = colourfulPicture({300, 500});
    const Package package = packageOf([](SceneBuilder& scene) {
        scene.pass("add", addShader, {{"amount", 5.0}});
        scene.pass("half", fillShader, {{"colour", glm::vec4(3, 3, 3, 0)}},
                   {.source = scene.output(), .blend = Blend::Add, .mesh = leftHalf()});
        // Mixes with what add and half left below it, so the order of draws has to hold within
        // every stripe.
        SceneEntity& corner = scene.pass("corner", fillShader, {{"colour", glm::vec4(200, 40, 90, 128)}},
                                         {.source = scene.output(), .blend = Blend::Mix});
        corner.transform = {.position = {0.3F, -0.2F, 0}, .scale = {0.5F, 0.4F, 1}};
    });
    Rig shown(package, input);
    const Picture last = shown.picture();
    Rig kept(package, input);
    kept.player.settle();
    // Starts without rows and grows by each band. The result is right only if bands arrive from
    // the top down, with no gap or overlap.
    Picture joined{input.width, 0, {}};
    int bands = 0;
    kept.player.finalResult([&](const PictureBand& band) {
        ++bands;
        joined.height += band.rows.height;
        joined.rgba.insert(joined.rgba.end(), band.rows.rgba.begin(), band.rows.rgba.end());
    });
    // Keeps the test meaningful: a single band would say nothing about stripes.
    EXPECT_GT(bands, 2);
    EXPECT_TRUE(matches(joined, last, 0));
}

TEST(Rendering, AShaderThatSaysItReadsItsOwnPixelMustBeAbleTo) {
    // The exception names spread, but the shader declares no strength of that name.
    static constexpr Shader noStrength{"unknown.glsl", "#pragma own_pixel unless(spread)\nvoid main() {}"};
    // With a vertex stage of its own the shader decides where its pixels land, so the promise to
    // read only the own pixel cannot be relied on.
    static constexpr Shader ownVertex{"vertex.glsl", R"(#pragma own_pixel
#pragma vertex
void main() { place(vec4(position, 1.0)); }
#pragma fragment
void main() { fragColor = vec4(1.0); })"};
    for (const Shader* shader : {&noStrength, &ownVertex}) {
        Rig rig(packageOf([&](SceneBuilder& scene) { scene.pass("pass", *shader); }), greyPlus(0));
        // Building the rig stands outside the expectation: the refusal must come with the first
        // frame and carry the shader's name.
        EXPECT_THAT([&] { rig.frames(); }, testing::ThrowsMessage<Error>(testing::HasSubstr(shader->name)));
    }
}

TEST(Rendering, ABrokenShaderIsAnErrorThatNamesIt) {
    static constexpr Shader broken{"broken.glsl", "void main() { nonsense; }"};
    Rig rig(packageOf([](SceneBuilder& scene) { scene.pass("pass", broken); }), greyPlus(0));
    EXPECT_THAT([&] { rig.frames(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("broken.glsl")));
}

}  // namespace
}  // namespace zelvo::test
