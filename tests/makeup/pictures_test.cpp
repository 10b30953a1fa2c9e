/*
 * Draws makeup packages over known subjects and compares the result with the untouched picture,
 * asking both that a layer shows where it belongs and that the pixels elsewhere stay. Every
 * picture but those of the last test comes from madeUp, which sets up a new Rig with the subject's
 * analysis and then its controls. TiltedFace places its landmarks and the tested spots with the
 * same chord between the eyes, so both stay in step when the tilt or the picture size changes.
 */
#include "core/face/face_contours.h"
#include "core/face/standard_face.h"
#include "player/declarations.h"
#include "support/rig.h"
#include "trials/trial_run.h"

namespace zelvo::test {
namespace {

const Pixel skin{200, 150, 125, 255};

// The steps in `before` run ahead of the strength, so a colour or face index chosen there is
// already in force when `tag` becomes 1.
Picture madeUp(std::string_view package, const std::string& tag, const Subject& subject,
               const std::string& before = "") {
    Rig rig(package, subject.picture);
    rig.player.setAnalysis(subject.analysis);
    return rig.play(before).set(tag, 1).picture();
}

/// The standard face on plain skin, tilted, in a picture that is not square.
struct TiltedFace {
    static constexpr Size size{420, 340};
    // The second eye lies 82 pixels right of the first and 38 below it, a tilt of about 25
    // degrees, so a layer that ignored the tilt would miss its feature.
    const Chord eyes{{180, 100}, {262, 138}};
    Subject subject{flatPicture(size, skin)};

    /// The lower lip drops by `gape` face units.
    explicit TiltedFace(float gape = 0) {
        Face face;
        for (glm::vec2 point : standardLandmarks()) {
            // Everything below 1.09 moves, the chin as well as the lip, which opens a gap from
            // 1.09 to 1.09 + gape.
            if (point.y > 1.09F) point.y += gape;
            // Landmarks are shares of the picture, so x is divided by 420 and y by 340.
            const glm::vec2 place = pixelOf(point) / size.vec();
            face.points.push_back({place.x, place.y});
        }
        subject.analysis.faces = {face};
    }

