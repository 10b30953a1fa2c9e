#pragma once

#include "core/face/curves.h"
#include "core/face/face_records.h"

namespace zelvo {

// The smooth outlines that the base landmarks imply. All of these take the landmarks in pixels.

Landmarks106 inPixels(const Landmarks106& points, glm::vec2 pictureSize);

/// From the centre of the left eye to that of the right one, which is the unit that faces are measured in.
Chord eyeLine(const Landmarks106& points);

/// Heights over the chord from the eye's left corner to its right one; y points down.
class EyeContour {
public:
    EyeContour(const Landmarks106& points, const landmark::Eye& eye);

    const Chord chord;

    /// The upper lid, and the lower one, which never lies above it.
    [[nodiscard]] glm::vec2 lidsAt(float x) const;

private:
    Arch upper_, lower_;
};

/// Heights over the chord between the corners of the mouth; y points down.
class LipsContour {
public:
    explicit LipsContour(const Landmarks106& points);

    const Chord chord;

    /// From top to bottom and never crossing: the edges of the upper lip, then those of the lower lip.
    [[nodiscard]] glm::vec4 edgesAt(float x) const;
    /// The x of the opening's left and right corner.
    [[nodiscard]] glm::vec2 opening() const;

private:
    Arch top_, openingTop_, openingBottom_, bottom_;
};

/// The edges of a brow, both from its tail to the end by the nose.
class BrowContour {
public:
    enum class Side { Left, Right };

    BrowContour(const Landmarks106& points, Side side);

    [[nodiscard]] glm::vec2 topAt(float share) const { return alongSpline(top_, share); }
    [[nodiscard]] glm::vec2 bottomAt(float share) const { return alongSpline(bottom_, share); }

private:
    std::array<glm::vec2, 5> top_{}, bottom_{};
};

/// The record's points are divided by the picture's size.
FaceExtraRecord traceContours(const Landmarks106& points, glm::vec2 pictureSize);

bool mouthIsOpen(const Landmarks106& points);

}  // namespace zelvo
