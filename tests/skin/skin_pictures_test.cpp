#include "analysis/analyzer.h"
#include "skin/painted_face.h"
#include "skin/skin_script.h"

namespace zelvo::test {
namespace {

constexpr glm::vec2 leftCheek{-0.75F, 0.6F}, rightCheek{0.75F, 0.6F}, forehead{0.1F, -0.7F}, eye{0.5F, 0};
constexpr glm::vec3 red{1, 0.82F, 0.82F}, faint{0.92F}, dark{0.65F};
const std::string eyeDetail = "eye_detail_ovix+";

int maskAt(const AlgorithmImage& mask, glm::vec2 place) {
    const glm::ivec2 pixel =
        (PaintedFace::origin + PaintedFace::unitPixels * place) / PaintedFace::size.vec() * mask.size().vec();
    return mask.bytes()[static_cast<std::size_t>(pixel.y) * static_cast<std::size_t>(mask.size().width) +
                        static_cast<std::size_t>(pixel.x)];
}

TEST(SkinMask, LearnsFromTheFaceFindsNoneWithoutOneAndYieldsToTheApp) {
    Analyzer analyzer;
    const auto show = [&](const PaintedFace& face) {
        analyzer.setPicture(std::make_shared<AlgorithmImage>(face.picture()));
    };
    const PaintedFace underGreenLight = PaintedFace().mark({0, 0}, 10, {0.6F, 1, 0.7F});
    show(underGreenLight);
    analyzer.setGiven(PaintedFace::analysis());
    EXPECT_GT(maskAt(*analyzer.skinMask(), leftCheek), 240);
    for (const glm::vec2 place : {eye, {0.55F, -0.32F}, {0, 1.17F}, {1.4F, 0}})
        EXPECT_LT(maskAt(*analyzer.skinMask(), place), 15);

    analyzer.setGiven(facesIn({}));
    show(PaintedFace());
    EXPECT_EQ(*std::ranges::max_element(analyzer.skinMask()->bytes()), 0) << "no face, no skin";

    analyzer.setGiven({.skinMask = flatPicture({2, 2}, {77, 77, 77, 255})});
    EXPECT_EQ(maskAt(*analyzer.findings({.skinMask = true})->skinMask, leftCheek), 77);
}

/// The painted face with a neck below it, and patches of its skin's colour that belong to no one: one beside the
/// head, and one below it within a person's reach but apart from the face.
Picture withNeckAndPatches(Picture picture) {
    const auto paint = [&](int left, int top, int right, int bottom) {
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const std::size_t at = 4 * (static_cast<std::size_t>(y) * picture.width + static_cast<std::size_t>(x));
                for (int channel = 0; channel < 3; ++channel)
                    picture.rgba[at + channel] = static_cast<std::uint8_t>(PaintedFace::skin[channel]);
            }
        }
    };
    paint(160, 380, 240, 480);
    paint(0, 0, 50, 60);
    paint(340, 420, 400, 480);
    return picture;
}

constexpr glm::vec2 neck{0, 2.2F}, besideHead{-1.45F, -1.3F}, apartBelow{1.4F, 2.2F};

TEST(SkinMask, HoldsThePeoplesSkinAloneAndNoneWithoutAFace) {
    Analyzer analyzer;
    analyzer.setPicture(std::make_shared<AlgorithmImage>(withNeckAndPatches(PaintedFace().picture())));
    analyzer.setGiven(PaintedFace::analysis());
    EXPECT_GT(maskAt(*analyzer.skinMask(), neck), 240);
    EXPECT_GT(maskAt(*analyzer.skinMask(), leftCheek), 240);
    for (const glm::vec2 place : {besideHead, apartBelow}) EXPECT_EQ(maskAt(*analyzer.skinMask(), place), 0);
}

TEST(SkinPictures, WithoutAFaceNoPackageTouchesSkinColours) {
    const Picture before = PaintedFace().picture();
    for (const auto& [package, tag] : {std::pair{"ZV_Auto", "whitenIntensity"}, {"ruihua", "Foundation_ALL"}}) {
        SCOPED_TRACE(package);
        EXPECT_TRUE(matches(PaintedFace().after(package, tag, 1, facesIn({})), before, 1));
    }
}

TEST(SkinPictures, WhiteningKeepsToTheFacesAndFoundationToThePeople) {
    const Picture before = withNeckAndPatches(PaintedFace().picture());
    const auto after = [&](std::string_view package, const std::string& tag) {
        Rig rig(package, before);
        rig.player.setAnalysis(PaintedFace::analysis());
        return rig.set(tag, 1).picture();
    };
    const Picture whitened = after("ZV_Auto", "whitenIntensity");
    const Picture founded = after("ruihua", "Foundation_ALL");
    for (const glm::vec2 place : {besideHead, apartBelow}) {
        EXPECT_EQ(PaintedFace::at(whitened, place), PaintedFace::at(before, place));
        EXPECT_EQ(PaintedFace::at(founded, place), PaintedFace::at(before, place));
    }
    EXPECT_EQ(PaintedFace::at(whitened, neck), PaintedFace::at(before, neck));
    EXPECT_LT(PaintedFace::depthAt(whitened, leftCheek), -4);
    EXPECT_NE(PaintedFace::at(founded, neck), PaintedFace::at(before, neck));
}

