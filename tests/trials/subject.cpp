/*
 * Builds test pictures together with the faces in them, so that no face has to be looked for. The
 * pictures all derive from one sample file, and portraitFace() maps the sample's landmarks into
 * whatever part of a picture the portrait fills. Picture and box must therefore be laid out alike,
 * or the points miss the face. Subjects held in a static are built on the first call and then
 * reused.
 */
#include "trials/subject.h"

#include "cli/picture_file.h"
#include "core/face/standard_face.h"
#include "trials/pictures.h"

namespace zelvo::test {
namespace {

// The divisor that takes the landmarks below to the range 0 to 1. It has to be the size of the
// picture they were measured in.
constexpr glm::dvec2 sampleSize{512, 600};
/// As x, y pairs in the sample's pixels. With these given, a test need not load the face model.
constexpr std::array<double, 2 * Face::landmarkCount> sampleLandmarks{
    178.4, 204.5, 179.8, 216.0, 181.4, 227.3, 183.7, 238.3, 186.2, 249.2, 188.8, 259.9, 191.7, 270.5, 195.3, 281.1,
    199.5, 291.3, 204.5, 300.8, 210.5, 309.3, 218.0, 316.4, 226.6, 322.2, 236.0, 326.8, 246.2, 330.0, 257.8, 331.6,
    269.8, 331.8, 281.5, 330.8, 292.9, 328.4, 303.2, 324.2, 312.7, 318.8, 321.3, 312.6, 328.9, 305.4, 335.4, 296.4,
    340.9, 286.5, 345.6, 276.3, 349.3, 265.7, 351.6, 254.7, 353.2, 243.3, 354.5, 231.7, 355.3, 219.9, 355.7, 208.0,
    356.0, 196.1, 190.3, 191.2, 197.1, 174.3, 211.9, 165.8, 229.0, 164.9, 243.6, 170.0, 282.3, 162.1, 297.2, 153.9,
    314.3, 151.6, 330.6, 157.9, 339.8, 172.9, 265.1, 189.1, 266.1, 205.5, 267.0, 221.5, 267.7, 238.1, 246.4, 246.4,
    256.6, 249.7, 267.9, 252.9, 278.9, 249.1, 288.5, 245.5, 210.1, 196.4, 218.1, 189.1, 228.5, 188.5, 238.9, 195.4,
    229.1, 197.2, 218.6, 198.4, 291.1, 193.3, 300.8, 185.0, 311.3, 184.8, 320.2, 191.1, 311.9, 193.8, 301.5, 194.2,
    197.3, 180.1, 212.2, 173.2, 229.4, 172.7, 243.9, 177.8, 282.7, 169.9, 297.6, 161.7, 314.6, 159.0, 330.8, 163.6,
    223.3, 187.7, 223.8, 198.1, 224.0, 194.4, 306.0, 183.8, 306.7, 194.3, 306.0, 190.6, 252.8, 196.6, 277.8, 195.6,
    241.3, 227.2, 291.8, 226.1, 235.4, 239.2, 298.6, 237.9, 233.2, 280.0, 245.3, 273.6, 257.7, 271.5, 267.6, 273.6,
    277.7, 271.3, 290.4, 272.7, 302.8, 277.1, 290.6, 284.9, 278.3, 289.1, 267.9, 290.5, 257.5, 289.7, 245.2, 286.6,
    237.8, 279.4, 257.7, 278.4, 267.8, 279.1, 278.1, 277.6, 297.9, 277.1, 277.8, 279.1, 267.5, 280.4, 257.6, 279.6,
    222.9, 192.3, 305.7, 189.7};

// Reads the file again on each call, which is why the callers keep what they make of it.
Picture sample() {
    return cli::readPicture(ZELVO_SAMPLE_PORTRAIT).picture;
}

}  // namespace

Face portraitFace(Box place) {
    Face face;
    Landmarks106 points{};
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The first point, 178.4 of 512 and 204.5 of 600, becomes 0.348, 0.341. In the right half
        // of a picture, place {0.5, 0, 0.5, 1}, it lands at 0.674, 0.341.
        const glm::vec2 inSample = glm::dvec2(sampleLandmarks[2 * i], sampleLandmarks[2 * i + 1]) / sampleSize;
        points[i] = glm::vec2(place.x, place.y) + inSample * glm::vec2(place.width, place.height);
        face.points.push_back({points[i].x, points[i].y});
    }
    // The box closes around the points and is thus smaller than `place`, which holds the whole
    // portrait.
    face.box = boxAround(points);
    return face;
}

Analysis facesIn(const std::vector<Box>& boxes) {
    std::vector<Face> faces;
    for (int id = 10; const Box& box : boxes) faces.push_back({.box = box, .id = id++});
    return {.faces = faces};
}

Analysis rowOfFaces(int count) {
    std::vector<Box> boxes;
    const float share = 1 / float(count);
    // Each face takes the middle 0.8 of its share. With 4 faces a share is 0.25, so they are 0.2
    // wide and start at 0.025, 0.275 and so on, with gaps of 0.05.
    for (int i = 0; i < count; ++i) boxes.push_back({(float(i) + 0.1F) * share, 0.3F, 0.8F * share, 0.3F});
    return facesIn(boxes);
}

Subject portrait() {
    // Both sides shrink by half, so the landmarks, being fractions of the picture, fit unchanged.
    static const Subject subject{resized(sample(), {256, 300}), {.faces = {{portraitFace()}}}};
    return subject;
}

Subject fullSizePortrait() {
    static const Subject subject{sample(), {.faces = {{portraitFace()}}}};
    return subject;
}

Subject twoPortraits() {
    const Picture one = portrait().picture;
    // The remainder starts the portrait again at the middle: column 300 of 512 shows column 44.
    return {makePicture({2 * one.width, one.height}, [&](int x, int y) { return pixelAt(one, x % one.width, y); }),
            {.faces = {{portraitFace({0, 0, 0.5F, 1}), portraitFace({0.5F, 0, 0.5F, 1})}}}};
}

Subject benchmarkPortrait() {
    static const Subject subject = [] {
        constexpr Size frame{1920, 1080};
        const Picture enlarged = resized(sample(), {1300, 1524});
        // The portrait stands in the middle, and the sides mirror its margins.
        const int left = (frame.width - enlarged.width) / 2;
        Picture picture = makePicture(frame, [&](int x, int y) {
            // With left at 310, frame column 0 shows column 310 of the portrait, and 310 shows 0.
            // Past the right edge the minimum folds back: frame column 1610 gives 1300, which
            // becomes 1299. Rows are taken as they are, so the portrait's lower 444 rows are cut
            // off.
            const int column = std::abs(x - left);
            return pixelAt(enlarged, std::min(column, 2 * enlarged.width - 1 - column), y);
        });
        // The height share is 1524 / 1080, about 1.41. It must stay above 1, since the points are
        // fractions of the whole portrait, including the part below the frame.
        const glm::vec2 share = Size{enlarged.width, enlarged.height}.vec() / frame.vec();
        return Subject{std::move(picture), {.faces = {{portraitFace({(1 - share.x) / 2, 0, share.x, share.y})}}}};
    }();
    return subject;
}

}  // namespace zelvo::test
