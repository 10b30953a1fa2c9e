/*
 * Checks how the analyzer cuts the subject out of a picture: by what fills the middle, by the
 * faces, or by what the app gives. Each case sets a picture, then what is given, and then asks for
 * the subject, which holds a mask, a depth and a box. The drawn disc has a known shape, so its
 * area, box and distances can be worked out by hand. Mask and depth are read at shares of the
 * width and height, so their own resolution does not matter to the checks.
 */
#include "trials/subject.h"

#include "analysis/analyzer.h"
#include "support/rig.h"

namespace zelvo::test {
namespace {

/// A warm disc on a cool, speckled backdrop.
Picture discPicture(Size size, glm::vec2 centre, float radius) {
    return makePicture(size, [&](int x, int y) {
        const glm::vec2 at((x + 0.5F) / size.width, (y + 0.5F) / size.height);
        // Lengths are measured in the longer side, which keeps the disc round in a picture that is
        // not square.
        const glm::vec2 offset = (at - centre) * glm::vec2(size.width, size.height) / float(size.longSide());
        // The speckle takes the values 0, 6, 12, 18 and 24 by position alone: at x 1, y 0 it is 7
        // % 5 * 6 = 12. The picture is therefore the same each time, yet neither area is flat.
        const int speck = (x * 7 + y * 13) % 5 * 6;
        if (glm::length(offset) < radius) return Pixel{200 - speck, 90 + speck, 60, 255};
        return Pixel{40 + speck, 110, 150 - speck, 255};
    });
}

/// Of a Grey8 image, at a position in picture space.
int greyAt(const AlgorithmImage& image, float x, float y) {
    const Size size = image.size();
    // A position of 1 would fall one past the last column, so it is clamped back into the image.
    const int column = std::clamp(int(x * float(size.width)), 0, size.width - 1);
    const int row = std::clamp(int(y * float(size.height)), 0, size.height - 1);
    // One byte a pixel, with the rows directly after one another.
    return image.bytes()[std::size_t(row) * std::size_t(size.width) + std::size_t(column)];
}

/// The share of the mask's pixels that are white, or black, where `inside` says they are.
double shareWhere(const AlgorithmImage& mask, const std::function<bool(glm::vec2)>& inside, bool white) {
    const Size size = mask.size();
    int agreeing = 0;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const glm::vec2 at((x + 0.5F) / size.width, (y + 0.5F) / size.height);
            // The count is divided by the whole area, not by the part asked about. A perfect mask
            // thus scores the disc's own share for white and the remainder for black, not 1.
            if (inside(at) == white && (greyAt(mask, at.x, at.y) > 127) == white) ++agreeing;
        }
    }
    return double(agreeing) / double(size.area());
}

TEST(Subject, WithoutAFaceIsWhatFillsTheMiddleWithItsBoxAndItsDistance) {
    const Size size{400, 300};
    const glm::vec2 centre{0.55F, 0.5F};
    Analyzer analyzer;
    analyzer.setPicture(std::make_shared<AlgorithmImage>(discPicture(size, centre, 0.2F)));
    const auto& subject = analyzer.subject();
    ASSERT_TRUE(subject);

    // The disc's radius is 0.2 of the longer side: 80 of 400 wide and 300 high.
    const auto inDisc = [&](glm::vec2 at) { return glm::length((at - centre) * glm::vec2(400, 300)) < 80; };
    // About 0.168 of the picture, so the white share must exceed 0.1625 and the black one 0.807.
    const double discShare = 3.14159 * 80 * 80 / (400.0 * 300);
    EXPECT_GT(shareWhere(*subject->mask, inDisc, true), 0.97 * discShare);
    EXPECT_GT(shareWhere(*subject->mask, inDisc, false), 0.97 * (1 - discShare));
    // The box is in shares of each side: 80 pixels are 0.2 of the width, while the disc's 160
    // pixels of height are 160 / 300, about 0.53.
    EXPECT_NEAR(subject->resultRect.x, 0.55 - 0.2, 0.02);
    EXPECT_NEAR(subject->resultRect.width, 0.4, 0.03);
    EXPECT_NEAR(subject->resultRect.height, 160.0 / 300, 0.03);

    // The depth is 0 on the disc and grows with the distance from its rim.
    const auto depthAt = [&](float x, float y) { return greyAt(*subject->depth, x, y); };
    EXPECT_EQ(depthAt(0.55F, 0.5F), 0);
    EXPECT_LT(depthAt(0.8F, 0.5F), depthAt(0.9F, 0.5F));
    EXPECT_LT(depthAt(0.9F, 0.5F), depthAt(0.99F, 0.5F));
    // The rim is at 0.55 + 0.2 = 0.75, so 0.99 lies 96 pixels outside it. The depth starts at 0.25
    // at the rim and gains 0.75 over 200 pixels: 0.25 + 0.75 * 0.48 = 0.61, or about 156 of 255.
    EXPECT_NEAR(depthAt(0.99F, 0.5F), 255 * (0.25 + 0.75 * (0.99 - 0.75) * 400 / 200), 12);
}