TEST(SkinPictures, SmoothingRemovesABlotchAndKeepsPoresEyesAndSurroundings) {
    const PaintedFace face =
        PaintedFace().mark(leftCheek, 0.045F, faint).mark(rightCheek, 0.009F, faint).mark(eye, 0.045F, faint);
    const Picture before = face.picture();
    for (const auto& [package, tag] : {std::pair{"ZV_Auto", "smooth"},
                                       {"mopi", "Smooth_ALL"},
                                       {"one_key_enhance_face_beauty_live", "skin_shaonvji"}}) {
        SCOPED_TRACE(package);
        const Picture after = face.after(package, tag);
        const auto kept = [&](glm::vec2 place) {
            return PaintedFace::depthAt(after, place) / PaintedFace::depthAt(before, place);
        };
        EXPECT_LT(kept(leftCheek), 0.55);
        EXPECT_GT(kept(rightCheek), 0.6);
        EXPECT_GT(kept(eye), 0.95);
        EXPECT_TRUE(matches(after, before, 1, PaintedFace::outside));
    }
}

TEST(SkinPictures, EachLocalRetouchActsOnItsOwnPlaceOnly) {
    constexpr glm::vec2 pouch{0.5F, 0.22F}, fold{0.46F, 0.78F}, belowLips{0, 1.39F}, teeth{0, 1.14F};
    const std::array places{pouch, fold, belowLips, eye, forehead, teeth};
    PaintedFace face;
    for (const glm::vec2 place : {pouch, fold, belowLips, eye}) face.mark(place, 0.07F, glm::vec3(0.85F));
    face.mark(forehead, 0.1F, glm::vec3(1.15F)).mark(teeth, 0.1F, {1, 1.2F, 1.1F});

    const struct {
        const char* package;
        std::string tag;
        glm::vec2 place;
        int direction;
        bool openMouth = false;
    } cases[]{
        {"ZV_Auto", eyeDetail + "removePouchIntensity+50001", pouch, 1},
        {"ZV_Auto", eyeDetail + "removeNasolabialFoldsIntensity+50001", fold, 1},
        {"ZV_Auto", eyeDetail + "eyeDetailIntensity+50001", eye, 1},
        {"ZV_Auto", "yaguang", forehead, -1},
        {"ZV_Auto", "teeth+TeethIntensity+3", teeth, 1, true},
        {"mopi", "Pouch_ALL", pouch, 1},
        {"mopi", "NasolabialFolds_ALL", fold, 1},
        {"camera_preview_heikoufa", "Perioral_ALL", belowLips, 1},
    };
    const Picture before = face.picture();
    for (const auto& [package, tag, own, direction, openMouth] : cases) {
        SCOPED_TRACE(tag);
        const Picture after = face.after(package, tag, 1, PaintedFace::analysis(openMouth));
        for (const glm::vec2 place : places) {
            const int change = PaintedFace::at(after, place).g - PaintedFace::at(before, place).g;
            if (place == own) {
                EXPECT_GE(change * direction, 6);
            } else {
                EXPECT_LE(std::abs(change), 2) << place.x << ", " << place.y;
            }
        }
    }
    Analysis shut = PaintedFace::analysis(true);
    shut.faces->front().openMouth = false;
    EXPECT_TRUE(matches(face.after("ZV_Auto", "teeth+TeethIntensity+3", 1, shut), before));
}

TEST(SkinPictures, BothPipelinesOfTheAutomaticRetouchAgree) {
    const auto with = [](int textureUnits) {
        Rig rig("ZV_Auto", portrait().picture, {.textureUnits = textureUnits});
        rig.player.setAnalysis(portrait().analysis);
        for (const Control& control : rig.package().declaration().controls) rig.set(control.tag, 1);
        return rig.picture();
    };
    EXPECT_TRUE(matches(with(8), with(16), 2));
}

TEST(SkinPictures, AcneRemovalHealsSpotsAndSparesNostrilsEyesAndLines) {
    constexpr glm::vec2 nostril{0.14F, 0.66F}, onLine{0.75F, 0.6F};
    PaintedFace face;
    face.mark(leftCheek, 0.05F, red).mark(forehead, 0.03F, dark).mark(nostril, 0.04F, dark).mark(eye, 0.05F, dark);
    for (int step = -10; step <= 10; ++step) face.mark(onLine + glm::vec2(0, 0.02F * float(step)), 0.03F, faint);
    const Picture before = face.picture();
    const Picture after = face.after("acne_removal", "acne_removal_intensity");
    for (const glm::vec2 spot : {leftCheek, forehead}) EXPECT_NEAR(PaintedFace::depthAt(after, spot), 0, 4);
    for (const glm::vec2 kept : {nostril, eye, onLine})
        EXPECT_EQ(PaintedFace::at(after, kept), PaintedFace::at(before, kept));
    EXPECT_TRUE(matches(after, before, 1, PaintedFace::outside));
}

TEST(SkinPictures, AcneRemovalHealsLargerSpotsAllOverTheFace) {
    // Spots of about a sixth of the eyes' distance across, on the cheek, the forehead and the chin.
    constexpr glm::vec2 chin{-0.1F, 1.5F};
    PaintedFace face;
    for (const glm::vec2 spot : {leftCheek, forehead, chin}) face.mark(spot, 0.13F, red);
    const Picture before = face.picture();
    const Picture after = face.after("acne_removal", "acne_removal_intensity");
    for (const glm::vec2 spot : {leftCheek, forehead, chin}) {
        EXPECT_LT(PaintedFace::depthAt(after, spot), PaintedFace::depthAt(before, spot) / 3)
            << spot.x << ", " << spot.y;
    }
    EXPECT_TRUE(matches(after, before, 1, PaintedFace::outside));
}

