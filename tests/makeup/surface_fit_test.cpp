/*
 * Checks the overlay that lays a user's image into a rectangle of the picture and bends it to the
 * faces there. The tests read the bounds and matrices handed to the materials, and also the pixels
 * drawn from them. The mask record is the reference for a face slot's matrix in one test, and the
 * last test holds that record itself against the grey values of its mask.
 */
#include "core/face/face_masks.h"
#include "support/rig.h"
#include "trials/subject.h"

namespace zelvo::test {
namespace {

constexpr std::string_view package = "layer_overlay_surface_fit_effect_res";

// The image and the strength go under the same name, the image first. The rig is returned so that
// calls can be chained.
Rig& giveImage(Rig& rig, Picture image) {
    rig.player.send(events::UserTexture{"input_material_image", std::move(image)});
    return rig.set("input_material_image", 1);
}

TEST(SurfaceFit, TheRectangleGrowsWithTheDistortionOnceItsLastBoundArrives) {
    Rig rig(package);
    rig.player.setAnalysis({.faces = std::vector<Face>()});
    rig.set("distortion_intensity", 0.5).set("minX", 0.2).set("minY", 0.3).set("maxX", 0.8).frames();
    // Three of the four bounds have arrived, and the material still holds zero.
    EXPECT_EQ(rig.material("control").get("u_MinXY"), Value(glm::vec2(0)));
    rig.set("maxY", 0.9).frames();
    // At a distortion of 0.5 the rectangle grows by 0.012 on each side: 0.2 becomes 0.188 and 0.8
    // becomes 0.812.
    EXPECT_EQ(rig.material("control").get("u_MinXY"), Value(glm::vec2(0.188, 0.288)));
    EXPECT_EQ(rig.material("control").get("u_MaxXY"), Value(glm::vec2(0.812, 0.912)));
}

TEST(SurfaceFit, TheImageIsBlendedInsideItsRectangleOnly) {
    Rig rig(package, flatPicture({40, 20}, {200, 100, 50, 255}));
    // Mode 2 multiplies: 200 * 51 / 255 is 40, 100 * 255 / 255 is 100 and 50 * 102 / 255 is 20.
    // Since the image has one colour, stretching its 7 by 5 pixels adds no error.
    giveImage(rig, flatPicture({7, 5}, {51, 255, 102, 255})).set("input_material_blend_mode", 2);
    rig.set("minX", 0.25).set("minY", 0).set("maxX", 0.5).set("maxY", 0.5);
    const Picture expected = makePicture({40, 20}, [](int x, int y) {
        return x >= 10 && x < 20 && y < 10 ? Pixel(40, 100, 20, 255) : Pixel(200, 100, 50, 255);
    });
    EXPECT_TRUE(matches(rig.picture(), expected));
}

TEST(SurfaceFit, OnlyFacesBendTheImageAndTheyAreFittedAgainOnlyOnRequest) {
    Rig rig(package, portrait().picture);
    rig.player.setAnalysis(portrait().analysis);
    // The image needs many colours, as bending a flat one would change no pixel.
    const Picture flat = giveImage(rig, resized(colourfulPicture({16, 16}), {128, 128})).picture();
    const Picture bent = rig.set("distortion_intensity", 1).picture();
    EXPECT_GT(compare(bent, flat).worst, 30);
    // Left of column 50 and below row 220 the bent image must still agree with the flat one.
    EXPECT_TRUE(matches(bent, flat, 1, [](int x, int y) { return x < 50 || y > 220; }));

    rig.player.setAnalysis({.faces = std::vector<Face>()});
    // The faces are gone from the analysis, but the slot keeps its old fit until the control
    // reaches 1; 0.99 is not enough.
    EXPECT_TRUE(rig.set("update_alg_cache", 0.99).frames().entity("face1").visible);
    EXPECT_FALSE(rig.set("update_alg_cache", 1).frames().entity("face1").visible);
}

TEST(SurfaceFit, EachSlotTakesItsFaceMaskWithTheWarpFromPictureToMaskUnits) {
    Rig rig(package, portrait().picture);
    rig.player.setAnalysis(portrait().analysis);
    rig.frames();
    FaceBaseRecord face;
    // The array does not grow, so the portrait must not have more points than it holds.
    std::ranges::transform(portrait().analysis.faces->front().points, face.points106.begin(),
                           [](Point p) { return glm::vec2(p.x, p.y); });
    const Size picture{portrait().picture.width, portrait().picture.height};
    // Without a mask, value() throws and ends the test here.
    const FaceMaskRecord mask = faceMaskRecord(face, picture).value();

    const Material& slot = rig.material("face1");
    EXPECT_EQ(slot.get("uFaceSegDetected"), Value(1.0));
    const auto warp = slot.get("uFaceSegMVP").valueOr<glm::mat4>();
    // Two rows of three numbers lead from picture pixels to mask pixels. The slot's matrix must
    // give the same places divided by maskSize, as shares of the mask.
    const auto& p = mask.warpMatrix;
    // Three points that are not in line settle such a mapping completely; the nose tip has to lie
    // off the diagonal between the other two.
    for (const glm::vec2 point :
         {glm::vec2(0), glm::vec2(picture.vec()), face.points106[landmark::noseTip] * picture.vec()}) {
        const glm::vec4 inMask = warp * glm::vec4(point, 0.5, 1);
        EXPECT_NEAR(inMask.x, (p[0] * point.x + p[1] * point.y + p[2]) / mask.maskSize, 1e-5);
        EXPECT_NEAR(inMask.y, (p[3] * point.x + p[4] * point.y + p[5]) / mask.maskSize, 1e-5);
        // Depth and w must come through unchanged.
        EXPECT_EQ(glm::vec2(inMask.z, inMask.w), glm::vec2(0.5, 1));
    }
}

TEST(FaceMask, ItsWarpPutsTheFaceOnTheWhiteAndWhatIsBesideItOnTheBlack) {
    FaceBaseRecord face;
    std::ranges::transform(portrait().analysis.faces->front().points, face.points106.begin(),
                           [](Point p) { return glm::vec2(p.x, p.y); });
    const Size picture{512, 600};
    const FaceMaskRecord mask = faceMaskRecord(face, picture).value();
    // Goes from a share of the picture to its pixel, then to the mask's pixel, and reads one byte
    // there, row by row. The point must land inside the mask, as the index is not checked.
    const auto greyAt = [&](glm::vec2 point) {
        const auto& p = mask.warpMatrix;
        point *= picture.vec();
        const glm::uvec2 pixel(p[0] * point.x + p[1] * point.y + p[2], p[3] * point.x + p[4] * point.y + p[5]);
        return mask.maskImage->bytes()[pixel.y * std::size_t(mask.maskSize) + pixel.x];
    };
    const auto& points = face.points106;
    EXPECT_EQ(greyAt(points[landmark::noseTip]), 255);
    EXPECT_EQ(greyAt(points[landmark::leftBrowTop[3]]), 255);
    // The temple's x with the chin's y gives the corner beside the jaw, which is outside the face.
    EXPECT_EQ(greyAt({points[landmark::leftTemple].x, points[landmark::chin].y}), 0);
}

}  // namespace
}  // namespace zelvo::test