    // Face units count x from the midline, but the chord counts it from the first eye, so (0, 0)
    // is handed on as (0.5, 0).
    [[nodiscard]] glm::vec2 pixelOf(glm::vec2 onFace) const { return eyes.toPicture(onFace + glm::vec2(0.5, 0)); }
    /// Both halves of a rectangle in face units.
    [[nodiscard]] Area area(glm::vec2 min, glm::vec2 max) const {
        // The bounds are copied but the face is held by pointer, so the area must not outlive this
        // object.
        return [=, this](int x, int y) {
            // Half a pixel is added to test the pixel's centre, not its corner.
            glm::vec2 onFace = eyes.toLocal(glm::vec2(x, y) + 0.5F);
            // Folding at the midline lets one rectangle serve both halves: local x of 0.2 and of
            // 0.8 both become 0.3.
            onFace.x = std::abs(onFace.x - 0.5F);
            // A point that clamping leaves alone lies inside, borders included.
            return onFace == glm::clamp(onFace, min, max);
        };
    }
};

TEST(MakeupPictures, EachLayerShowsOnItsOwnFeatureOnly) {
    struct Case {
        const char* package;
        const char* tag;
        glm::vec2 min, max;
    };
    // The tag is not always the package's name: ZVMakeupEyeLight, for one, is set through
    // ZVMakeupEyelight.
    const Case cases[]{
        {"ZVMakeupLips", "ZVMakeupLips", {0, 0.92}, {0.45, 1.3}},
        {"ZVMakeupEyeBrow", "ZVMakeupEyeBrow", {0.1, -0.42}, {0.92, -0.18}},
        {"ZVMakeupEyeLine", "ZVMakeupEyeLine", {0.25, -0.14}, {0.86, 0.1}},
        {"ZVMakeupEyeLash", "ZVMakeupEyeLash", {0.25, -0.2}, {0.86, 0.12}},
        {"ZVMakeupEyeLid", "ZVMakeupEyeLid", {0.25, -0.22}, {0.8, 0.01}},
        {"ZVMakeupEyePart", "ZVMakeupEyePart", {0.15, -0.3}, {0.96, 0.16}},
        {"ZVMakeupEyeMazing", "ZVMakeupEyeMazing", {0.24, 0}, {0.8, 0.22}},
        {"ZVMakeupPupil", "ZVMakeupPupil", {0.39, -0.09}, {0.61, 0.07}},
        {"ZVMakeupEyeLight", "ZVMakeupEyelight", {0.39, -0.09}, {0.61, 0.07}},
        {"ZVMakeupBlusher", "ZVMakeupBlusher", {0.15, 0}, {1.13, 0.96}},
        {"ZVMakeupFreckle", "ZVMakeupFreckle", {0, -1}, {1.13, 1}},
        {"Saturation_eyeBright", "Saturation_eyeBright", {0.26, -0.11}, {0.74, 0.08}},
        {"Saturation_eyeBright_v1", "Saturation_eyeBright", {0.26, -0.11}, {0.74, 0.08}},
        {"Touchup_negative", "Touchup_jaw_negative", {0, 0.65}, {1.1, 1.84}},
        {"Touchup_positive_v1", "Touchup_nose", {0, -0.2}, {0.13, 0.64}},
    };
    const TiltedFace face;
    for (const auto& [package, tag, min, max] : cases) {
        SCOPED_TRACE(package);
        const Picture picture = madeUp(package, tag, face.subject);
        const Area place = face.area(min, max);
        // One rectangle and its complement judge every pixel: inside, at least one must change by
        // 12, and outside none may change by more than 1.
        EXPECT_GE(compare(picture, face.subject.picture, Channels::All, place).worst, 12);
        EXPECT_TRUE(matches(picture, face.subject.picture, 1, std::not_fn(place)));
    }
}

TEST(MakeupPictures, LipstickTakesTheAppsColourAndLeavesTeethAlone) {
    const TiltedFace face(0.2F);
    const Picture picture =
        madeUp("ZVMakeupLips", "ZVMakeupLips", face.subject, R"({"set": ["R", 0]}, {"set": ["B", 1]})");
    // With a gape of 0.2 the mouth is open from 1.09 to 1.29, so this rectangle ends short of the
    // lower lip.
    EXPECT_TRUE(matches(picture, face.subject.picture, 1, face.area({0, 1.09}, {0.18, 1.26})));
    // The point 1.38 is 1.18 on the closed mouth, moved down by the gape.
    const Pixel lip = pixelNear(picture, face.pixelOf({0, 1.38}) / TiltedFace::size.vec());
    // The skin has more red than blue, 200 against 125, so such a lead of blue can come only from
    // the chosen colour.
    EXPECT_GT(lip.b, lip.r + 100);
}

TEST(MakeupPictures, ShadeDarkensAndLightLightens) {
    const TiltedFace face;
    const auto greenAt = [&](const char* package, const char* tag, glm::vec2 onFace) {
        return pixelNear(madeUp(package, tag, face.subject), face.pixelOf(onFace) / TiltedFace::size.vec()).g;
    };
    // The skin's green is 150, so shade must bring it below 135 and light must lift it above 165.
    EXPECT_LT(greenAt("Touchup_negative_v1", "Touchup_cheek_negative", {0.85, 0.76}), skin.g - 15);
    EXPECT_GT(greenAt("Touchup_positive", "Touchup_cheek", {0.5, 0.42}), skin.g + 15);
    EXPECT_GT(greenAt("ZVMakeupHighlight", "ZVMakeupHighlight", {0.68, 0.34}), skin.g + 15);
}

TEST(MakeupPictures, APlainDriverDrawsWhatItsTwinDoes) {
    const std::pair<const char*, const char*> twins[]{
        {"blusher_none", "ZVMakeupBlusher"}, {"eyelight_none", "ZVMakeupEyeLight"}, {"lips_none", "ZVMakeupLips"}};
    for (const auto& [plain, perFace] : twins) {
        // Both packages are set through the plain one's first tag, so the twin has to answer to
        // the same name.
        const std::string tag = movesOf(declarationOf(plain)).front().name;
        EXPECT_TRUE(matches(madeUp(plain, tag, portrait()), madeUp(perFace, tag, portrait()), 0)) << plain;
    }
}

TEST(MakeupPictures, AValueForOneFaceChangesThatFaceOnly) {
    const Subject subject = twoPortraits();
    const Area left = [&](int x, int) { return x < subject.picture.width / 2; };
    for (const char* name :
         {"ZVMakeupAll", "ZVMakeupFreckle", "ZVMakeupHighlight", "Saturation_lips_v1", "Touchup_positive_v1"}) {
        const Picture picture =
            madeUp(name, movesOf(declarationOf(name)).front().name, subject, R"({"set": ["currentIndex", 1]})");
        // The left half must be untouched to the last bit, so the change of 8 found below in the
        // whole picture has to lie in the right half.
        EXPECT_TRUE(matches(picture, subject.picture, 0, left)) << name;
        EXPECT_GE(compare(picture, subject.picture).worst, 8) << name;
    }
}

TEST(MakeupPictures, OddFacesDoNoHarmAndOneThatLeavesTakesItsMakeupAlong) {
    // In turn: a box without size, one partly outside the picture, one with huge coordinates, and
    // one of negative width and almost no height.
    const Analysis odd =
        facesIn({{0.5F, 0.5F, 0, 0}, {-0.3F, 0.8F, 0.6F, 0.6F}, {1e30F, -1e30F, 1e30F, 1e30F}, {1, 1, -1, 1e-30F}});
    for (const char* name : {"ZVMakeupAll", "ZVMakeupFreckle", "ZVMakeupHighlight", "Saturation_eyeBright",
                             "Saturation_eyePart", "Saturation_eyePart_v1", "Touchup_negative_v1"}) {
        SCOPED_TRACE(name);
        TrialRun run(declarationOf(name), portrait());
        // One run takes all three analyses in turn, so whatever an odd face left behind would
        // still be there for the ordinary one.
        for (const Analysis& analysis : {odd, rowOfFaces(12), portrait().analysis}) {
            run.player.setAnalysis(analysis);
            run.player.settle();
            for (const TrialMove& move : movesOf(declarationOf(name))) run.move(move, 1e30);
            static_cast<void>(run.picture());
            // The state writes numbers that are not finite as quoted words, so a text search finds
            // them under whatever key they stand.
            for (const char* fault : {"\"nan\"", "\"inf\""})
                EXPECT_EQ(run.player.state().find(fault), std::string::npos);
        }
        // The strengths are still at 1e30 here, yet without a face the input must come back
        // exactly.
        run.player.setAnalysis(rowOfFaces(0));
        EXPECT_TRUE(matches(run.picture(), portrait().picture, 0));
        EXPECT_EQ(run.player.warnings().size(), 1U);
    }
}

}  // namespace
}  // namespace zelvo::test