TEST(SkinPictures, AcneRemovalKeepsAWrinkleThatRunsThroughAHealedSpot) {
    // The wrinkle runs on beyond the spot on either side, and healing drew the skin beside it over the crossing.
    constexpr glm::vec2 slant{0.8F, 0.6F};
    constexpr float wrinkleWidth = 0.025F;
    PaintedFace wrinkled;
    for (int step = -12; step <= 12; ++step)
        wrinkled.mark(leftCheek + 0.02F * float(step) * slant, wrinkleWidth, faint);
    PaintedFace spotted = wrinkled;
    for (const glm::vec2 spot : {leftCheek, forehead}) spotted.mark(spot, 0.06F, dark);
    const Picture before = wrinkled.picture();
    const Picture after = spotted.after("acne_removal", "acne_removal_intensity");
    EXPECT_NEAR(PaintedFace::depthAt(after, forehead), 0, 4);
    const glm::vec2 across{-slant.y, slant.x};
    for (const float along : {-0.03F, 0.0F, 0.03F}) {
        const glm::vec2 onWrinkle = leftCheek + along * slant;
        EXPECT_NEAR(PaintedFace::depthAt(after, onWrinkle), PaintedFace::depthAt(before, onWrinkle),
                    0.25F * PaintedFace::depthAt(before, onWrinkle))
            << along;
        for (const float side : {-1.0F, 1.0F})
            EXPECT_NEAR(PaintedFace::depthAt(after, onWrinkle + side * 2.5F * wrinkleWidth * across), 0, 6) << along;
    }
    EXPECT_TRUE(matches(after, before, 1, PaintedFace::outside));
}

TEST(SkinPictures, AcneRemovalTakesOutTheWholeOfARoundSpotAndSparesALineBesideIt) {
    // A spot fades out far beyond its darkest part: healing only that part leaves a third of it.
    constexpr float spread = 0.05F;
    constexpr glm::vec2 onLine{0.75F, 0.6F}, besideLine{0.55F, 0.75F}, jaw{-0.6F, 1.25F};
    PaintedFace face;
    for (const glm::vec2 spot : {leftCheek, jaw, besideLine}) face.spot(spot, spread, red);
    for (int step = -10; step <= 10; ++step) face.mark(onLine + glm::vec2(0, 0.02F * float(step)), 0.03F, faint);
    const Picture before = face.picture();
    const Picture after = face.after("acne_removal", "acne_removal_intensity");
    for (const glm::vec2 spot : {leftCheek, jaw, besideLine}) {
        const float depth = PaintedFace::meanDepthAround(before, spot, spread);
        EXPECT_LT(std::abs(PaintedFace::meanDepthAround(after, spot, spread)), 0.2F * depth)
            << spot.x << ", " << spot.y;
    }
    EXPECT_EQ(PaintedFace::at(after, onLine), PaintedFace::at(before, onLine));
    EXPECT_TRUE(matches(after, before, 1, PaintedFace::outside));
}

TEST(SkinPictures, AcneRemovalLiftsARedSpotBesideADarkerFold) {
    // The fold lies in the ring around the spot and is darker than the spot, as beside a smiling mouth; it is shading
    // and keeps the skin's hue, where the spot is redder.
    constexpr float spread = 0.05F;
    constexpr glm::vec2 spot{0.65F, 0.6F}, fold{0.75F, 0.6F};
    PaintedFace face;
    face.spot(spot, spread, red);
    for (int step = -10; step <= 10; ++step) face.mark(fold + glm::vec2(0, 0.02F * float(step)), 0.03F, dark);
    const Picture before = face.picture();
    const Picture after = face.after("acne_removal", "acne_removal_intensity");
    const float depth = PaintedFace::meanDepthAround(before, spot, spread);
    EXPECT_LT(std::abs(PaintedFace::meanDepthAround(after, spot, spread)), depth / 3);
    for (const float along : {-0.1F, 0.0F, 0.1F}) {
        const glm::vec2 at = fold + glm::vec2(0, along);
        EXPECT_NEAR(PaintedFace::depthAt(after, at), PaintedFace::depthAt(before, at),
                    0.05F * PaintedFace::depthAt(before, at))
            << along;
    }
    EXPECT_TRUE(matches(after, before, 1, PaintedFace::outside));
}

TEST(SkinPictures, AcneRemovalNeverDarkensASpotBesideABroadFold) {
    // A broad dark fold beside a spot, and a faint crease on its other side, leave a plain fit of the spot little to
    // explain; healing the core of a dip found among them drew the fold into the spot as a dark notch.
    constexpr float spread = 0.06F;
    constexpr glm::vec2 down{0.45F, 0.9F};
    PaintedFace face;
    for (int step = -15; step <= 15; ++step) {
        const glm::vec2 along = 0.02F * float(step) * down;
        face.mark(leftCheek + glm::vec2(0.1F, 0) + along, 0.06F, glm::vec3(0.8F));
        face.mark(leftCheek + glm::vec2(-0.12F, 0) + along, 0.03F, faint);
    }
    face.spot(leftCheek, spread, red);
    const Picture before = face.picture();
    const Picture after = face.after("acne_removal", "acne_removal_intensity");
    int darkest = 0;
    for (int y = 0; y < before.height; ++y) {
        for (int x = 0; x < before.width; ++x) {
            if (glm::distance(PaintedFace::placeOf(x, y), leftCheek) > 3 * spread) continue;
            const auto green = [&](const Picture& picture) {
                return int(
                    picture.rgba[4 * (static_cast<std::size_t>(y) * picture.width + static_cast<std::size_t>(x)) + 1]);
            };
            darkest = std::max(darkest, green(before) - green(after));
        }
    }
    EXPECT_LE(darkest, 3);
    EXPECT_LE(PaintedFace::meanDepthAround(after, leftCheek, spread),
              PaintedFace::meanDepthAround(before, leftCheek, spread));
    EXPECT_TRUE(matches(after, before, 1, PaintedFace::outside));
}