TEST(Subject, WithFacesIsThePeopleBelowThem) {
    // The local name hides the function of the same name, hence the qualified call.
    const Subject portrait = test::portrait();
    Analyzer analyzer;
    analyzer.setPicture(std::make_shared<AlgorithmImage>(portrait.picture));
    analyzer.setGiven({.faces = portrait.analysis.faces});
    const auto& subject = analyzer.subject();
    ASSERT_TRUE(subject);
    const Box& face = portrait.analysis.faces->front().box;
    const auto maskAt = [&](float x, float y) { return greyAt(*subject->mask, x, y); };
    EXPECT_GT(maskAt(face.x + face.width / 2, face.y + face.height / 2), 200);
    // Two face heights below the top of the face is the body. The limit of 0.98 keeps the point
    // inside the picture when the face is large or low.
    EXPECT_GT(maskAt(face.x + face.width / 2, std::min(face.y + 2 * face.height, 0.98F)), 200);
    EXPECT_LT(maskAt(0.02F, 0.02F), 50);
    EXPECT_LT(subject->resultRect.x, face.x);
    EXPECT_LT(subject->resultRect.y, face.y);
    EXPECT_GT(subject->resultRect.x + subject->resultRect.width, face.x + face.width);
}

TEST(Subject, WhatTheAppGivesReplacesTheCut) {
    const Picture disc = discPicture({200, 100}, {0.5F, 0.5F}, 0.2F);
    // The two halves differ in red alone and are both opaque, so the mask cannot come from alpha.
    // Its size also differs from the picture's.
    const Picture half = makePicture({50, 40}, [](int x, int) { return Pixel{x < 25 ? 255 : 0, 0, 0, 255}; });
    const Box box{0.1F, 0.2F, 0.3F, 0.4F};
    struct Case {
        Analysis given;
        std::optional<Box> rect;
    };
    // An empty box says that there is no subject, even beside a mask. A mask alone yields the box
    // around its white part, here the left half, and a box that is given wins over that.
    const std::vector<Case> cases{
        {{.subject = Box{}}, std::nullopt},
        {{.subject = Box{}, .subjectMask = half}, std::nullopt},
        {{.subjectMask = half}, Box{0, 0, 0.5F, 1}},
        {{.subject = box, .subjectMask = half}, box},
        {{.subject = box}, box},
    };
    for (const Case& given : cases) {
        Analyzer analyzer;
        analyzer.setPicture(std::make_shared<AlgorithmImage>(disc));
        analyzer.setGiven(given.given);
        const auto& subject = analyzer.subject();
        ASSERT_EQ(subject.has_value(), given.rect.has_value());
        if (!subject) continue;
        EXPECT_EQ(subject->resultRect, *given.rect);
        const Box& rect = subject->resultRect;
        EXPECT_EQ(greyAt(*subject->depth, rect.x + rect.width / 2, rect.y + rect.height / 2), 0);
        // The corner is outside each of the boxes, so it must be farther away than the subject.
        EXPECT_GT(greyAt(*subject->depth, 0.99F, 0.99F), 0);
    }
}

TEST(Subject, IsFoundOnlyForAPackageThatAsksAndTheSameEachTime) {
    const auto findingsOf = [](AlgorithmRequirement requirement) {
        Analyzer analyzer;
        analyzer.setPicture(std::make_shared<AlgorithmImage>(discPicture({120, 90}, {0.5F, 0.5F}, 0.25F)));
        // An empty list states that there are no faces, which leaves the cut to what fills the
        // middle.
        analyzer.setGiven({.faces = std::vector<Face>{}});
        // Returns a copy, as the analyzer ends with this call.
        return *analyzer.findings(requirement);
    };
    EXPECT_FALSE(findingsOf({}).subject);
    const auto first = findingsOf({.subject = true}).subject;
    const auto second = findingsOf({.subject = true}).subject;
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(std::ranges::equal(first->mask->bytes(), second->mask->bytes()));

    // Flat pictures offer nothing to tell a subject by, and these are as small or narrow as they
    // come. Either answer will do, as long as nothing is thrown.
    for (const Size size : {Size{1, 1}, Size{3, 900}}) {
        Analyzer analyzer;
        analyzer.setPicture(std::make_shared<AlgorithmImage>(flatPicture(size, {128, 128, 128, 255})));
        analyzer.setGiven({.faces = std::vector<Face>{}});
        EXPECT_NO_THROW(static_cast<void>(analyzer.subject())) << size.width;
    }
}

}  // namespace
}  // namespace zelvo::test
