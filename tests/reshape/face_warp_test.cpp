/*
 * Checks the face and body reshaping packages by running them on a picture that encodes its own
 * coordinates, so the tests measure how far pixels moved and need no reference images. A test
 * builds a FlowProbe with the faces already given, sets controls through its rig, then calls
 * look(). The questions moveAt, stillWhere and unfolded read the picture stored by the last
 * look(), so a control set afterwards shows only after another look().
 */
#include "core/face/standard_face.h"
#include "player/declarations.h"
#include "reshape/flow_probe.h"

namespace zelvo::test {
namespace {

using namespace landmark;

// On the 256-pixel picture this is about 77 to 179 across and 90 to 192 down, well inside the
// border that must stay still. The probe's face and `points` both derive from it, so the expected
// places follow when it changes.
constexpr Box faceBox{0.3F, 0.35F, 0.4F, 0.4F};
const Landmarks106 points = fitStandardFace(faceBox);

FlowProbe onOneFace(std::string_view package) {
    return {package, {.faces = std::vector{Face{.box = faceBox}}}};
}

TEST(FaceWarp, ItemsMoveTheirFeatureTheWayTheySay) {
    struct Case {
        std::string package, tag;
        std::size_t landmark;
        glm::vec2 direction;
    };
    const std::vector<Case> cases{
        {"fd_v6_all", "fd_eye", leftEye.leftCorner(), {-1, 0}},
        {"fd_v6_all", "fd_eye_distance", rightEye.centre, {1, 0}},
        {"fd_v6_all", "fd_nose_wing", rightNostril, {-1, 0}},
        {"fd_v6_all", "fd_mouse_corner", mouthRight, {0, -1}},
        {"fd_v6_all", "fd_brow_tilt", leftBrowTop[1], {0, -1}},
        {"fd_v6_all", "fd_brow_tilt", rightBrowTop[3], {0, -1}},
        {"fd_left", "fd_face_thin_L", jaw[8], {1, 0}},
        {"fd_right", "fd_face_width_R", jaw[28], {-1, 0}},
        {"bigeye", "fd_eye", rightEye.rightCorner(), {1, 0}},
        {"face_ratio", "fd_proportion_lower_atrium", chin, {0, 1}},
        {"fd_v5_face_eye", "fd_face_thin", jaw[24], {-1, 0}},
        {"fd_v5_face_eye", "fd_vface", jaw[11], {1, 0}},
        {"fd_v5_brow_mouth", "fd_brow_position", leftBrowTop[2], {0, -1}},
        {"xiaolian", "face_adjust_SmallFace", chin, {0, -1}},
        {"face_shape_origin", "original_face", jaw[8], {1, 0}},
    };
    for (const auto& [package, tag, landmark, direction] : cases) {
        FlowProbe probe = onOneFace(package);
        probe.rig.set(tag, 1);
        // Projects the movement on the expected direction, with y pointing down: content that came
        // 3 pixels leftwards gives (-3, 0), and with {-1, 0} a result of 3. Movement across that
        // direction is ignored.
        EXPECT_GE(glm::dot(probe.look().moveAt(points[landmark]), direction), 1) << tag;
        EXPECT_TRUE(probe.stillWhere([](int x, int y) { return x < 20 || x > 236 || y < 12 || y > 244; })) << tag;
    }
}

TEST(FaceWarp, NothingFoldsWithEveryItemAtAnEndOrFarBeyond) {
    for (const char* package : {"fd_v6_all", "fd_v5_face_eye", "body"}) {
        for (const double value : {0.0, 1.0, 1e30}) {
            FlowProbe probe = onOneFace(package);
            for (const Control& control : declarationOf(package).controls) {
                if (control.neutral) probe.rig.set(control.tag, value);
            }
            EXPECT_TRUE(probe.look().unfolded()) << package << " at " << value;
        }
    }
}

TEST(FaceWarp, ThePicturesSidesAreStretchedAtMostTwofold) {
    // A face by the left edge, and the body below one in the middle, whose slimming pulls at both sides.
    const std::vector<std::pair<std::string, Box>> cases{{"fd_v6_all", {0.0F, 0.3F, 0.5F, 0.5F}},
                                                         {"body", {0.35F, 0.05F, 0.3F, 0.3F}}};
    constexpr int inside = 8;
    for (const auto& [package, box] : cases) {
        FlowProbe probe(package, {.faces = std::vector{Face{.box = box}}});
        for (const Control& control : declarationOf(package).controls) {
            if (control.neutral) probe.rig.set(control.tag, 1);
        }
        const Picture& result = probe.look().result();
        int leastSpan = inside;
        for (int y = 0; y < result.height; ++y) {
            // Red holds the source column, so an untouched strip spans 8 levels over 8 pixels, and
            // one stretched twofold spans 4.
            const Pixel left = pixelAt(result, inside, y) - pixelAt(result, 0, y);
            const Pixel right = pixelAt(result, result.width - 1, y) - pixelAt(result, result.width - 1 - inside, y);
            leastSpan = std::min({leastSpan, left.r, right.r});
        }
        EXPECT_GE(leastSpan, inside / 2) << package;
        // Without this, a package that moved nothing at the left side would pass the span check
        // with a full 8.
        EXPECT_FALSE(probe.stillWhere([](int x, int) { return x < inside; })) << package;
    }
}

TEST(FaceWarp, AOneSidedPanelLeavesTheOtherSideAlone) {
    FlowProbe probe = onOneFace("fd_left");
    for (const Control& control : declarationOf("fd_left").controls) {
        if (control.neutral) probe.rig.set(control.tag, 1);
    }
    // The face box is centred on column 128, so this half must match exactly; the next check shows
    // that the other half did move.
    EXPECT_TRUE(probe.look().stillWhere([](int x, int) { return x >= 128; }));
    EXPECT_FALSE(probe.stillWhere([](int x, int) { return x < 128; }));
}

TEST(FaceWarp, ASelectedFaceGetsItsOwnValueOnEitherHalfOfTheSlider) {
    const std::vector faces{Face{.box = {0.1F, 0.3F, 0.3F, 0.3F}, .id = 5},
                            Face{.box = {0.6F, 0.3F, 0.3F, 0.3F}, .id = 9}};
    for (const char* package : {"fd_v6_all", "fd_v5_face_eye"}) {
        FlowProbe probe(package, {.faces = faces});
        probe.rig.set("currentID", 9).set("fd_jaw", 1);
        EXPECT_TRUE(probe.look().stillWhere([](int x, int) { return x < 128; })) << package;
        // Selects the first face, now by index, and sends its jaw the opposite way. The second
        // face must keep the 1 it got before, so the two chins move in opposite directions.
        probe.rig.set("currentIndex", 0).set("fd_jaw", 0);
        EXPECT_GE(probe.look().moveAt({0.25, 0.6}).y, 1) << package;
        EXPECT_LE(probe.moveAt({0.75, 0.6}).y, -1) << package;
    }
}

TEST(FaceWarp, TheBodyHangsFromTheLargestFace) {
    const std::vector faces{Face{.box = {0.1F, 0.1F, 0.04F, 0.04F}}, Face{.box = {0.6F, 0.1F, 0.1F, 0.1F}}};
    FlowProbe probe("body", {.faces = faces});
    probe.rig.set("SLIM_WAIST_", 1);
    // The larger face is centred at 0.65, so 0.57 and 0.73 lie equally far to either side of the
    // body below it, and slimming pulls both inwards.
    EXPECT_GE(probe.look().moveAt({0.57, 0.49}).x, 2);
    EXPECT_LE(probe.moveAt({0.73, 0.49}).x, -2);
    // The small face lies at columns 26 to 36, so a body hung from it would disturb this area.
    EXPECT_TRUE(probe.stillWhere([](int x, int y) { return x < 100 || y < 70; }));
}

}  // namespace
}  // namespace zelvo::test