TEST(SkinPictures, AcneRemovalKeepsTheDeepBendOfACrease) {
    // A faint crease down the cheek that deepens over a short stretch where it bends, as beside an older mouth: that
    // stretch is darker than the skin around it, but long, and no spot.
    constexpr glm::vec2 bend{-0.55F, 1.05F};
    PaintedFace face;
    for (int step = -12; step <= 12; ++step) {
        const float along = 0.02F * float(step);
        const glm::vec2 at = bend + glm::vec2(0.6F * along * along, along);
        face.mark(at, 0.03F, std::abs(step) <= 3 ? dark : faint);
    }
    const Picture before = face.picture();
    const Picture after = face.after("acne_removal", "acne_removal_intensity");
    for (const float along : {-0.04F, 0.0F, 0.04F}) {
        const glm::vec2 at = bend + glm::vec2(0.6F * along * along, along);
        EXPECT_NEAR(PaintedFace::depthAt(after, at), PaintedFace::depthAt(before, at), 2) << along;
    }
}

TEST(SkinPictures, AcneRemovalLiftsALargerSpotAmongPoresAndWrinkles) {
    // Red pores all around the spot leave more of the skin unexplained than the spot's own dip explains, and two
    // wrinkles through its rim leave its core no ring to be healed from; but the pores darken it alike on every side.
    // They also pull down the shading that bounds the lift, so that some of the spot stays.
    constexpr float spread = 0.05F, reach = 0.3F;
    constexpr glm::vec2 spot{0.05F, -0.55F};
    constexpr int pores = 90;
    constexpr float goldenAngle = 2.39996F;
    PaintedFace face;
    face.spot(spot, spread, red);
    for (int pore = 1; pore <= pores; ++pore) {
        const float radius = reach * std::sqrt(float(pore) / pores), angle = goldenAngle * float(pore);
        face.mark(spot + radius * glm::vec2(std::cos(angle), std::sin(angle)), 0.025F, {0.97F, 0.85F, 0.85F});
    }
    for (const float offset : {-0.1F, 0.1F}) {
        for (int step = -20; step <= 20; ++step)
            face.mark(spot + glm::vec2(0.02F * float(step), offset), 0.025F, faint);
    }
    const Picture before = face.picture();
    const Picture after = face.after("acne_removal", "acne_removal_intensity");
    const float depth = PaintedFace::meanDepthAround(before, spot, spread);
    EXPECT_LT(std::abs(PaintedFace::meanDepthAround(after, spot, spread)), depth / 2);
    EXPECT_TRUE(matches(after, before, 1, PaintedFace::outside));
}

TEST(SkinPictures, AcneRemovalTakesTheWideRednessAroundADarkerCore) {
    // A darker core fits a narrow dip better than the whole spot fits a wide one, and lifting that dip alone leaves
    // the redness around it, a fifth to a quarter of the spot.
    constexpr float core = 0.03F, spread = 0.07F;
    for (const glm::vec2 spot : {leftCheek, glm::vec2(0.05F, -0.55F)}) {
        PaintedFace face;
        face.spot(spot, spread, {1, 0.9F, 0.9F}).spot(spot, core, red);
        const Picture before = face.picture();
        const Picture after = face.after("acne_removal", "acne_removal_intensity");
        const float depth = PaintedFace::meanDepthAround(before, spot, spread);
        EXPECT_LT(std::abs(PaintedFace::meanDepthAround(after, spot, spread)), 0.1F * depth)
            << spot.x << ", " << spot.y;
        EXPECT_TRUE(matches(after, before, 1, PaintedFace::outside));
    }
}

TEST(SkinPictures, AcneRemovalLiftsASpotBetweenTwoLinesNoLighterThanTheSkin) {
    // The lines bend the shading fitted about the spot up over it: the spot was lifted to 0.6-0.7 of its depth lighter
    // than the skin around.
    constexpr float spread = 0.06F;
    for (const float apart : {0.15F, 0.2F}) {
        PaintedFace face;
        face.spot(leftCheek, spread, red);
        for (const float side : {-apart, apart}) {
            for (int step = -10; step <= 10; ++step)
                face.mark(leftCheek + glm::vec2(side, 0.02F * float(step)), 0.03F, dark);
        }
        const Picture before = face.picture();
        const Picture after = face.after("acne_removal", "acne_removal_intensity");
        const float depth = PaintedFace::meanDepthAround(before, leftCheek, spread);
        EXPECT_LT(std::abs(PaintedFace::meanDepthAround(after, leftCheek, spread)), 0.2F * depth) << apart;
        EXPECT_TRUE(matches(after, before, 1, PaintedFace::outside));
    }
}

