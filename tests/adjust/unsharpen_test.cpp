/*
 * Checks the sharpening effect from its data up to its picture. The two mesh texts are parsed and
 * measured first; then the sizes and strengths sent to the passes are read, and the mesh built for
 * a pet is compared with the landmarks it was given. At the end a picture of soft bars shows how
 * strongly skin, plain picture and a pet's face are sharpened. The pets used here are made from
 * the same mesh texts by petOf, so a change to those texts moves these tests too.
 */
#include <set>

#include "adjust/pet_meshes.h"
#include "support/rig.h"

namespace zelvo::test {
namespace {

constexpr std::string_view package = "unsharpen";

TEST(PetMeshes, HaveTheirCountsRangesAndFirstLines) {
    struct Case {
        std::string_view text;
        std::size_t vertices;
        std::size_t indices;
        glm::vec2 least;
        glm::vec2 most;
        std::string_view firstLine;
        std::string_view firstTriangle;
    };
    const std::vector<Case> cases{
        {catMeshText(),
         82,
         438,
         {-0.0145, 0.31},
         {0.8645, 0.7533},
         "0.083288535475731 0.586141705513\n",
         "37 36 35\n35 36 29\n"},
        {dogMeshText(),
         90,
         480,
         {0.1159, 0.5495},
         {0.9645, 0.9176},
         "0.28060778975487 0.83103567361832\n",
         "68 20 69\n"},
    };
    for (const Case& mesh : cases) {
        const PetMesh parsed = parseMeshData(mesh.text);
        ASSERT_EQ(parsed.vertices.size(), mesh.vertices);
        EXPECT_EQ(parsed.indices.size(), mesh.indices);
        // A set holds each index once, so its size equals the number of vertices when none is left
        // out.
        EXPECT_EQ(std::set(parsed.indices.begin(), parsed.indices.end()).size(), mesh.vertices)
            << "every vertex is used";
        // The starting values lie far outside any vertex, so the first one replaces both.
        glm::vec2 least{1e9};
        glm::vec2 most{-1e9};
        for (const glm::vec2 vertex : parsed.vertices) {
            least = glm::min(least, vertex);
            most = glm::max(most, vertex);
        }
        EXPECT_NEAR(least.x, mesh.least.x, 5e-5);
        EXPECT_NEAR(least.y, mesh.least.y, 5e-5);
        EXPECT_NEAR(most.x, mesh.most.x, 5e-5);
        EXPECT_NEAR(most.y, mesh.most.y, 5e-5);
        EXPECT_TRUE(mesh.text.starts_with(mesh.firstLine));
        // The line break in front ties the match to the start of a line; without it, "68 20 69"
        // could also match the tail of a longer number.
        EXPECT_NE(mesh.text.find(std::string("\n") + std::string(mesh.firstTriangle)), std::string_view::npos);
    }
}

TEST(PetMeshes, ParseAnyLineBreaksAndDropTrianglesOutsideTheVertices) {
    // The input mixes three kinds of line break, an empty line and a double space. The triangle 0
    // 1 3 names a fourth vertex where there are three, so it is dropped, and 2.5 1 0 adds no
    // triangle either.
    const PetMesh mesh = parseMeshData("0.5 0.25\r\n\r\n0  1\n1 0.5 0.75 0.1\n1 0.5 7\n0 1 2\r0 1 3\n2.5 1 0\n");
    EXPECT_THAT(mesh.vertices, testing::ElementsAre(glm::vec2(0.5, 0.25), glm::vec2(0, 1), glm::vec2(1, 0.5)));
    EXPECT_THAT(mesh.indices, testing::ElementsAre(0, 1, 2));
}

TEST(Unsharpen, SizesTheSkinMapBlurToTheOutput) {
    Rig tall(package, Size{1080, 1920});
    tall.frames();
    EXPECT_NEAR(tall.real("EntityBlurX", "u_stepX"), 0.002, 1e-12);
    // The vertical step is the horizontal one times width over height, 0.002 * 1080 / 1920, so the
    // blur is equally wide both ways in pixels. Each sigma is 1.2 steps.
    EXPECT_NEAR(tall.real("EntityBlurY", "u_stepY"), 0.001125, 1e-12);
    EXPECT_NEAR(tall.real("EntityBlurX", "u_sigmaX"), 0.0024, 1e-12);
    EXPECT_NEAR(tall.real("EntityBlurY", "u_sigmaY"), 0.00135, 1e-12);
    EXPECT_NEAR(tall.real("EntityBlurY", "u_sampleY"), 3, 1e-12);
    Rig square(package, Size{500, 500});
    square.frames();
    EXPECT_NEAR(square.real("EntityBlurX", "u_stepX"), 0.002, 1e-12);
    EXPECT_NEAR(square.real("EntityBlurY", "u_stepY"), 0.002, 1e-12);
}

TEST(Unsharpen, MapsItsSliderOntoTheFilterAndTheDehaze) {
    Rig rig(package);
    rig.frames();
    EXPECT_EQ(rig.real("EntityDehaze", "intensity"), 0);
    rig.set("unsharpen", 0.5);
    EXPECT_EQ(rig.real("SkinSegFilter", "intensity"), 0.5);
    // The dehaze gets a tenth of the slider, the filter all of it.
    EXPECT_DOUBLE_EQ(rig.real("EntityDehaze", "intensity"), 0.05);
    rig.set("Internal_Filter", 0.9);
    // The general slider must not override this effect's own.
    EXPECT_EQ(rig.real("SkinSegFilter", "intensity"), 0.5);
}

/// A pet whose landmarks are the template's own points, laid into the picture.
Pet petOf(int type, std::string_view mesh, std::size_t landmarks, glm::vec2 offset = {0.05F, -0.1F}) {
    Pet pet{.box = {0.1, 0.1, 0.5, 0.5}, .type = type};
    for (const glm::vec2 vertex : parseMeshData(mesh).vertices) {
        // Landmarks are squeezed to half the width and shifted, so they differ from the template's
        // points and a test can tell the two apart.
        if (pet.points.size() < landmarks) pet.points.push_back({offset.x + 0.5F * vertex.x, offset.y + vertex.y});
    }
    return pet;
}

TEST(Unsharpen, MeshesTheFirstPetThatHasALandmarkForEveryVertex) {
    struct Case {
        std::vector<Pet> pets;
        bool drawn;
        std::size_t vertices;
        std::size_t indices;
    };
    // In order: no pet; two pets, of which the first is meshed; a dog alone; a type with no
    // template, which stays enabled but with an empty mesh; and a cat one landmark short of its 82
    // vertices, which isn't drawn.
    const std::vector<Case> cases{
        {{}, false, 0, 0},
        {{petOf(1, catMeshText(), 82), petOf(2, dogMeshText(), 90)}, true, 82, 438},
        {{petOf(2, dogMeshText(), 95)}, true, 90, 480},
        {{petOf(3, dogMeshText(), 90)}, true, 0, 0},
        {{petOf(1, catMeshText(), 81)}, false, 0, 0},
    };
    for (const Case& given : cases) {
        Rig rig(package);
        rig.player.setAnalysis({.faces = std::vector<Face>{}, .pets = given.pets});
        rig.frames();
        const auto& pet = rig.component<MeshRenderer>("pet");
        const std::size_t count = given.pets.size();
        EXPECT_EQ(pet.enabled, given.drawn) << count;
        EXPECT_EQ(pet.mesh->vertices().size(), given.vertices) << count;
        EXPECT_EQ(pet.mesh->indices().size(), given.indices) << count;
        if (!given.pets.empty()) {
            // The type is sent even for the pet that has too few landmarks to be drawn.
            EXPECT_EQ(rig.real("pet", "u_face_pet_type"), given.pets.front().type);
        }
    }
    Rig rig(package);
    rig.player.setAnalysis({.faces = std::vector<Face>{}, .pets = {petOf(1, catMeshText(), 82)}});
    rig.frames();
    const Vertex& first = rig.component<MeshRenderer>("pet").mesh->vertices().front();
    // Positions come from the landmarks and texture coordinates from the template. The first
    // landmark's y is 0.4861, while the template's is 0.5861, so a mix-up would show.
    EXPECT_NEAR(first.position.x, 0.05 + 0.5 * 0.083288535475731, 1e-6);
    EXPECT_NEAR(first.texCoord.y, 0.586141705513, 1e-6);
}

/// Soft vertical bars.
Picture softBars(Size size) {
    return makePicture(size,
                       [](int x, int) { return Pixel(glm::ivec3(128 + std::lround(40 * std::sin(x * 0.5))), 255); });
}

int barContrast(const Picture& picture, int x0, int y) {
    int least = 255;
    int most = 0;
    // The bars repeat every 2 * pi / 0.5 = 12.6 columns, so 13 columns take in a whole bar, light
    // and dark, wherever x0 lies.
    for (int x = x0; x < x0 + 13; ++x) {
        least = std::min(least, pixelAt(picture, x, y).g);
        most = std::max(most, pixelAt(picture, x, y).g);
    }
    return most - least;
}

TEST(Unsharpen, MakesASoftPictureCrisperAndGoesGentlyOnSkinButNotOnPets) {
    const Size size{200, 160};
    const Picture input = softBars(size);
    Analysis skinOnTheLeft{.faces = std::vector<Face>{}};
    // One mask pixel covers 10 by 10 of the picture, so skin fills columns 0 to 99: the bars
    // measured from 40 lie on it and those from 150 don't.
    skinOnTheLeft.skinMask = makePicture({20, 16}, [](int x, int) { return Pixel(x < 10 ? 255 : 0, 0, 0, 255); });
    Rig rig(package, input);
    rig.player.setAnalysis(skinOnTheLeft);
    const Picture result = rig.set("unsharpen", 1).picture();
    const int before = barContrast(input, 40, 80);
    const int onSkin = barContrast(result, 40, 80) - before;
    const int elsewhere = barContrast(result, 150, 80) - before;
    EXPECT_GT(elsewhere, 10);
    EXPECT_GT(onSkin, 0);
    EXPECT_LT(onSkin, elsewhere / 2);

    // A cat's face on the skin is sharpened like anything else.
    skinOnTheLeft.pets = {petOf(1, catMeshText(), 82, {-0.1F, -0.1F})};
    Rig withCat(package, input);
    withCat.player.setAnalysis(skinOnTheLeft);
    // With its offset the cat's mesh reaches from the left edge to about column 66 and covers row
    // 70, so the columns from 40 to 52 lie on both the cat and the skin.
    const int onCat = barContrast(withCat.set("unsharpen", 1).picture(), 40, 70) - barContrast(input, 40, 70);
    // The gain must lie nearer to that of the plain picture than to that of the skin, so past the
    // midpoint between the two.
    EXPECT_GT(onCat, onSkin + (elsewhere - onSkin) / 2);
}

}  // namespace
}  // namespace zelvo::test