TEST(SkinPictures, AcneRemovalLiftsASpotOnTheForeheadJustBelowADarkCap) {
    // The brim's edge is soft, as in a photo: the skin mask takes the shadowed skin along it for skin, which darkens
    // steeply towards the brim. It bent the spot's shape and its fit, and was the darkest point of its ring.
    constexpr float spread = 0.06F, brim = -0.95F;
    PaintedFace capped;
    for (int step = -30; step <= 30; ++step) capped.mark({0.04F * float(step), brim - 0.2F}, 0.4F, glm::vec3(0.15F));
    const Picture bare = capped.picture();
    const glm::vec2 spot{0.05F, brim + 0.24F};
    const auto depthOf = [&](const Picture& picture) {
        return PaintedFace::meanDepthAround(picture, spot, spread) - PaintedFace::meanDepthAround(bare, spot, spread);
    };
    PaintedFace face = capped;
    face.spot(spot, spread, red);
    const Picture before = face.picture();
    const Picture after = face.after("acne_removal", "acne_removal_intensity");
    // Before the mend, two thirds of the spot were left.
    EXPECT_LT(std::abs(depthOf(after)), depthOf(before) / 3);
    EXPECT_TRUE(matches(after, before, 1, PaintedFace::outside));
}

TEST(SkinPictures, AcneRemovalLiftsAgainWhatItsFitLeavesOfASpotBesideTheMouthOrTheNose) {
    // The fit took part of the spot for shading bent by the features beside it, and its lift left 0.14-0.17 of it.
    constexpr float spread = 0.05F;
    const Picture plain = PaintedFace().picture();
    for (const glm::vec2 spot : {glm::vec2(0.5F, 1.15F), glm::vec2(0.45F, 0.95F), glm::vec2(0.2F, 0.85F)}) {
        const PaintedFace face = PaintedFace().spot(spot, spread, red);
        const Picture after = face.after("acne_removal", "acne_removal_intensity");
        const auto depthOf = [&](const Picture& picture) {
            return PaintedFace::meanDepthAround(picture, spot, spread) -
                   PaintedFace::meanDepthAround(plain, spot, spread);
        };
        EXPECT_LT(std::abs(depthOf(after)), 0.1F * depthOf(face.picture())) << spot.x << ", " << spot.y;
    }
}

TEST(SkinPictures, AcneRemovalLiftsASpotAmongPoresOnce) {
    // Each lifted pore had the spot's wider fit about it, and what that fit left of the spot was lifted again once for
    // each of them: the spot came out as a white blob, 83-96 levels lighter than the skin around.
    constexpr float spread = 0.06F;
    constexpr int pores = 40;
    constexpr float goldenAngle = 2.39996F;
    for (const glm::vec2 spot : {glm::vec2(0.525F, 0.955F), glm::vec2(-0.6F, 0.5F)}) {
        PaintedFace porous;
        for (int pore = 1; pore <= pores; ++pore) {
            const float radius = 0.3F * std::sqrt(float(pore) / pores), angle = goldenAngle * float(pore);
            porous.mark(spot + radius * glm::vec2(std::cos(angle), std::sin(angle)), 0.02F, {0.97F, 0.85F, 0.85F});
        }
        const Picture plain = porous.picture();
        PaintedFace face = porous;
        face.spot(spot, spread, red);
        const Picture before = face.picture();
        const Picture after = face.after("acne_removal", "acne_removal_intensity");
        const auto depthOf = [&](const Picture& picture) {
            return PaintedFace::meanDepthAround(picture, spot, spread) -
                   PaintedFace::meanDepthAround(plain, spot, spread);
        };
        EXPECT_LT(std::abs(depthOf(after)), depthOf(before) / 3) << spot.x << ", " << spot.y;
        EXPECT_TRUE(matches(after, before, 1, PaintedFace::outside));
    }
}

/// `picture` with its colours multiplied by a Gaussian dip of `spread` pixels, down to `factor` at `centre`.
Picture withSpot(const Picture& picture, glm::vec2 centre, float spread, glm::vec3 factor) {
    return makePicture({picture.width, picture.height}, [&](int x, int y) {
        const float distance = glm::distance(glm::vec2(x, y) + 0.5F, centre) / spread;
        const glm::vec3 colour = glm::vec3(glm::ivec3(pixelAt(picture, x, y)));
        return Pixel(glm::round(colour * glm::mix(factor, glm::vec3(1), 1 - std::exp(-0.5F * distance * distance))),
                     255);
    });
}

TEST(SkinPictures, AcneRemovalLeavesTheShadowAtTheCornerOfGlassesAsItIs) {
    // With a spot on the left cheek, the finder also fitted a round dip beside the corner of the right glasses, far
    // deeper than any spot: its lift raised that shadow from 89, 24, 6 to an orange speck of 162, 78, 31.
    const Subject subject = fullSizePortrait();
    const Picture before = withSpot(subject.picture, {221, 246}, 5.3F, {0.86F, 0.67F, 0.7F});
    Rig rig("acne_removal", before);
    rig.player.setAnalysis(subject.analysis);
    const Picture after = rig.set("acne_removal_intensity", 1).picture();
    const auto inTheShadow = [&](int x, int y) {
        return std::hypot(x - 347, y - 186) < 6 && pixelAt(before, x, y).g < 80;
    };
    EXPECT_TRUE(matches(after, before, 8, inTheShadow));
}

/// The mean logarithm of the light over a disc.
float logLightAround(const Picture& picture, glm::vec2 centre, float radius) {
    float sum = 0;
    int count = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (glm::distance(glm::vec2(x, y) + 0.5F, centre) > radius) continue;
            const Pixel pixel = pixelAt(picture, x, y);
            sum += std::log(0.2126F * float(pixel.r) + 0.7152F * float(pixel.g) + 0.0722F * float(pixel.b) + 1);
            ++count;
        }
    }
    return sum / float(count);
}

/// The share of a dark red spot painted on the sample portrait that the acne removal leaves, by the light over the
/// spot's core, against the portrait without it as the removal leaves that.
float shareLeftOnThePortrait(glm::vec2 spot, float spread) {
    const Subject subject = fullSizePortrait();
    const auto removed = [&](const Picture& picture) {
        Rig rig("acne_removal", picture);
        rig.player.setAnalysis(subject.analysis);
        return rig.set("acne_removal_intensity", 1).picture();
    };
    const Picture before = withSpot(subject.picture, spot, spread, {0.86F, 0.67F, 0.7F});
    const auto darkening = [&](const Picture& picture, const Picture& plain) {
        return logLightAround(plain, spot, spread) - logLightAround(picture, spot, spread);
    };
    return darkening(removed(before), removed(subject.picture)) / darkening(before, subject.picture);
}

TEST(SkinPictures, AcneRemovalTakesASpotOffTheCreasesBesideTheChin) {
    // No round dip fits a spot with a crease through it, nor smooth shading the crease: all of the spot was left.
    EXPECT_LT(std::abs(shareLeftOnThePortrait({318.1F, 298.4F}, 3.1F)), 2.0F / 3);
}

TEST(SkinPictures, AcneRemovalTakesTheWholeOfALargerSpotBetweenTheBrows) {
    // The skin there, spot and all, curves too little for curved shading to be fitted, and the dip fitted over flat
    // shading came out shallower and narrower than the spot: 0.42 of it was left.
    EXPECT_LT(std::abs(shareLeftOnThePortrait({263, 169}, 5.3F)), 1.0F / 3);
}

TEST(SkinPictures, AcneRemovalTakesTheWideRimThatTheLiftOfANarrowerDipLeavesOfASpot) {
    // Among the wrinkles of the lower cheek the dip lifted was narrower than the spot, and what it left of the spot's
    // rim explained too little of the skin around to be lifted: 0.42 of the spot was left.
    EXPECT_LT(std::abs(shareLeftOnThePortrait({325.08F, 275.17F}, 5.33F)), 1.0F / 3);
}

TEST(SkinPictures, AcneRemovalTakesALargerSpotAmongTheWrinklesBelowTheEyesOuterCorner) {
    // Of the fits about the spot, a narrower one explained the largest share of the wrinkled skin around and was
    // lifted, and what it left of the spot's rim explained too little to be lifted again: 0.45 of the spot was left.
    EXPECT_LT(std::abs(shareLeftOnThePortrait({336, 214}, 5.3F)), 1.0F / 3);
}

/// A spot painted on the sample portrait, and where it lies or why it was left.
struct PortraitSpot {
    glm::vec2 centre;
    float spread;
    const char* why;
};

/// That the acne removal leaves at most a third of each spot, and none of them paler than the skin by more.
void expectEachFadesToAThird(std::initializer_list<PortraitSpot> spots) {
    for (const PortraitSpot& spot : spots) {
        EXPECT_LT(std::abs(shareLeftOnThePortrait(spot.centre, spot.spread)), 1.0F / 3)
            << spot.why << " at " << spot.centre.x << ", " << spot.centre.y << ", " << spot.spread;
    }
}

TEST(SkinPictures, AcneRemovalTakesLargerSpotsAmongDeepWrinklesAndOnTheRoundOfTheFace) {
    expectEachFadesToAThird({
        // The wrinkles bend the spot out of round and leave more of the skin unexplained than its dip explains: no
        // place was fitted about it, and all of it was left.
        {{225, 292.5F}, 5.33F, "among the deep wrinkles beside the mouth"},
        // The lift of a dip that only the robust fit finds was held to the middle of the skin around, which on the
        // round of the cheek lies lower than the skin over the spot: 0.34 of the spot was left.
        {{318.38F, 239.98F}, 5.33F, "on the round of the cheek"},
        // A narrower plain fit stood for the spot, whose shading took much of it, and not the wider robust one that
        // sets the creases around aside: almost half of the spot was left.
        {{326.5F, 284}, 5.33F, "by the bend of the jaw"},
        // A robust fit twice as wide as the plain one stood for it, took the chin's shading for a deeper dip, and
        // lifted the spot to almost half of its depth paler than the skin around.
        {{274.4F, 318.5F}, 5.33F, "on the round of the chin"},
    });
}

TEST(SkinPictures, AcneRemovalTakesTheRimOfALargerSpotThatOnlyTheGreenWithoutShadeSeesWhole) {
    // On the lower cheek the green and the redness took much of the spot for the cheek's curved shading: the dip they
    // lifted was narrower and shallower than the spot, no wider fit of theirs lay about it, and 0.57 of the spot was
    // left. Only the green without the face's shade colour fitted a dip of the spot's own size there.
    EXPECT_LT(std::abs(shareLeftOnThePortrait({333.95F, 261.45F}, 4.93F)), 1.0F / 3);
}

TEST(SkinPictures, AcneRemovalHealsNoLiftedSpotDownToTheSkinFurtherOut) {
    // On the forehead the spot was lifted to the shading fitted about it, and the hole healed over it then continued
    // the darker skin beyond, which took back part of the lift: 0.35 of the spot was left.
    EXPECT_LT(std::abs(shareLeftOnThePortrait({276.5F, 146.5F}, 3.7F)), 1.0F / 3);
}

TEST(SkinPictures, AcneRemovalFitsALargerSpotWhoseCoreAStrongerPlaceBesideItOutshines) {
    // On the chin a place a few pixels beside the spot's red core stood out more than the core without being one, so
    // that no dip was fitted about the core at the larger scales, and the narrower dip lifted left 0.42 of the spot.
    EXPECT_LT(std::abs(shareLeftOnThePortrait({268.85F, 311.15F}, 4.93F)), 1.0F / 3);
}

TEST(SkinPictures, AcneRemovalTakesALargerSpotBesideAShadeDarkerThanIt) {
    // Beside the chin a crease darker than the spot lay within the reach of every fit about it: the strongest core lay
    // between the two with a dip of the crease's depth, a dip at the spot's centre explained almost none of the skin,
    // and all of the spot was left.
    EXPECT_LT(std::abs(shareLeftOnThePortrait({293.28F, 306.24F}, 4.93F)), 1.0F / 3);
}

TEST(SkinPictures, AcneRemovalTakesALargerSpotThatAFoldRunsThrough) {
    // The fold from the nose to the mouth runs through the spot. The strongest red cores lay off the spot towards the
    // fold's shade, where every dip fitted took that shade with the spot and was too deep to be a spot, and a dip at
    // the spot's own centre explained almost none of the skin: all of the spot was left.
    expectEachFadesToAThird({{{310.97F, 249.96F}, 4.93F, "on the right fold"},
                             {{310.97F, 249.96F}, 3.69F, "on the right fold"},
                             {{219.03F, 261.45F}, 4.93F, "on the left fold"},
                             {{219.03F, 261.45F}, 3.69F, "on the left fold"}});
}

TEST(SkinPictures, AcneRemovalTakesLargerSpotsThatTheShadeOfACreaseBesideThemHides) {
    // Shade on this face darkens the green twice as much as the red, so a crease beside a spot shows in the redness
    // as the spot does: every fit about the spot took the crease's shade with it and was turned down as no Gaussian
    // or as darker on one side. All of the spot beside the glasses and half of the one below the lip were left.
    expectEachFadesToAThird({{{345.45F, 203.99F}, 4.93F, "beside the rim of the right glasses"},
                             {{276.49F, 307.42F}, 4.93F, "below the lower lip"}});
}

TEST(SkinPictures, AcneRemovalTakesALargerSpotAmongCreasesWiderThanTheThinLines) {
    // Beside the nose below the right lens of the glasses, the creases about the spot are wider than the thin lines
    // that a fit takes as a part of the skin, and they bent every fit about it as a fold would: 0.37 of it was left.
    EXPECT_LT(std::abs(shareLeftOnThePortrait({276.49F, 215.48F}, 4.93F)), 1.0F / 3);
}

TEST(SkinPictures, AcneRemovalLiftsALargerSpotFromItsOwnCentreWhereTheSkinEndsBesideIt) {
    // On the outer cheek the bare skin ends at the grey hair beside the spot, which drew the core that its dip was
    // fitted at off the spot's centre: fitted there, the dip came out shallower than the spot, and 0.35 of it was left.
    expectEachFadesToAThird({{{196.05F, 261.45F}, 3.69F, "on the outer cheek beside the hair"}});
}

TEST(SkinPictures, AcneRemovalTakesALargerSpotInAShadeBluerThanTheFacesOwn) {
    // On the side of the nose below the right lens of the glasses, the rim's shade is bluer than the shade of the rest
    // of the face. The green without the face's shade colour kept some of it on one side of the spot, and every fit
    // about the spot was turned down: all of it was left.
    expectEachFadesToAThird({{{287.98F, 215.48F}, 4.93F, "on the side of the nose below the right lens"}});
}

TEST(SkinPictures, AcneRemovalTakesTheBroadTailsThatTheLiftOfANarrowerDipLeavesOfASpot) {
    // On the cheek below the right lens of the glasses, the dip lifted was narrower than the spot, and what its lift
    // left of the spot's broad tails was too faint for a fit of the rim to find again: 0.35 of the spot was left.
    expectEachFadesToAThird({{{265.00F, 215.48F}, 3.69F, "on the cheek below the right lens"}});
}

TEST(SkinPictures, AcneRemovalTakesWhatALiftOffASpotsCentreLeavesInItsCore) {
    // On the cheek below the outer end of the right lens of the glasses, the dip lifted lay a pixel off the spot's
    // centre, and the wider fit about both three pixels further: what was left of the spot lay in its core as well as
    // in its tails, not in a ring about the lifted dip, and a sixth of the spot stayed.
    EXPECT_LT(std::abs(shareLeftOnThePortrait({345.45F, 226.98F}, 2.46F)), 0.1F);
}

TEST(SkinPictures, AcneRemovalTakesWhatTheBoundOfALiftHoldsBackOfASpot) {
    // On the forehead, the lift of the dip that stood for the spot was bounded on a softened green, which keeps only
    // part of the dip's depth, and held it to four fifths of its depth at the centre; the rim fitted again about it
    // found nothing, and 0.46 of the spot was left.
    expectEachFadesToAThird({{{265.00F, 146.53F}, 4.93F, "on the forehead"}});
}

TEST(SkinPictures, AcneRemovalTakesASpotThatOnlyTheGreenWithoutShadeFitsOffItsCentre) {
    // On the cheek below the right lens of the glasses, only the green without the face's shade colour fitted a dip of
    // the spot, at cores that the shading's slope drew two pixels off the spot's centre. Each dip darkened the side
    // towards that centre more than the others and was turned down as uneven, and all of the spot was left.
    expectEachFadesToAThird({{{310.97F, 215.48F}, 2.46F, "on the cheek below the right lens"}});
}

TEST(SkinPictures, AcneRemovalWeighsANarrowerDipAndAWiderFitOverTheSameSkin) {
    // Towards the left edge of the face, a dip narrower than the spot explained the most of the skin around it, and no
    // wider fit was weighed against it there, as it was too narrow for one to stand for it; its lift and the ring's
    // took the skin to 0.40 of the spot's depth lighter than around.
    expectEachFadesToAThird({{{196.05F, 238.47F}, 3.69F, "towards the left edge of the face"}});
}

TEST(SkinPictures, AcneRemovalFitsNoDipAwayFromAShadeOnThePortraitWithoutASpot) {
    // Fitted with the part of their reach towards a shade set aside, a dip at a core of the chin that a stronger place
    // beside it outshone and a shallow one higher up were lifted from the portrait without a spot, and paled its skin.
    const Subject subject = fullSizePortrait();
    Rig rig("acne_removal", subject.picture);
    rig.player.setAnalysis(subject.analysis);
    const Picture after = rig.set("acne_removal_intensity", 1).picture();
    constexpr float radius = 4;
    for (const glm::vec2 place : {glm::vec2(263.3F, 323.0F), glm::vec2(209.9F, 142.3F)}) {
        EXPECT_LT(logLightAround(after, place, radius) - logLightAround(subject.picture, place, radius), 0.02F)
            << place.x << ", " << place.y;
    }
}

TEST(SkinPictures, AcneRemovalLeavesNoPalePatchBetweenTheBrowsAboveTheBridgeOfGlasses) {
    // A dark speck on the bridge below the spot was lifted, and a fit twice as deep as the spot over both was fitted
    // again as what the speck's lift had left of a larger spot: its lift took the skin there to 0.91 of the spot's
    // depth lighter than around.
    EXPECT_GT(shareLeftOnThePortrait({275.95F, 180.49F}, 4.93F), -1.0F / 3);
}

TEST(SkinPictures, EvenToneTakesOutMostOfARedBlotch) {
    const PaintedFace face = PaintedFace().mark(leftCheek, 0.16F, red);
    for (const auto& [package, tag] :
         {std::pair{"skinUnify_video", "Skin_Unified"}, {"one_key_enhance_face_beauty", "face_adjust_intensity"}}) {
        SCOPED_TRACE(package);
        const Picture after = face.after(package, tag);
        EXPECT_LT(PaintedFace::depthAt(after, leftCheek), 0.45 * PaintedFace::depthAt(face.picture(), leftCheek));
        EXPECT_NEAR(PaintedFace::depthAt(after, rightCheek), 0, 2);
        EXPECT_TRUE(matches(after, face.picture(), 1, PaintedFace::outside));
    }
}

TEST(SkinPictures, WhiteningFoundationAndTheCameraLookLightenSkinAlone) {
    const PaintedFace face;
    const Package look{
        .name = "look", .analysis = {.needs = {.skinMask = true}}, .features = {skinLookFeature("Skin/")}};
    Rig rig(look, face.picture());
    rig.player.setAnalysis(PaintedFace::analysis());
    EXPECT_DOUBLE_EQ(rig.set("Internal_Filter", 0.5).real("SkinSeg_main", "skinMaskAlpha"), 0.85);

    for (const Picture& after :
         {face.after("ZV_Auto", "whitenIntensity"), face.after("ruihua", "Foundation_ALL"), rig.picture()}) {
        EXPECT_LT(PaintedFace::depthAt(after, leftCheek), -4);
        EXPECT_NEAR(PaintedFace::depthAt(after, eye), 0, 1);
        EXPECT_TRUE(matches(after, face.picture(), 1, PaintedFace::outside));
    }
}

TEST(SkinPictures, ClarityIsStableOnAStillPictureAndPassesItThroughWhileExclusive) {
    Rig rig("ruihua", portrait().picture);
    rig.player.setAnalysis(portrait().analysis);
    const Picture first = rig.set("Clear_ALL", 1).set("Foundation_ALL", 1).frames().player.result();
    for (const int frames : {1, 1, 70}) EXPECT_TRUE(matches(rig.frames(frames).player.result(), first, 0));
    EXPECT_TRUE(matches(rig.play(R"({"exclusive": true})").picture(), portrait().picture, 0));
}

TEST(SkinPictures, SmartColourStretchesAFlatPictureAndKeepsGreysGrey) {
    const Picture flat = makePicture({128, 4}, [](int x, int) { return Pixel(glm::ivec3(60 + x), 255); });
    const Picture after = Rig("smart_color", flat).set("effects_adjust_intensity", 1).picture();
    EXPECT_GT(pixelAt(after, 127, 0).g - pixelAt(after, 0, 0).g, 170);
    for (int x = 4; x < flat.width; x += 4) {
        EXPECT_GT(pixelAt(after, x, 0).g, pixelAt(after, x - 4, 0).g);
        EXPECT_NEAR(pixelAt(after, x, 0).r, pixelAt(after, x, 0).b, 1);
    }
}

}  // namespace
}  // namespace zelvo::test
