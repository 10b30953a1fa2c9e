// Finds the object under a rough stroke with Rother, Kolmogorov and Blake, "GrabCut", 2004, on a small picture, and
// places its edge anew on a larger one. Each mask is answered by itself, since the canvas is what adds them up.

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <future>
#include <limits>
#include <memory>
#include <numeric>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "analysis/colour_cut.h"
#include "analysis/each_at_once.h"
#include "analysis/matrices.h"
#include "analysis/node.h"
#include "analysis/subject/subject_mask.h"

namespace zelvo::nodes {
namespace {

constexpr int maskSlot = 1;
/// Longer sides, in pixels.
constexpr int cutSide = 224;
constexpr int fineCutSide = 320;
constexpr int matteSide = 1280;

/// Whether a picture of that size is the coarser sketch, which both packages cut.
bool isCoarserSketch(cv::Size size) {
    return std::max(size.width, size.height) <= cutSide;
}
constexpr int cutIterations = 2;
/// Between neighbouring pixels, of 255.
constexpr double edgeContrast = 18;
/// Of the stroke or the frame: less than this is taken for an accident.
constexpr double leastShare = 0.1;
/// The colour models cannot be fitted to fewer pixels.
constexpr int leastSamples = 8;
/// Specks of light or dirt inside the object are smaller than this share of it, and real openings larger.
constexpr double largestHoleShare = 0.02;
/// Of the first guess's size: how far the colour cut may move its outline.
constexpr double reachShare = 0.5;
/// Of the object: more than this beyond that reach is another thing, of alike colours, that touches it.
constexpr double largestStrayShare = 0.01;
/// Of the stroke where it lies on the object: a cut that keeps less has mistaken the most striking part of the object
/// for all of it.
constexpr double leastKeptShare = 0.75;
/// Of the same: a cut that keeps less has shrunk onto a small part of the object, such as an eye, wherever along the
/// stroke that lies.
constexpr double leastShrunkShare = 0.25;
/// Of the first cut: a cut with the stroke held that keeps more than this many times as much has found the object that
/// the first shrank from, as where a stroke down the middle of a furry face kept little but that middle.
constexpr double largestHeldGrowth = 2;
/// Of the stroke's length: how near its ends count as them.
constexpr double endShare = 0.15;
/// Of the area of the stroke where it lies on the object: what a cut with it held must add to the first cut to be
/// taken for the object.
constexpr double leastGrowth = 1;
/// Of the picture's sides: a cut with the stroke held is made on a smaller picture, which is quicker and less misled by
/// fine texture such as fur.
constexpr double heldCutScale = 0.6;
/// Of the stroke's depth, the distance from its edge at its middle: where a stroke is deeper than this, it lies on the
/// object more surely than along its edges, which a rough stroke runs over.
constexpr double middleDepth = 0.5;
/// In the same depths: how near to where the first cut left out the middle of the stroke a cut with that middle held
/// may add to it.
constexpr double regainReach = 3;
/// Of that middle: where the first cut leaves out less, it has only trimmed the middle along the object's outline, and
/// what a cut with the middle held adds there is what the middle ran over.
constexpr double leastMiddleLeftOut = 0.05;
/// Of each side of a stroke's rim, between its ends: where more of it lies off what its middle reaches, it ran off the
/// object there. A stroke along an object's edge runs off it on one side only.
constexpr double leastRimOffObject = 0.1;
/// Of the picture's longer side: how far in from the frame the backdrop is sampled where the object fills most of it.
constexpr double frameBandShare = 0.03;
/// Of 255, the spread of grey over a few pixels below which a part of the frame is plain: a wall or a sky, often out
/// of focus. Fur, cloth and skin have more.
constexpr double plainSpread = 3;
constexpr int plainSide = 5;
/// Of the plain frame: a cut whose backdrop was learnt from it and that still keeps more has not told the two apart.
constexpr double largestPlainTaken = 0.1;
/// Of the frame that such a cut keeps: it is the object running off the picture only where it has the colours of the
/// stroke on the object, within `likeColours` in Lab. Else the cut has taken in other things on the frame, which
/// the plain backdrop did not teach it to leave out.
constexpr double largestUnlikeFrame = 0.25;
constexpr float likeColours = 20;
constexpr int strokeColours = 8;
/// Of the picture: a cut that keeps more has found no backdrop.
constexpr double largestShare = 0.9;
/// Of the stroke: where less is taken to lie on the object, the test of what is calm may have taken the object for
/// backdrop, as where fur is as calm as the wall behind it.
constexpr double leastSeededShare = 0.5;
/// Of the stroke: a first cut that keeps less may have stopped at a part of the object unlike the rest, as a cheek out
/// of focus.
constexpr double leastStrokeKept = 0.75;
/// Of the first cut: a cut from the frame that keeps all of it but this little, and adds a part of the first sizes
/// below, has found a part of the object that the first cut stopped short of, such as a cheek out of focus beside a
/// sharper face. What adds more is another thing, which the guards of that cut, set against a plain backdrop, do not
/// keep out.
constexpr double largestPartLeftOut = 0.02;
constexpr double leastPartAdded = 0.1;
constexpr double largestPartAdded = 1.0 / 3;
/// Where the cut from the frame adds more, the part of it that lies within the first cut's hull and beyond the
/// strongest edges from what it adds along the frame outside that hull may still be of the object, as the photo's own
/// wall between the head and the shoulders of a figure that fills the frame. It is, where that part is no larger than
/// the first cut, and where the edge between it and the rest is this many times as strong as the picture is, on
/// average, within all that the cut from the frame adds: an outline, rather than a seam that the watershed drew across
/// a backdrop of one kind, as beside a head on shoulders, where the cut from the frame took in the table behind.
constexpr double largestPartWithin = 1;
constexpr double leastSeamContrast = 3;
/// Of the first cut: a part that it adds beyond the first guess along a side of the frame, and that is larger, is the
/// object running off the picture there rather than a thing beside it.
constexpr double largestThingAlongFrame = 0.25;
/// Of the stretch over which such a part meets a side of the frame: how many times as far in from that side it may
/// reach. A thing beside the object lies along the side; a part that reaches farther in meets the side only narrowly
/// and runs on into the picture, as the object's own dark shoulder that the colour cut joined across the outline to a
/// dark cap beside it, which meets the side only near a corner.
constexpr double largestReachFromFrame = 3;
/// Of a thing behind the object that the coarser cut left out: where the finer cut keeps more of it, it has kept the
/// thing.
constexpr double leastOfThingBehindKept = 0.8;
/// Of the finer picture's longer side: how far beyond the coarser cut's outline the finer one may reach as a finer
/// shape of the same object, such as a thin handle.
constexpr double finerReach = 0.02;
/// Of the finer cut: a part that lies beyond that reach and is larger is another thing, which the finer picture's
/// edges let in, where the coarser cut has found an object of about the same size.
constexpr double largestFinerPart = 0.1;
/// In its own widths: how far from the coarser cut a thin strip that the finer cut adds may run and still be a finer
/// shape of the object's outline, as a rim along it. One that runs farther, as a pole behind a thin handle, is a thing
/// beside the object.
constexpr double largestStripRun = 2;
/// Of the stroke: a part that the coarser cut keeps and the finer one leaves out, and that holds more of it, was
/// stroked over as the object. Where it holds less, the coarser cut has only run on along the stroke's rim, over what a
/// rough stroke runs over beside the object.
constexpr double leastStrokeLeftOut = 0.05;
/// Of the finer cut: a coarser one that keeps less may have mistaken a part of the object for all of it.
constexpr double leastCoarserShare = 0.5;
/// Intersection over union: how much of what the finer cut from the frame keeps the coarser one has to keep too, for
/// the two to have found one object.
constexpr double leastSharedShare = 0.8;
/// Of a thing that the finer cut took in beside the object: where more of it is of colours found neither in what the
/// cut left out nor in what the coarser cut kept, it is no part of the backdrop, and may be the object's own, as the
/// suit below a collar.
constexpr double largestStrangeShare = 0.5;
/// Of the finer cut: parts that it adds away from the stroke and the coarser cut, which are judged again where they
/// add up to more. Slivers along the outline are not worth another cut.
constexpr double leastDoubtedShare = 0.02;
/// Of the object: a part of it whose colours the stroke never met is judged as a thing behind it only from this size
/// up. Smaller ones, as a shine or a button, are details of the object.
constexpr double leastThingBehindShare = 0.1;
/// Of the outline of such a part: more than this on the backdrop, and it stands out from the object rather than lying
/// within it, as a spoon in a saucer does.
constexpr double leastOutlineOnBackdrop = 0.4;
/// The radius of the largest disc within a part, over the root of its area: about 0.56 for a disc, 0.35 for a strip
/// twice as long as it is wide. A thing behind the object shows much of its round; a rim or a shaded side of the
/// object of colours unlike the stroke's runs along its outline as a thin crescent.
constexpr double leastThingBehindThickness = 0.4;
/// Of the seam between a thing split off at the strongest edge within it and the rest of the object: where more lies
/// on an edge of the picture, the one stands before the other all along it. The object's own shade fades into it
/// somewhere along the way.
constexpr double leastSeamOnEdge = 0.9;
/// Of the piece of colours unlike the stroke's that such a thing is split off from: what must lie on the object's
/// side of that edge for the piece to have run on into the object. Less is the trace of the watershed's own line.
constexpr double leastNearSideShare = 0.05;
/// The same thickness for such a thing: a thinner one is a rim along the object's outline, sharp as its edge may be.
constexpr double leastSplitThickness = 0.25;
/// Of the object's solidity, its area over that of its convex hull: a part whose loss leaves the rest less solid by
/// more than this was holding it together, as the joint of a bent arm does.
constexpr double largestSolidityLoss = 0.1;
/// Of the picture's longer side: how near to the first guess a part's outline counts as along it. A guess by edges
/// stops a few pixels short of a sharp rim, in the shade along it.
constexpr double alongGuess = 0.02;
/// Of a part's outline: where more lies along the first guess, the part lies within the object's outline rather than
/// beside it.
constexpr double leastOutlineAlongGuess = 0.5;
/// Of the first guess's solidity: a part whose addition leaves it more solid by this much fills a gap in its outline,
/// as the top of a cup seen from above does.
constexpr double leastSolidityGain = 0.1;
/// Of the picture's longer side: how far around a part the backdrop beside it is sampled.
constexpr double shadowBeside = 0.03;
/// Of the stroke: where more of it lies on a person below one of the faces, the person was meant, whatever parts of
/// them the stroke met.
constexpr double leastStrokeOnPerson = 0.5;
/// Of what surely belongs to that person by the analysis, as the middle of the face and the chest below it: a cut that
/// keeps as much has found the person already.
constexpr double leastSureKept = 0.95;
/// Of the cut's outline: where less runs along the person's, within `personEdge` of the picture's longer side, the cut
/// lies within them, as a thing that they hold before them does, and the stroke was meant for it. A part of the person,
/// as the face, the cap or the coat, shares much of its outline with theirs.
constexpr double leastOutlineAlongPerson = 0.15;
constexpr double personEdge = 0.01;
/// Of the picture's longer side: how far beyond the person's outline as the analysis found it the cut may run and
/// still be of them, as a sleeve or hair that the analysis' coarser cut left out.
constexpr double personReach = 0.02;
/// Of the cut: parts beyond that reach that are smaller are slivers along the person's outline.
constexpr double leastBesidePersonShare = 0.01;
/// In L of Lab, from 0 to 100: a part that is darker by this much than the backdrop beside it may be a cast shadow.
constexpr double leastShadowDepth = 25;
/// Of the rest of the cut: a larger part is of the object, such as a body in dark clothes below the face.
constexpr double largestShadowShare = 0.15;
/// The same for a part that is a band, no thicker than `thinShadow` by `thicknessOf`: the shade that a saucer casts on
/// the table runs along its foot, where a body below a face is about as broad as it is tall.
constexpr double largestBandShadowShare = 0.3;
constexpr double thinShadow = 0.25;
/// In a and b of Lab: a colour of less chroma is about grey, as black cloth is, and its hue says nothing.
constexpr double leastHuedChroma = 6;
/// The cosine of the angle between two hues in a and b, above which they are alike: within some 37 degrees.
constexpr double alikeHues = 0.8;
/// Of the outline of a dark part of a cut: the most that may meet the backdrop for it to be a shadow that the cut ran
/// into. A cast shadow's edge is soft, and the cut's outline stops in the half-light beyond its dark core, which it
/// rings. A dark part of the object's own, as its shaded side, reaches the object's sharp outline.
constexpr double largestSharpShare = 0.07;

cv::Mat resized(const cv::Mat& matrix, cv::Size size) {
    cv::Mat result;
    cv::resize(matrix, result, size, 0, 0, size.width < matrix.cols ? cv::INTER_AREA : cv::INTER_LINEAR);
    return result;
}

/// The largest step between neighbouring pixels in any channel, of 255, with specks smoothed away first.
cv::Mat1b contrastOf(const cv::Mat3b& picture) {
    cv::Mat range;
    cv::medianBlur(picture, range, 3);
    cv::morphologyEx(range, range, cv::MORPH_GRADIENT, {});
    std::vector<cv::Mat> channels;
    cv::split(range, channels);
    return cv::max(cv::max(channels[0], channels[1]), channels[2]);
}

/// Where the picture has no edge.
cv::Mat1b calmPartOf(const cv::Mat3b& picture) {
    return contrastOf(picture) <= edgeContrast;
}

bool isMuchOf(const cv::Mat1b& part, const cv::Mat1b& whole) {
    return cv::countNonZero(part & whole) > leastShare * cv::countNonZero(whole);
}

struct FirstGuess {
    cv::Mat1b object;
    /// The stroke, less where it ran over the backdrop.
    cv::Mat1b seeds;
    /// Of those, where the stroke's rim ran off a thin object on both sides of it, as along a handle; else none.
    cv::Mat1b offObject;
    /// The watershed from the stroke's middle alone, where one was made.
    cv::Mat1b fromMiddle;
};

/// How far each pixel of a stroke lies from its edge, and the most.
std::pair<cv::Mat1f, double> depthOf(const cv::Mat1b& stroke) {
    cv::Mat1f depth;
    cv::distanceTransform(stroke, depth, cv::DIST_L2, 3);
    double deepest = 0;
    cv::minMaxLoc(depth, nullptr, &deepest);
    return {depth, deepest};
}

/// Where a stroke is more than `middleDepth` as deep as at its deepest.
cv::Mat1b middleOf(const cv::Mat1b& stroke) {
    const auto [depth, deepest] = depthOf(stroke);
    return depth >= middleDepth * deepest;
}

/// The top, left and right lines of the frame; the bottom is left open, as people stand on it.
struct FrameLines {
    explicit FrameLines(cv::Size size)
        : top(line(size, {0, 0, size.width, 1})),
          left(line(size, {0, 0, 1, size.height})),
          right(line(size, {size.width - 1, 0, 1, size.height})) {}

    static cv::Mat1b line(cv::Size size, cv::Rect where) {
        cv::Mat1b mask = cv::Mat1b::zeros(size);
        mask(where).setTo(255);
        return mask;
    }

    cv::Mat1b top, left, right;
};

/// The picture's outermost pixels, on all four sides.
cv::Mat1b outermostOf(cv::Size size) {
    cv::Mat1b frame = cv::Mat1b::zeros(size);
    cv::rectangle(frame, cv::Rect({}, size), 255);
    return frame;
}

/// What reaches the top or both sides without crossing an edge, and a little more: backdrop, where a stroke has run
/// over the object.
cv::Mat1b overshootOf(const cv::Mat1b& calm) {
    const FrameLines frame(calm.size());
    cv::Mat1b overshoot = partsTouching(calm, frame.top) | partsTouching(partsTouching(calm, frame.left), frame.right);
    cv::dilate(overshoot, overshoot, {}, {-1, -1}, 2);
    return overshoot;
}

/// A small picture to cut, with what its cuts need of it before any stroke is known. It is made while the finger is
/// still down: reducing the picture, weighing its edges in each space that it is cut in, and finding its calm and plain
/// parts would else delay every cut after the lift.
struct SketchPicture {
    SketchPicture(const cv::Mat& large, int side);

    cv::Mat3b picture;
    /// Where the picture has no edge, and the `overshootOf` that.
    cv::Mat1b calm, overshoot;
    /// Where the picture is plain along the frame.
    cv::Mat1b plainFrame;
    cv::Mat3f lab;
    /// The `lab` that the colour cut in Lab is made of.
    cv::Mat3b labBytes;
    /// Of the picture and of its Lab, cutting nothing yet: each cut starts from a copy.
    ColourCut inOwnColours, inLab;
    /// Of the picture at `heldCutScale`, likewise.
    ColourCut held;
};

/// The watershed (Meyer, "Color Image Segmentation", 1992) of the picture from `markers`, which it fills: each pixel
/// goes to the marker that reaches it across the weakest edges, and lines between them are -1. The picture's own
/// outermost pixels are left to the markers rather than to the lines.
cv::Mat1i watershedOf(const cv::Mat3b& picture, const cv::Mat1i& markers) {
    // The watershed takes the outermost pixels for itself.
    cv::Mat padded;
    cv::Mat filled;
    cv::copyMakeBorder(picture, padded, 1, 1, 1, 1, cv::BORDER_REPLICATE);
    cv::copyMakeBorder(markers, filled, 1, 1, 1, 1, cv::BORDER_REPLICATE);
    cv::watershed(padded, filled);
    return cv::Mat1i(filled(cv::Rect({1, 1}, markers.size()))).clone();
}

/// Steps from `from` to each pixel of `mask` along paths within it, and the farthest pixel; -1 off the paths.
std::pair<cv::Mat1i, cv::Point> stepsWithin(const cv::Mat1b& mask, cv::Point from) {
    cv::Mat1i steps(mask.size(), -1);
    std::deque<cv::Point> queue{from};
    steps(from) = 0;
    cv::Point last = from;
    while (!queue.empty()) {
        last = queue.front();
        queue.pop_front();
        for (const cv::Point step : {cv::Point(1, 0), cv::Point(-1, 0), cv::Point(0, 1), cv::Point(0, -1)}) {
            const cv::Point next = last + step;
            if (next.inside({0, 0, mask.cols, mask.rows}) && mask(next) != 0 && steps(next) < 0) {
                steps(next) = steps(last) + 1;
                queue.push_back(next);
            }
        }
    }
    return {steps, last};
}

/// The ends of a stroke, as found along it: the pixels of it within `endShare` of its length from each.
struct StrokeEnds {
    explicit StrokeEnds(const cv::Mat1b& stroke) {
        cv::Point any;
        cv::minMaxLoc(stroke, nullptr, nullptr, nullptr, &any);
        const cv::Point first = stepsWithin(stroke, any).second;
        const auto [fromFirst, last] = stepsWithin(stroke, first);
        const cv::Mat1i fromLast = stepsWithin(stroke, last).first;
        const int near = cvCeil(endShare * fromFirst(last));
        one = (fromFirst >= 0) & (fromFirst <= near);
        other = (fromLast >= 0) & (fromLast <= near);
    }

    cv::Mat1b one, other;
};

/// Whether a cut holds some of the stroke near both of its ends.
bool holdsBothEnds(const cv::Mat1b& cut, const cv::Mat1b& stroke) {
    const StrokeEnds ends(stroke);
    return cv::countNonZero(cut & ends.one) > 0 && cv::countNonZero(cut & ends.other) > 0;
}

/// Whether more than `leastRimOffObject` of the `rim` of the stroke on each side of it, between its ends, is `off`.
bool runsOffOnBothSides(const cv::Mat1b& rim, const cv::Mat1b& off, const cv::Mat1b& stroke) {
    const StrokeEnds ends(stroke);
    cv::Mat1i parts;
    cv::Mat1i stats;
    cv::Mat centroids;
    const int count = cv::connectedComponentsWithStats(rim & ~(ends.one | ends.other), parts, stats, centroids, 8);
    if (count < 3) return false;
    // The two sides are the largest parts; a bend of the stroke can leave crumbs.
    std::vector<int> bySize(static_cast<std::size_t>(count - 1));
    std::iota(bySize.begin(), bySize.end(), 1);
    std::ranges::sort(bySize, std::greater{}, [&](int part) { return stats(part, cv::CC_STAT_AREA); });
    return std::ranges::all_of(std::span(bySize).first(2), [&](int part) {
        const cv::Mat1b side = parts == part;
        return cv::countNonZero(side & off) > leastRimOffObject * cv::countNonZero(side);
    });
}

/// A first guess by edges alone, since the stroke has seldom met all of the object's colours: a watershed between the
/// stroke and the frame.
FirstGuess guessFromEdges(const SketchPicture& sketched, const cv::Mat1b& stroke) {
    const cv::Mat3b& picture = sketched.picture;
    const cv::Mat1b& calm = sketched.calm;
    const cv::Mat1b& overshoot = sketched.overshoot;
    const FrameLines lines(stroke.size());
    const cv::Mat1b frame = lines.top | lines.left | lines.right;

    // Unless the overshoot is nearly all of the stroke: then the backdrop was meant.
    const cv::Mat1b seeds = isMuchOf(~overshoot, stroke) ? cv::Mat1b(stroke & ~overshoot) : stroke;
    const cv::Mat1b beyond = frame & ~partsTouching(calm, seeds);

    cv::Mat1i markers = cv::Mat1i::zeros(stroke.size());
    markers.setTo(1, isMuchOf(beyond, frame) ? beyond : frame);
    markers.setTo(2, seeds);
    const cv::Mat1b guess = watershedOf(picture, markers) == 2;
    // A rough stroke along a thin part of the object is wider than it, and its rim runs over what lies on both sides
    // of it, as a saucer and a table either side of a handle, which a watershed from all of it then takes in. Only its
    // middle surely lies on the object: where the watershed from that alone leaves out much of the rim on either side,
    // that rim lay off the object. Where it leaves out the rim on one side only, the stroke ran along the object's
    // edge there, or the middle met an edge within a broad object.
    const cv::Mat1b middle = middleOf(stroke);
    const cv::Mat1b none = cv::Mat1b::zeros(stroke.size());
    if (cv::countNonZero(seeds & middle) < leastSamples) return {guess, seeds, none};
    markers.setTo(0, seeds & ~middle);
    const cv::Mat1b fromMiddle = watershedOf(picture, markers) == 2;
    const cv::Mat1b offObject = seeds & ~fromMiddle;
    if (!runsOffOnBothSides(stroke & ~middle, offObject, stroke)) return {guess, seeds, none, fromMiddle};
    return {fromMiddle, seeds, offObject, fromMiddle};
}

/// Only what lies outside `reach` is held for backdrop, and only what is `held`, if anything, for object: not even the
/// stroke is certain, since a rough one runs over the object's edge. `models`, where a cut of the same picture has
/// fitted them already, spare this one a fresh fit and a round.
cv::Mat1b cutByColour(ColourCut& cut, const cv::Mat1b& guess, const cv::Mat1b& reach, ColourModels& models,
                      const cv::Mat1b& held = {}) {
    const int guessed = cv::countNonZero(guess);
    if (guessed < leastSamples || static_cast<int>(guess.total()) - guessed < leastSamples) return guess;
    cv::Mat1b labels(guess.size(), cv::GC_BGD);
    labels.setTo(cv::GC_PR_BGD, reach);
    labels.setTo(cv::GC_PR_FGD, guess);
    if (!held.empty()) labels.setTo(cv::GC_FGD, held);
    const bool fresh = models.background.empty();
    // A fresh start draws on the thread's random numbers, and the same stroke must give the same cut.
    const FreshRandomNumbers freshStart;
    cut.cut(labels, models, fresh ? cutIterations : 1, fresh ? ColourCut::Fit::fresh : ColourCut::Fit::again);
    return (labels == cv::GC_PR_FGD) | (labels == cv::GC_FGD);
}

/// Whether most of the stroke was taken for overshoot: where the object is as calm as the backdrop beside it, as fur
/// before a wall out of focus, a cut from those seeds has learnt little of the object's colours.
bool isMostlyOvershot(const cv::Mat1b& stroke, const cv::Mat1b& seeds) {
    return cv::countNonZero(seeds) < leastSeededShare * cv::countNonZero(stroke);
}

/// Intersection over union.
double overlapOf(const cv::Mat1b& one, const cv::Mat1b& other) {
    const int united = cv::countNonZero(one | other);
    return united == 0 ? 0 : cv::countNonZero(one & other) / double(united);
}

cv::Size heldCutSizeOf(cv::Size size) {
    return {std::max(cvRound(heldCutScale * size.width), 1), std::max(cvRound(heldCutScale * size.height), 1)};
}

/// With `held`, less its rim, held as object.
cv::Mat1b cutHolding(const SketchPicture& sketched, const cv::Mat1b& guess, const cv::Mat1b& held) {
    const cv::Size size = heldCutSizeOf(guess.size());
    cv::Mat1b core;
    cv::erode(held, core, {});
    ColourModels models;
    ColourCut small(sketched.held);
    const cv::Mat1b cut =
        cutByColour(small, resized(guess, size) > 127, cv::Mat1b(size, 255), models, resized(core, size) > 127);
    return resized(cut, guess.size()) > 127;
}

/// Colour models fitted to the given pixels alone, not to all of the picture as a cut of it would.
ColourModels modelsOf(const cv::Mat3b& picture, const cv::Mat1b& background, const cv::Mat1b& foreground) {
    std::vector<cv::Vec3b> pixels;
    std::vector<std::uint8_t> labels;
    for (int i = 0; i < static_cast<int>(picture.total()); ++i) {
        if (background(i) == 0 && foreground(i) == 0) continue;
        pixels.push_back(picture(i));
        labels.push_back(background(i) != 0 ? cv::GC_BGD : cv::GC_FGD);
    }
    ColourModels models;
    cv::Mat row = cv::Mat3b(pixels).reshape(3, 1);
    cv::Mat rowLabels = cv::Mat1b(labels).reshape(1, 1);
    const FreshRandomNumbers fresh;
    cv::grabCut(row, rowLabels, {}, models.background, models.foreground, 0, cv::GC_INIT_WITH_MASK);
    return models;
}

/// A band inside the top and the sides of the frame, as the bottom is where people stand.
cv::Mat1b frameBandOf(cv::Size size) {
    const int band = std::max(1, cvRound(frameBandShare * std::max(size.width, size.height)));
    cv::Mat1b inBand(size, 255);
    inBand(cv::Rect(band, band, size.width - 2 * band, size.height - band) & cv::Rect({}, size)).setTo(0);
    return inBand;
}

/// Where grey varies little over a few pixels.
cv::Mat1b plainPartOf(const cv::Mat3b& picture) {
    cv::Mat1b bytes;
    cv::cvtColor(picture, bytes, cv::COLOR_RGB2GRAY);
    cv::Mat1f grey;
    bytes.convertTo(grey, CV_32F);
    cv::Mat1f mean, meanOfSquares;
    cv::blur(grey, mean, {plainSide, plainSide});
    cv::blur(grey.mul(grey), meanOfSquares, {plainSide, plainSide});
    return meanOfSquares - mean.mul(mean) < plainSpread * plainSpread;
}

/// CIE Lab of sRGB under D65, as L from 0 to 100. Worked out here rather than by the colour library, whose first
/// conversion fills large tables, which takes longer than the cut that asks for it, and which two threads that first
/// convert at once both fill, one over the other as the other reads them.
cv::Mat3f labOf(const cv::Mat3b& picture) {
    std::array<float, 256> linearOf{};
    for (std::size_t v = 0; v < linearOf.size(); ++v) linearOf[v] = lightOf(float(v) / 255);
    const auto root = [](float t) { return t > 0.008856F ? std::cbrt(t) : 7.787F * t + 16.0F / 116; };
    cv::Mat3f lab(picture.size());
    lab.forEach([&](cv::Vec3f& out, const int* at) {
        const cv::Vec3b& in = picture(at[0], at[1]);
        const float r = linearOf[in[0]], g = linearOf[in[1]], b = linearOf[in[2]];
        const float x = (0.412453F * r + 0.357580F * g + 0.180423F * b) / 0.950456F;
        const float y = 0.212671F * r + 0.715160F * g + 0.072169F * b;
        const float z = (0.019334F * r + 0.119193F * g + 0.950227F * b) / 1.088754F;
        const float fy = root(y);
        out = {y > 0.008856F ? 116 * fy - 16 : 903.3F * y, 500 * (root(x) - fy), 200 * (fy - root(z))};
    });
    return lab;
}

/// Lab as bytes for the colour cut: lightness spread over them as grey is, and a and b in their own units about the
/// middle.
cv::Mat3b labBytesOf(const cv::Mat3f& lab) {
    cv::Mat3b bytes(lab.size());
    bytes.forEach([&](cv::Vec3b& out, const int* at) {
        const cv::Vec3f& colour = lab(at[0], at[1]);
        out = {cv::saturate_cast<std::uint8_t>(2.55F * colour[0]), cv::saturate_cast<std::uint8_t>(128 + colour[1]),
               cv::saturate_cast<std::uint8_t>(128 + colour[2])};
    });
    return bytes;
}

/// The pixels of `where` whose colour lies far from all the main colours of `marked`, in Lab.
cv::Mat1b unlikeColoursOf(const cv::Mat3f& lab, const cv::Mat1b& marked, const cv::Mat1b& where) {
    cv::Mat1f samples;
    for (int i = 0; i < static_cast<int>(lab.total()); ++i) {
        const cv::Vec3f& colour = lab(i);
        if (marked(i) != 0) samples.push_back(cv::Mat1f(cv::Matx13f(colour[0], colour[1], colour[2])));
    }
    if (samples.rows < strokeColours) return where.clone();
    cv::Mat labels;
    cv::Mat1f centres;
    {
        const FreshRandomNumbers fresh;
        cv::kmeans(samples, strokeColours, labels, {cv::TermCriteria::COUNT, 10, 0}, 1, cv::KMEANS_PP_CENTERS, centres);
    }
    cv::Mat1b unlike = cv::Mat1b::zeros(lab.size());
    unlike.forEach([&](std::uint8_t& far, const int* at) {
        if (where(at[0], at[1]) == 0) return;
        const cv::Vec3f& colour = lab(at[0], at[1]);
        float nearest = std::numeric_limits<float>::max();
        for (int c = 0; c < centres.rows; ++c) {
            const cv::Vec3f offset = colour - cv::Vec3f(centres(c, 0), centres(c, 1), centres(c, 2));
            nearest = std::min(nearest, offset.dot(offset));
        }
        far = nearest > likeColours * likeColours ? 255 : 0;
    });
    return unlike;
}

/// The area over that of the convex hull.
double solidityOf(const cv::Mat1b& mask) {
    std::vector<cv::Point> points;
    cv::findNonZero(mask, points);
    if (points.size() < 3) return 1;
    std::vector<cv::Point> hull;
    cv::convexHull(points, hull);
    return cv::countNonZero(mask) / std::max(cv::contourArea(hull), 1.0);
}

/// The convex hull of the mask, filled.
cv::Mat1b hullOf(const cv::Mat1b& mask) {
    cv::Mat1b hull = cv::Mat1b::zeros(mask.size());
    std::vector<cv::Point> points;
    cv::findNonZero(mask, points);
    if (points.size() < 3) return hull;
    std::vector<cv::Point> corners;
    cv::convexHull(points, corners);
    cv::fillConvexPoly(hull, corners, 255);
    return hull;
}

/// The first guess with the parts beside it that complete it. A strong edge within the object, as the white rim of a
/// cup seen from above, can give the frame's side of the watershed all that the rim rings, the coffee too, and the
/// colour models then learn those colours as the backdrop's. Such a part has colours unlike the band along the frame
/// outside the guess, runs along the guess for most of its outline, and fills a gap in the guess's outline. A thing
/// behind the object of colours as unlike shows more of its own round, and leaves the object less solid, not more.
cv::Mat1b completedGuessOf(const SketchPicture& sketched, const cv::Mat1b& guess) {
    const cv::Mat1b backdrop = frameBandOf(guess.size()) & ~guess;
    if (cv::countNonZero(backdrop) < strokeColours) return guess;
    cv::Mat1b unlike = unlikeColoursOf(sketched.lab, backdrop, ~guess);
    cv::morphologyEx(unlike, unlike, cv::MORPH_OPEN, {});
    const int reach = std::max(1, cvRound(alongGuess * std::max(guess.cols, guess.rows)));
    const cv::Mat disc = cv::getStructuringElement(cv::MORPH_ELLIPSE, {2 * reach + 1, 2 * reach + 1});
    cv::Mat1b object = guess.clone();
    double solidity = solidityOf(object);
    for (bool grew = true; grew;) {
        grew = false;
        cv::Mat1b near;
        cv::dilate(object, near, disc);
        cv::Mat1i parts;
        cv::Mat1i stats;
        cv::Mat centroids;
        const int count = cv::connectedComponentsWithStats(unlike & ~object, parts, stats, centroids, 4);
        // Most parts lie far from the guess, and each is looked at only where it comes near, and only around itself.
        std::vector<bool> isNear(static_cast<std::size_t>(count));
        for (int i = 0; i < static_cast<int>(parts.total()); ++i) {
            if (near(i) != 0) isNear[static_cast<std::size_t>(parts(i))] = true;
        }
        for (int part = 1; part < count; ++part) {
            if (!isNear[static_cast<std::size_t>(part)]) continue;
            const cv::Rect box = cv::Rect(stats(part, cv::CC_STAT_LEFT) - 1, stats(part, cv::CC_STAT_TOP) - 1,
                                          stats(part, cv::CC_STAT_WIDTH) + 2, stats(part, cv::CC_STAT_HEIGHT) + 2) &
                                 cv::Rect({}, guess.size());
            const cv::Mat1b piece = parts(box) == part;
            // With what it rings, as the rim rings the coffee, whose colours may be the backdrop's.
            const cv::Mat1b edgeOfBox =
                ~FrameLines::line(box.size(), cv::Rect(1, 1, box.width - 2, box.height - 2) & cv::Rect({}, box.size()));
            const cv::Mat1b filled = ~partsTouching(~piece, edgeOfBox) & ~object(box);
            cv::Mat1b outline;
            cv::dilate(filled, outline, {});
            outline &= ~filled;
            if (cv::countNonZero(outline & near(box)) <= leastOutlineAlongGuess * cv::countNonZero(outline)) continue;
            cv::Mat1b completed = object.clone();
            completed(box) |= filled;
            if (const double completedSolidity = solidityOf(completed);
                completedSolidity >= solidity + leastSolidityGain) {
                object = completed;
                solidity = completedSolidity;
                grew = true;
            }
        }
    }
    return object;
}

/// A cut from the frame, or, where it is refused only for the other things that it takes in along the frame, that cut
/// as it was made, for the step that takes of it no more than lies within the first cut's outline.
struct FrameCut {
    cv::Mat1b cut;
    cv::Mat1b withOthers;
};

/// Made with the colour models of the object fitted to the first guess, and those of the backdrop to where the band
/// along the frame is plain. Where the object's own colours fill most of the picture, what lies outside the first guess
/// is mostly more of the object, and would teach the backdrop its colours. Empty where the frame has too little that is
/// plain, where the cut still keeps much of that, or where it takes in other things along the frame; in that last case
/// alone the cut is given as `withOthers`. The models and the edges are those of `colours`, the picture's own or
/// another space's, which `colourCut` cuts. Where `fewSeeds`, the stroke met little of the object, and the guess may
/// hold little but what it met, as an eye: models of the object fitted to that alone take a part of the object out of
/// focus for the plain backdrop, whose colours it nearly has, as a cat's ear before a wall. Once the cut has found the
/// object, they are fitted again to all that it found, the backdrop's still to the plain band alone, and the round is
/// made again; it stands where it passes the same guards. That round does not hold the band for backdrop, which would
/// blind the guards to models that no longer tell the two apart.
FrameCut cutFromFrame(ColourCut& colourCut, const SketchPicture& sketched, const cv::Mat3b& colours,
                      const cv::Mat1b& guess, const cv::Mat1b& seeds, bool fewSeeds) {
    const cv::Mat3b& picture = sketched.picture;
    const cv::Mat3f& lab = sketched.lab;
    const cv::Mat1b inBand = frameBandOf(picture.size());
    const cv::Mat1b& backdrop = sketched.plainFrame;
    const cv::Mat1b object = (guess | seeds) & ~backdrop;
    if (cv::countNonZero(backdrop) < leastSamples || cv::countNonZero(object) < leastSamples) return {};

    const auto keepsOffBackdrop = [&](const cv::Mat1b& cut) {
        const bool keepsOffPlain = cv::countNonZero(cut & backdrop) <= largestPlainTaken * cv::countNonZero(backdrop);
        return keepsOffPlain && cv::countNonZero(cut) < largestShare * static_cast<double>(cut.total());
    };
    const auto isOfTheObject = [&](const cv::Mat1b& cut) {
        if (!keepsOffBackdrop(cut)) return false;
        const cv::Mat1b keptFrame = cut & inBand;
        return cv::countNonZero(unlikeColoursOf(lab, seeds, keptFrame)) <=
               largestUnlikeFrame * cv::countNonZero(keptFrame);
    };
    ColourModels models = modelsOf(colours, backdrop, object);
    cv::Mat1b labels(picture.size(), cv::GC_PR_BGD);
    labels.setTo(cv::GC_PR_FGD, object);
    // The first round keeps the models as fitted, and the second, which is only made where the first found the object,
    // fits them to what it found.
    colourCut.cut(labels, models, 1, ColourCut::Fit::frozen);
    cv::Mat1b cut = (labels == cv::GC_PR_FGD) | (labels == cv::GC_FGD);
    // Where the object runs off the picture on most sides, little of the band is plain, and models learnt from so
    // little may not tell the rest of that backdrop from the object. Unless the stroke lies on the plain band, which
    // then may be of the object, the band is held for backdrop and the round made again.
    if (!isOfTheObject(cut) && cv::countNonZero(seeds & backdrop) == 0) {
        labels.setTo(cv::GC_BGD, backdrop);
        colourCut.cut(labels, models, 1, ColourCut::Fit::frozen);
        cut = (labels == cv::GC_PR_FGD) | (labels == cv::GC_FGD);
    }
    if (fewSeeds && isOfTheObject(cut)) {
        ColourModels learnt = modelsOf(colours, backdrop, cut & ~backdrop);
        cv::Mat1b relabelled(picture.size(), cv::GC_PR_BGD);
        relabelled.setTo(cv::GC_PR_FGD, object | cut);
        colourCut.cut(relabelled, learnt, 1, ColourCut::Fit::frozen);
        if (const cv::Mat1b grown = (relabelled == cv::GC_PR_FGD) | (relabelled == cv::GC_FGD); isOfTheObject(grown)) {
            labels = relabelled;
            models = std::move(learnt);
            cut = grown;
        }
    }
    if (isOfTheObject(cut)) {
        colourCut.cut(labels, models, 1, ColourCut::Fit::again);
        cut = (labels == cv::GC_PR_FGD) | (labels == cv::GC_FGD);
    }
    if (isOfTheObject(cut)) return {.cut = cut};
    return {.withOthers = keepsOffBackdrop(cut) ? cut : cv::Mat1b()};
}

/// The cut from the frame in the picture's own colours and in Lab at once, kept to what touches the stroke. A plain
/// backdrop out of focus, a wall or a sky, varies mostly in lightness. In sRGB a step in hue, as from a warm cheek out
/// of focus to a grey wall, is small beside that spread and runs along it, where in Lab it has axes of its own; but in
/// Lab the models can as well take in more of the wall, or lose a part that sRGB tells apart by its lightness. Both
/// cuts are held to the same guards against the backdrop, and of those that pass, the one that keeps more is taken.
/// Where most of the stroke was taken for overshoot, the object may be as calm as the wall beside it, as that cheek
/// is, and then it has not taught the object's models its colours: each cut is also made with all of the stroke for
/// the object, from the flow of the first, and the larger of the two that pass the guards stands for it. Where the
/// stroke did run over the backdrop, the guards refuse the cut that took it for the object. Only the coarser sketch is
/// cut so: on the finer one the cut from the frame is often the one that takes longest already, and where both were
/// cut from the frame the finer cut keeps what the coarser one found.
FrameCut widerCutOf(const SketchPicture& sketched, const cv::Mat1b& stroke, const cv::Mat1b& guess,
                    const cv::Mat1b& seeds) {
    const cv::Mat3b& picture = sketched.picture;
    const bool fewSeeds = isCoarserSketch(picture.size()) && isMostlyOvershot(stroke, seeds);
    const auto sizeOf = [](const cv::Mat1b& cut) { return cut.empty() ? 0 : cv::countNonZero(cut); };
    const auto touching = [&](const cv::Mat1b& cut) { return cut.empty() ? cut : partsTouching(cut, stroke); };
    const auto larger = [&](FrameCut& one, FrameCut&& other) {
        if (sizeOf(other.cut) > sizeOf(one.cut)) one.cut = std::move(other.cut);
        if (sizeOf(other.withOthers) > sizeOf(one.withOthers)) one.withOthers = std::move(other.withOthers);
    };
    const auto cutIn = [&](const ColourCut& fresh, const cv::Mat3b& colours) {
        ColourCut colourCut(fresh);
        const auto keptOf = [&](const cv::Mat1b& object) {
            FrameCut made = cutFromFrame(colourCut, sketched, colours, guess, object, fewSeeds);
            return FrameCut{.cut = touching(made.cut), .withOthers = touching(made.withOthers)};
        };
        FrameCut cut = keptOf(seeds);
        if (fewSeeds) larger(cut, keptOf(stroke));
        return cut;
    };
    std::future<FrameCut> inLab =
        std::async(std::launch::async, [&] { return cutIn(sketched.inLab, sketched.labBytes); });
    FrameCut cut = cutIn(sketched.inOwnColours, picture);
    larger(cut, inLab.get());
    return cut;
}

cv::Mat1b surroundingsOf(const cv::Mat1b& guess) {
    const int side = 2 * cvRound(reachShare * std::sqrt(cv::countNonZero(guess))) + 1;
    cv::Mat1b surroundings;
    cv::dilate(guess, surroundings, cv::getStructuringElement(cv::MORPH_ELLIPSE, {side, side}));
    return surroundings;
}

/// The radius of the largest disc within the mask, over the root of its area; the frame counts as its edge.
double thicknessOf(const cv::Mat1b& mask) {
    cv::Mat1b padded;
    cv::copyMakeBorder(mask, padded, 1, 1, 1, 1, cv::BORDER_CONSTANT, 0);
    cv::Mat1f inside;
    cv::distanceTransform(padded, inside, cv::DIST_L2, 3);
    double deepest = 0;
    cv::minMaxLoc(inside, nullptr, &deepest);
    return deepest / std::sqrt(std::max(cv::countNonZero(mask), 1));
}

/// Whether two colours have about the same hue: a shadow dims the colour of what it falls on, and keeps its hue.
bool isOfAlikeHue(const cv::Scalar& lab, const cv::Scalar& other) {
    const double chroma = std::hypot(lab[1], lab[2]);
    const double otherChroma = std::hypot(other[1], other[2]);
    return chroma > leastHuedChroma && otherChroma > leastHuedChroma &&
           (lab[1] * other[1] + lab[2] * other[2]) / (chroma * otherChroma) > alikeHues;
}

/// Whether the cut rings the part, with little of its outline on what the cut leaves out; see `largestSharpShare`.
bool isRingedBy(const cv::Mat1b& part, const cv::Mat1b& cut) {
    cv::Mat1b outline;
    cv::dilate(part, outline, {});
    outline &= ~part;
    return cv::countNonZero(outline & ~cut) <= largestSharpShare * cv::countNonZero(outline);
}

/// The small parts of a cut that run to the bottom of the frame and are much darker than the backdrop beside them: the
/// shadow that an object casts on the table below it. It has the colours of the object's own shade. Where the first
/// guess stopped short of the bottom, only that edge tells the two apart, and such parts are sought among what the cut
/// adds to the guess. Where the guess ran on into the shadow, over a rim that fades into it, they are sought among
/// what is much darker than the stroke. Of those, a shadow keeps the hue of the backdrop beside it, and the cut rings
/// it: a dark coat below a face has a colour of its own, and the object's own shade reaches its outline.
cv::Mat1b castShadowsOf(const cv::Mat3f& lab, const cv::Mat1b& cut, const cv::Mat1b& guess, const cv::Mat1b& stroke) {
    cv::Mat1b shadows = cv::Mat1b::zeros(cut.size());
    const cv::Mat1b bottom = FrameLines::line(cut.size(), {0, cut.rows - 1, cut.cols, 1});
    cv::Mat1f lightness;
    cv::extractChannel(lab, lightness, 0);
    const bool guessRunsOn = cv::countNonZero(guess & bottom) > 0;
    const cv::Mat1b sought = guessRunsOn
                                 ? cv::Mat1b(cut & (lightness < cv::mean(lightness, stroke)[0] - leastShadowDepth))
                                 : cv::Mat1b(cut & ~guess);
    cv::Mat1i parts;
    const int count = cv::connectedComponents(partsTouching(sought, bottom), parts, 4);
    const int side = 2 * std::max(2, cvRound(shadowBeside * std::max(cut.cols, cut.rows))) + 1;
    const cv::Mat ring = cv::getStructuringElement(cv::MORPH_ELLIPSE, {side, side});
    for (int part = 1; part < count; ++part) {
        const cv::Mat1b shadow = parts == part;
        cv::Mat1b beside;
        cv::dilate(shadow, beside, ring);
        beside &= ~cut;
        const double largestShare = thicknessOf(shadow) < thinShadow ? largestBandShadowShare : largestShadowShare;
        if (cv::countNonZero(beside) < leastSamples ||
            cv::countNonZero(shadow) > largestShare * cv::countNonZero(cut & ~shadow))
            continue;
        const cv::Scalar dark = cv::mean(lab, shadow);
        const cv::Scalar around = cv::mean(lab, beside);
        if (dark[0] < around[0] - leastShadowDepth &&
            (!guessRunsOn || (isOfAlikeHue(dark, around) && isRingedBy(shadow, cut))))
            shadows |= shadow;
    }
    return shadows;
}

/// The colour cut from the first guess, kept to what touches the stroke, with `held`, if anything, held as object.
cv::Mat1b firstCutOf(const SketchPicture& sketched, const cv::Mat1b& stroke, const cv::Mat1b& guess,
                     const cv::Mat1b& held = {}) {
    // The reach of a large guess takes a while to work out, and the cut does not need it first.
    std::future<cv::Mat1b> reach = std::async(std::launch::async, surroundingsOf, std::cref(guess));
    ColourModels models;
    ColourCut cut(sketched.inOwnColours);
    cv::Mat1b object = partsTouching(cutByColour(cut, guess, cv::Mat1b(guess.size(), 255), models, held), stroke);
    // Two people side by side, or a thing before others like it, run into one where their colours meet. Then the cut
    // is made again within reach of the first guess, and what lies beyond is backdrop: also to the colour models.
    const cv::Mat1b surroundings = reach.get();
    if (cv::countNonZero(object & ~surroundings) > largestStrayShare * cv::countNonZero(object)) {
        object = partsTouching(cutByColour(cut, guess, surroundings, models, held), stroke);
    }
    return partsTouching(object & ~castShadowsOf(sketched.lab, object, guess, stroke), stroke);
}

/// A colour cut can leave out a thin part of the object, as a handle or a forearm, where its outline costs more than
/// its colours gain, and then keeps the object only up to it. Made again with the middle of the stroke held, it keeps
/// that part. But held so, it can also take in what the middle ran over at the object's ends, and more of what its
/// models, fitted anew, take for the object, as a star of a flag beside a cap: of what it adds to the `first` cut, only
/// what lies near where that left out the middle counts. Where it left out little, it is not made again.
cv::Mat1b regainedOf(const SketchPicture& sketched, const cv::Mat1b& stroke, const cv::Mat1b& guess,
                     const cv::Mat1b& first) {
    const double deepest = depthOf(stroke).second;
    const cv::Mat1b middle = middleOf(stroke) & guess;
    const cv::Mat1b leftOut = middle & ~first;
    if (cv::countNonZero(leftOut) < leastMiddleLeftOut * cv::countNonZero(middle)) return {};
    const int reach = std::max(1, cvRound(regainReach * deepest));
    cv::Mat1b near;
    cv::dilate(leftOut, near, cv::getStructuringElement(cv::MORPH_ELLIPSE, {2 * reach + 1, 2 * reach + 1}));
    return firstCutOf(sketched, stroke, guess, middle) & ~first & near;
}

cv::Mat3b colourPartOf(const cv::Mat& picture) {
    cv::Mat3b colours;
    cv::cvtColor(picture, colours, cv::COLOR_RGBA2RGB);
    return colours;
}

SketchPicture::SketchPicture(const cv::Mat& large, int side)
    : picture(colourPartOf(reduced(large, side))),
      calm(calmPartOf(picture)),
      overshoot(overshootOf(calm)),
      plainFrame(plainPartOf(picture) & frameBandOf(picture.size())),
      lab(labOf(picture)),
      labBytes(labBytesOf(lab)),
      inOwnColours(picture),
      inLab(labBytes),
      held(resized(picture, heldCutSizeOf(picture.size()))) {}

/// A small picture to cut, and the stroke on it.
struct Sketch {
    const SketchPicture& sketched;
    cv::Mat1b stroke;
};

Sketch sketchOf(const SketchPicture& sketched, const cv::Mat& mask) {
    cv::Mat1b coverage;
    cv::extractChannel(resized(mask, sketched.picture.size()), coverage, 0);
    double strongest = 0;
    cv::minMaxLoc(coverage, nullptr, &strongest);
    return {.sketched = sketched, .stroke = coverage > strongest / 2};
}

/// Which of the cuts below the object was taken from.
enum class Cut { first, held, fromFrame };

struct Found {
    cv::Mat1b object;
    Cut by = Cut::first;
    /// Where the first cut stands, what the same cut with the middle of the stroke held adds to it: see `regainedOf`.
    /// It is added once the cuts are chosen and weighed against each other, which is of them as they were made.
    cv::Mat1b regained;
    /// Of a finer cut: the things behind the object that the coarser cut beside it left out; see
    /// `withoutThingsSeenBehind`.
    cv::Mat1b behindCoarser;
};

/// The first cut of a sketch and the two cuts made again that may stand for it. Each may be made on a thread of its
/// own.
class Cuts {
public:
    explicit Cuts(const Sketch& sketch) : sketch_(sketch), first_(guessFromEdges(sketch.sketched, sketch.stroke)) {
        first_.object = completedGuessOf(sketch.sketched, first_.object);
    }

    void make(Cut which) {
        const SketchPicture& picture = sketch_.sketched;
        const cv::Mat1b& stroke = sketch_.stroke;
        const cv::Mat1b& guess = first_.object;
        const cv::Mat1b& seeds = first_.seeds;
        if (which == Cut::first) {
            object_ = firstCutOf(picture, stroke, guess);
            regained_ = regainedOf(picture, stroke, guess, object_);
        } else if (which == Cut::held) {
            const cv::Mat1b held = cutHolding(picture, guess | seeds, seeds);
            held_ = partsTouching(held & ~castShadowsOf(picture.lab, held, guess | seeds, stroke), stroke);
        } else {
            auto [cut, withOthers] = widerCutOf(picture, stroke, guess, seeds);
            wider_ = std::move(cut);
            widerWithOthers_ = std::move(withOthers);
        }
    }

    /// All three at once: on the small picture each takes about as long as the first, which they would else follow.
    void makeAll() {
        constexpr std::array all{Cut::first, Cut::held, Cut::fromFrame};
        eachAtOnce(int(all.size()), [&](int task) { make(all[std::size_t(task)]); });
    }

    /// Where the colours of the object's middle recur around it, the first cut can shrink onto what is most unlike
    /// them, the eyes of a furry face: it keeps where the stroke began and ended, but most of the way between is left
    /// out, or it keeps little but one eye. So does a cut from a stroke that was mostly taken for overshoot. A stroke
    /// that stays within the most alike part, as down the middle of the face, keeps all of it, and then only the cut
    /// with the stroke held shows how much more there is.
    [[nodiscard]] bool hasShrunk() const {
        // Where the stroke's rim ran off a thin object, only the rest of it lies on the object, and a thin part of it
        // that the first cut left out is regained after it. There the guess from the stroke's middle stopped at the
        // thin object's own edges: the cut with all of the stroke held, taught the object's colours by where the thin
        // part has those of what lies beside it, as a handle of skin over a face, spreads across those edges, and only
        // what it keeps within the guess tells of an object that the first cut shrank from.
        const bool offThin = cv::countNonZero(first_.offObject) > 0;
        const cv::Mat1b seeds = first_.seeds & ~first_.offObject;
        const int seeded = cv::countNonZero(seeds);
        const int kept = cv::countNonZero((offThin && !regained_.empty() ? object_ | regained_ : object_) & seeds);
        return (kept < leastKeptShare * seeded && holdsBothEnds(object_, sketch_.stroke)) ||
               kept < leastShrunkShare * seeded || strokeMostlyOvershot() ||
               (cv::countNonZero(offThin ? cv::Mat1b(held_ & first_.object) : held_) >
                    largestHeldGrowth * cv::countNonZero(object_) &&
                heldKeepsOffPlain());
    }

    /// Whether the cut with the stroke held keeps off the plain band along the frame, as the first cut does, or nearly.
    /// It has no guard of its own against the backdrop: where the first guess took in a patch of a plain wall or flag,
    /// as between a spoon's handle and a face beside it, or where the stroke ran over the object's ends onto it, that
    /// cut can spread from there over all of the backdrop.
    [[nodiscard]] bool heldKeepsOffPlain() const {
        const int plainHeld = cv::countNonZero(held_ & plainFrame());
        return plainHeld <= largestPlainTaken * cv::countNonZero(plainFrame()) ||
               plainHeld <= cv::countNonZero(object_ & plainFrame());
    }

    /// Where a stroke runs along the edge of an object out of focus before a plain backdrop, as along a cat's cheek
    /// before a wall, the edges between them are too weak to stop the first cut, and it can spread over the backdrop
    /// and stop at the object's sharper middle instead. Then it takes in much of the plain band along the frame, which
    /// the cut from the frame keeps off, and that one finds more of the object than the first cut keeps at all.
    [[nodiscard]] bool spreadOverBackdrop() const {
        return !wider_.empty() &&
               cv::countNonZero(object_ & plainFrame()) > largestPlainTaken * cv::countNonZero(plainFrame()) &&
               cv::countNonZero(wider_ & ~(object_ | sketch_.stroke)) > cv::countNonZero(object_);
    }

    /// Whether the cut from the frame keeps about all of the first cut and adds a part of the object that the first
    /// left out: where it stopped at an edge within the object that the cut from the frame, taught the backdrop's
    /// colours by the plain frame alone, does not heed.
    [[nodiscard]] bool addsAPartLeftOut() const {
        if (wider_.empty()) return false;
        const double kept = cv::countNonZero(object_);
        const int added = cv::countNonZero(wider_ & ~(object_ | sketch_.stroke));
        return cv::countNonZero(object_ & ~wider_) < largestPartLeftOut * kept && added > leastPartAdded * kept &&
               added < largestPartAdded * kept;
    }

    /// Where the cut from the frame keeps about all of the first cut and adds too much to be a part that the first left
    /// out, the first cut with the part of that within its outline, if any: the first cut can stop at the strong edges
    /// of a figure and leave out the photo's own wall behind it, within the outline of an object that fills the frame,
    /// while the cut from the frame, which keeps that wall, also takes in other things along the frame, whose colours
    /// the plain band did not teach it. What the cut from the frame adds within the first cut's hull is grown over the
    /// rest of what it adds against what of that runs off the picture beyond the hull, and against all that the cut
    /// from the frame leaves out; what it so grows to stands where `largestPartWithin` and `leastSeamContrast` allow.
    /// Else empty.
    [[nodiscard]] cv::Mat1b withPartLeftOutWithin() const {
        // Where the first cut itself runs off the picture, the object fills the frame, and what shows of the backdrop
        // along the frame may be too little and too busy, as a flag, to teach the cut from the frame all of it: that
        // cut then takes in other things along the frame and is refused for them. Only what it adds within the first
        // cut's outline, set off from those things by an edge of its own, is taken here, so it serves as well. An
        // object clear of the frame, as a bent arm, has a hull that can span the backdrop: there the refused cut is
        // not used.
        const cv::Mat1b& wider = wider_.empty() && firstRunsOffPicture() ? widerWithOthers_ : wider_;
        if (wider.empty()) return {};
        const int kept = cv::countNonZero(object_);
        const cv::Mat1b& stroke = sketch_.stroke;
        const cv::Mat1b hull = hullOf(object_);
        const cv::Mat1b added = wider & ~(object_ | stroke);
        const cv::Mat1b within = added & hull;
        if (cv::countNonZero(object_ & ~wider) >= largestPartLeftOut * kept ||
            cv::countNonZero(within) <= leastPartAdded * kept)
            return {};
        cv::Mat1i markers = cv::Mat1i::zeros(stroke.size());
        markers.setTo(1, ~(wider | object_ | stroke) | (added & ~hull & outermostOf(stroke.size())));
        markers.setTo(2, object_ | within | stroke);
        const cv::Mat1b grown = (watershedOf(sketch_.sketched.picture, markers) == 2) & (wider | object_);
        const cv::Mat1b part = grown & added;
        cv::Mat1b seam;
        cv::dilate(part, seam, {});
        seam &= added & ~grown;
        if (cv::countNonZero(part) > largestPartWithin * kept || cv::countNonZero(seam) == 0) return {};
        const cv::Mat1b contrast = contrastOf(sketch_.sketched.picture);
        if (cv::mean(contrast, seam)[0] < leastSeamContrast * cv::mean(contrast, added)[0]) return {};
        return partsTouching(grown, stroke);
    }

    /// Whether the first cut reaches the top or a side of the frame. The bottom is left out, as people stand on it.
    [[nodiscard]] bool firstRunsOffPicture() const {
        const FrameLines lines(object_.size());
        return cv::countNonZero(object_ & (lines.top | lines.left | lines.right)) > 0;
    }

    /// Of what the cut from the frame adds to the first cut, the parts that run to the top or a side of the frame where
    /// neither the first cut nor the `other` one, if any, does. Those are other things along the frame, such as a flag
    /// or a second person beside the object, whose colours the plain band could not teach the backdrop: a part of the
    /// object that the first cut stopped short of lies within the object's outline, or runs off the picture with the
    /// rest of it.
    [[nodiscard]] cv::Mat1b addedAlongFrame(const cv::Mat1b& other = {}) const {
        const cv::Mat1b added = wider_ & ~(object_ | sketch_.stroke);
        const FrameLines lines(added.size());
        const cv::Mat1b reached = other.empty() ? object_ : cv::Mat1b(object_ | other);
        cv::Mat1b notReached = cv::Mat1b::zeros(added.size());
        for (const cv::Mat1b* line : {&lines.top, &lines.left, &lines.right}) {
            if (cv::countNonZero(reached & *line) == 0) notReached |= *line;
        }
        return partsTouching(added, notReached);
    }

    /// Of the stroke less where its rim ran off a thin object, by the first cut with what it regains.
    [[nodiscard]] bool keepsLittleOfStroke() const {
        const cv::Mat1b onObject = sketch_.stroke & ~first_.offObject;
        const cv::Mat1b kept = regained_.empty() ? object_ : cv::Mat1b(object_ | regained_);
        return cv::countNonZero(kept & onObject) < leastStrokeKept * cv::countNonZero(onObject);
    }

    /// Where the first cut has shrunk, one of the two cuts made again stands for it: the one with the stroke held,
    /// less where it ran over the backdrop, or the one with the backdrop's colours taken from the frame alone, as where
    /// the face fills most of the picture; whichever adds more to the first cut, unless that is little but the stroke.
    /// The one with the stroke held stands only where it keeps off the plain band along the frame. Where the one from
    /// the frame stands on the coarser sketch for a first cut that kept off that band, it goes without the parts, small
    /// beside the first cut, that it adds along a side of the frame which neither of the others reaches.
    /// A stroke whose end ran over the backdrop is rightly cut short, and keeps more of what was stroked than the eye
    /// alone. Where it has not shrunk by these rules but has kept little of the stroke, it may still have stopped at a
    /// part of the object unlike the rest, such as a cheek out of focus; then the cut from the frame stands for it, as
    /// it does where the first cut spread over the backdrop, or where the cut from the frame holds all of the first and
    /// adds such a part, less what it adds along the frame. Where that cut adds more, the first cut stands with the
    /// part of it within the first cut's outline that an edge of its own sets off from the rest.
    /// `coarser` is what a coarser sketch of the same picture was cut by: it stands for that second test, since the
    /// finer picture's first cut keeps less of a stroke that did run over the backdrop. Each cut that this may take has
    /// to have been made.
    [[nodiscard]] Found chosen(std::optional<Cut> coarser = std::nullopt) const {
        const int seeded = cv::countNonZero(first_.seeds);
        const auto growthOf = [&](const cv::Mat1b& cut) { return cv::countNonZero(cut & ~(object_ | sketch_.stroke)); };
        if (hasShrunk()) {
            const bool heldMayStand = heldKeepsOffPlain();
            const bool fromFrame = !wider_.empty() && (growthOf(wider_) > growthOf(held_) || !heldMayStand);
            if (const cv::Mat1b& again = fromFrame ? wider_ : held_;
                (fromFrame || heldMayStand) && growthOf(again) > leastGrowth * seeded) {
                // The cut from the frame can take in other things along the frame, as a table's grain beside a face
                // that fills the picture, or a pole beside an arm, which the plain band did not teach it to leave out.
                // What it adds along a side that neither the first cut nor the one with the stroke held reaches is
                // such a thing where it is small beside the first cut; larger, it is the object that the first cut
                // shrank from, as a face from its eye, running off the picture there. A first cut that spread over the
                // plain band is no measure of the object, and the body below a face may then seem small beside it.
                // Only the coarser sketch is so trimmed: the finer cut is weighed against the coarser one after, which
                // leaves out what it adds beyond the coarser cut's reach, and the finer picture's edges can join a
                // part of the object to such a thing, which would then go with it.
                const bool coarse = isCoarserSketch(sketch_.stroke.size());
                const bool firstKeptOffPlain =
                    cv::countNonZero(object_ & plainFrame()) <= largestPlainTaken * cv::countNonZero(plainFrame());
                if (fromFrame && coarse && firstKeptOffPlain)
                    return {.object = wider_ & ~smallPartsOf(addedAlongFrame(held_),
                                                             largestHeldGrowth * cv::countNonZero(object_)),
                            .by = Cut::fromFrame};
                return {.object = again, .by = fromFrame ? Cut::fromFrame : Cut::held};
            }
        } else if (const bool stoppedShort = coarser ? *coarser == Cut::fromFrame : keepsLittleOfStroke();
                   spreadOverBackdrop() ||
                   (stoppedShort && !wider_.empty() && growthOf(wider_) > leastGrowth * seeded)) {
            // A finer picture shows more of the fur's own edges, and its first cut can keep nearly all of the stroke
            // where it has shrunk onto the face's middle, as the coarser one's plainly does. Only the cut from the
            // frame is followed: it has guards of its own against taking in the backdrop, which the one with the
            // stroke held has not.
            return {.object = wider_, .by = Cut::fromFrame};
        } else if (addsAPartLeftOut()) {
            // Of the cut from the frame, only that part is wanted: the first cut has kept the rest of the object.
            return {.object = wider_ & ~addedAlongFrame(), .by = Cut::fromFrame};
        } else if (cv::Mat1b completed = withPartLeftOutWithin(); !completed.empty()) {
            // The first cut stands, with what it left out of the object, and the finer cut is weighed against it so.
            return {.object = std::move(completed)};
        }
        return {.object = withoutThingsAlongFrame(), .regained = regained_};
    }

    /// The first cut without the parts that it adds beyond the first guess along much of a top or side line of the
    /// frame that the guess does not reach. The guess set those parts off by an edge from the stroke and the frame, and
    /// the colour cut took them in for colours of the object that they share, as a dark cap beside a figure's dark
    /// collar, or a face of the suit's colour beside it. What runs off the picture across a line crosses it only
    /// narrowly, as a head's top does; a rim of the object that the guess stopped a few pixels short of along the
    /// frame is thin; and a part of about the size of the rest of the cut is the object running off there, as the
    /// shoulders below a head, which the guess stopped short of at the collar. Nor does a part lie along a line that
    /// reaches in from it much farther than it meets it: see `largestReachFromFrame`.
    [[nodiscard]] cv::Mat1b withoutThingsAlongFrame() const {
        const cv::Mat1b& guess = first_.object;
        const FrameLines lines(guess.size());
        const double largest = largestThingAlongFrame * cv::countNonZero(object_);
        cv::Mat1i parts;
        const int count = cv::connectedComponents(object_ & ~guess, parts, 8);
        cv::Mat1b things = cv::Mat1b::zeros(guess.size());
        for (int part = 1; part < count; ++part) {
            const cv::Mat1b piece = parts == part;
            const cv::Rect box = cv::boundingRect(piece);
            // Each line, with how far in from it the part reaches.
            const std::array<std::pair<const cv::Mat1b*, int>, 3> sides{
                {{&lines.top, box.br().y}, {&lines.left, box.br().x}, {&lines.right, guess.cols - box.x}}};
            const bool alongFrame = std::ranges::any_of(sides, [&](const auto& side) {
                const auto& [line, reach] = side;
                return cv::countNonZero(guess & *line) == 0 && isMuchOf(piece, *line) &&
                       reach <= largestReachFromFrame * cv::countNonZero(piece & *line);
            });
            if (alongFrame && cv::countNonZero(piece) <= largest && thicknessOf(piece) >= leastSplitThickness)
                things |= piece;
        }
        return cv::countNonZero(things) == 0 ? object_ : partsTouching(object_ & ~things, sketch_.stroke);
    }

    [[nodiscard]] bool strokeMostlyOvershot() const { return isMostlyOvershot(sketch_.stroke, first_.seeds); }

    /// Where the stroke's rim ran off a thin object on both sides on the `coarser` sketch but not on this finer one,
    /// the guess from the stroke's middle is kept within the finer reach of the coarser one, and the rim that the
    /// coarser guess found off the object is off it here too. The finer picture shows no more of a weak edge along a
    /// handle of about the colours beside it, as of skin over a face, and its watershed from the middle can leak across
    /// that edge on one side, which then counts as on the object; the coarser watershed, which stopped at both, shows
    /// where the thin object ends.
    void followThinGuessOf(const Cuts& coarser) {
        if (cv::countNonZero(first_.offObject) > 0 || cv::countNonZero(coarser.first_.offObject) == 0 ||
            first_.fromMiddle.empty())
            return;
        const cv::Mat1b& stroke = sketch_.stroke;
        const int reach = std::max(1, cvRound(finerReach * std::max(stroke.cols, stroke.rows)));
        cv::Mat1b near = resized(coarser.first_.fromMiddle, stroke.size()) > 127;
        cv::dilate(near, near, cv::getStructuringElement(cv::MORPH_ELLIPSE, {2 * reach + 1, 2 * reach + 1}));
        const cv::Mat1b fromMiddle = first_.fromMiddle & near;
        const cv::Mat1b offObject =
            first_.seeds & ((resized(coarser.first_.offObject, stroke.size()) > 127) | ~fromMiddle);
        const cv::Mat1b middle = middleOf(stroke);
        if (!runsOffOnBothSides(stroke & ~middle, offObject, stroke)) return;
        first_.object = completedGuessOf(sketch_.sketched, partsTouching(fromMiddle & ~offObject, middle));
        first_.offObject = offObject;
    }

    [[nodiscard]] const cv::Mat1b& stroke() const { return sketch_.stroke; }
    [[nodiscard]] const cv::Mat1b& fromFrame() const { return wider_; }
    [[nodiscard]] bool tookThinWay() const { return cv::countNonZero(first_.offObject) > 0; }

private:
    [[nodiscard]] const cv::Mat1b& plainFrame() const { return sketch_.sketched.plainFrame; }

    const Sketch& sketch_;
    FirstGuess first_;
    cv::Mat1b object_, held_, wider_, regained_;
    /// The cut from the frame where it was refused only for the other things that it takes in along the frame.
    cv::Mat1b widerWithOthers_;
};

/// The parts that `object` adds to `coarser` and the stroke that are strips running off them: no deeper from their
/// middle to their edge than `reach`, and reaching farther from them than `largestStripRun` times their width. A strip
/// so thin lies within that reach of the coarser cut all along where it runs beside it, so that lying within it says
/// nothing of whether it is of the object.
cv::Mat1b stripsRunningOff(const cv::Mat1b& object, const cv::Mat1b& coarser, const cv::Mat1b& stroke, int reach) {
    const cv::Mat1b agreed = coarser | stroke;
    const cv::Mat1b added = object & ~agreed;
    cv::Mat1i parts;
    const int count = cv::connectedComponents(added, parts, 4);
    cv::Mat1f depth;
    cv::Mat1f away;
    cv::distanceTransform(added, depth, cv::DIST_L2, 3);
    cv::distanceTransform(~agreed, away, cv::DIST_L2, 3);
    std::vector<float> deepest(static_cast<std::size_t>(count));
    std::vector<float> farthest(static_cast<std::size_t>(count));
    for (int i = 0; i < static_cast<int>(parts.total()); ++i) {
        const auto part = static_cast<std::size_t>(parts(i));
        deepest[part] = std::max(deepest[part], depth(i));
        farthest[part] = std::max(farthest[part], away(i));
    }
    cv::Mat1b strips(object.size());
    strips.forEach([&](std::uint8_t& out, const int* at) {
        const auto part = static_cast<std::size_t>(parts(at[0], at[1]));
        out = part > 0 && deepest[part] <= static_cast<float>(reach) &&
                      farthest[part] > largestStripRun * 2 * deepest[part]
                  ? 255
                  : 0;
    });
    return strips;
}

/// The parts of the finer cut that lie beyond `coarser` and that the stroke does not touch, and the `strips` that run
/// off it, judged again by a colour cut whose models are learnt only where the two cuts agree, as object or as
/// backdrop. A part that the finer cut mistook for the object, as a thing beside it of about its colours, is more like
/// the backdrop around it. Unless the stroke `vouches` for them, the parts that it touches are doubted too.
cv::Mat1b judgedAgain(const Sketch& finer, const cv::Mat1b& object, const cv::Mat1b& coarser, const cv::Mat1b& strips,
                      bool vouches) {
    const cv::Mat1b added = object & ~coarser;
    const cv::Mat1b doubted = (vouches ? cv::Mat1b(added & ~partsTouching(added, finer.stroke)) : added) | strips;
    if (cv::countNonZero(doubted) <= leastDoubtedShare * cv::countNonZero(object)) return object;
    cv::Mat1b agreedObject;
    cv::Mat1b agreedBackdrop;
    cv::erode(object & ~doubted, agreedObject, {});
    cv::erode(~object, agreedBackdrop, {});
    if (cv::countNonZero(agreedObject) < leastSamples || cv::countNonZero(agreedBackdrop) < leastSamples) return object;
    const cv::Mat1b unsure = ~(agreedObject | agreedBackdrop);
    ColourModels models = modelsOf(finer.sketched.picture, agreedBackdrop, agreedObject);
    cv::Mat1b labels(object.size(), cv::GC_BGD);
    labels.setTo(cv::GC_FGD, agreedObject);
    labels.setTo(cv::GC_PR_BGD, unsure);
    labels.setTo(cv::GC_PR_FGD, unsure & object);
    ColourCut cut(finer.sketched.inOwnColours);
    cut.cut(labels, models, 1, ColourCut::Fit::frozen);
    return partsTouching((labels == cv::GC_PR_FGD) | (labels == cv::GC_FGD), finer.stroke);
}

/// The parts of `coarser` that the finer cut `kept` leaves out and that hold much of the stroke. The finer picture
/// shows more edges within the object, and where its first guess stops at one, as where the stroke's seeds lost a
/// dark and calm part of the object that the finer picture joins to the backdrop, its cuts leave out what the user
/// stroked over; the coarser cut, which does not see that edge, keeps it.
cv::Mat1b strokedPartsLeftOut(const cv::Mat1b& stroke, const cv::Mat1b& kept, const cv::Mat1b& coarser) {
    cv::Mat1i parts;
    // Slivers along the outline, where the two cuts differ by a pixel or two, make many parts.
    const int count = cv::connectedComponents(coarser & ~kept, parts, 4);
    std::vector<int> strokedOf(static_cast<std::size_t>(count));
    for (int i = 0; i < static_cast<int>(parts.total()); ++i) {
        if (stroke(i) != 0) ++strokedOf[static_cast<std::size_t>(parts(i))];
    }
    const double least = leastStrokeLeftOut * cv::countNonZero(stroke);
    cv::Mat1b leftOut(kept.size());
    leftOut.forEach([&](std::uint8_t& out, const int* at) {
        const int part = parts(at[0], at[1]);
        out = part > 0 && strokedOf[static_cast<std::size_t>(part)] >= least ? 255 : 0;
    });
    return leftOut;
}

/// The parts of `things`, which `object` took in, that are mostly of colours found in what it left out or in what
/// `coarser` kept of it. A part of colours found in neither is no thing of the backdrop beside the object: judging the
/// band of it left along the coarser outline by colour would follow a removal that may have been wrong.
cv::Mat1b thingsOfBackdrop(const cv::Mat3f& lab, const cv::Mat1b& object, const cv::Mat1b& coarser,
                           const cv::Mat1b& things) {
    if (cv::countNonZero(things) == 0) return things;
    const cv::Mat1b strange = unlikeColoursOf(lab, ~object, things) & unlikeColoursOf(lab, coarser & object, things);
    cv::Mat1i parts;
    const int count = cv::connectedComponents(things, parts, 4);
    std::vector<int> area(static_cast<std::size_t>(count));
    std::vector<int> strangeArea(static_cast<std::size_t>(count));
    for (int i = 0; i < static_cast<int>(parts.total()); ++i) {
        const auto part = static_cast<std::size_t>(parts(i));
        ++area[part];
        if (strange(i) != 0) ++strangeArea[part];
    }
    cv::Mat1b ofBackdrop(things.size());
    ofBackdrop.forEach([&](std::uint8_t& out, const int* at) {
        const auto part = static_cast<std::size_t>(parts(at[0], at[1]));
        out = part > 0 && strangeArea[part] <= largestStrangeShare * area[part] ? 255 : 0;
    });
    return ofBackdrop;
}

cv::Mat1b withoutThingsBehind(const SketchPicture& sketched, const cv::Mat1b& object, const cv::Mat1b& stroke);

/// The cut of the finer sketch, with a `coarser` one of the same picture cut beside it as a second opinion. All six
/// cuts are made at once, each on a thread of its own, though the two that may stand for the finer first cut are
/// needed only where it has shrunk or the coarser one was cut from the frame: on the finer picture each takes about as
/// long as the first, which they would else follow.
Found chosenBeside(const Sketch& finer, const Sketch& coarser) {
    // So are the first guesses that they start from.
    std::future<Cuts> coarseCuts = std::async(std::launch::async, [&] { return Cuts(coarser); });
    Cuts cuts(finer);
    Cuts coarse = coarseCuts.get();
    cuts.followThinGuessOf(coarse);
    constexpr std::array all{Cut::first, Cut::held, Cut::fromFrame};
    eachAtOnce(2 * int(all.size()),
               [&](int task) { (task < int(all.size()) ? cuts : coarse).make(all[std::size_t(task) % all.size()]); });
    const Found coarserCut = coarse.chosen();
    std::future<cv::Mat1b> behindCoarser = std::async(std::launch::async, [&]() -> cv::Mat1b {
        return coarserCut.object & ~withoutThingsBehind(coarser.sketched, coarserCut.object, coarser.stroke);
    });
    Found found = cuts.chosen(coarserCut.by);
    // The finer picture shows more of the fur's own edges, which can set a part of the face out of focus apart from
    // the rest, as the coarser one does not. Where both were cut from the frame, whose guards keep the backdrop out,
    // the finer cut keeps what the coarser one found too. So it does where one of the coarser cuts made again stood for
    // a first cut that had shrunk, and the finer one kept its own first cut: those edges also stop the finer cuts made
    // again.
    const cv::Mat1b coarserObject = resized(coarserCut.object, found.object.size()) > 127;
    if ((found.by == Cut::fromFrame && coarserCut.by == Cut::fromFrame) ||
        (found.by == Cut::first && coarserCut.by != Cut::first))
        found.object |= coarserObject;
    // Where the finer first cut counted as shrunk because most of the stroke was taken for overshoot, the coarser first
    // cut, which kept the stroke, can have shrunk too without showing it: on a zigzag over the middle of a furry face,
    // it kept that middle, where the finer cut from the frame kept the whole face. There the coarser cut from the
    // frame, where it found about the same object, is heard beside the coarser cut.
    cv::Mat1b opinion = coarserObject;
    bool seconded = false;
    if (found.by == Cut::fromFrame && coarserCut.by != Cut::fromFrame && cuts.strokeMostlyOvershot() &&
        !coarse.fromFrame().empty()) {
        const cv::Mat1b coarserFromFrame = resized(coarse.fromFrame(), found.object.size()) > 127;
        seconded = overlapOf(coarserFromFrame, found.object) > leastSharedShare;
        if (seconded) opinion |= coarserFromFrame;
    }
    // A finer picture only shows finer shapes: where it adds a large part that the coarser cut left out, as a helmet
    // beside the person, the two cuts differ in what belongs to the object, and the coarser one is less misled by fine
    // edges. Where the coarser cut keeps much less, it may have mistaken a part of the object for all of it, and only
    // a part that the stroke does not touch either, as a thing behind the object of about its colours, is left out.
    // However much the coarser cut keeps, a part that the stroke runs over and that lies clear of the frame is the
    // object's, as a dark part of a figure that fills the frame, which the coarser picture joined to a dark backdrop
    // beyond its outline; one that runs off the picture can be the backdrop that the stroke's ends ran onto.
    const int kept = cv::countNonZero(found.object);
    const int reach = std::max(1, cvRound(finerReach * std::max(opinion.cols, opinion.rows)));
    cv::Mat1b nearCoarser;
    cv::dilate(opinion, nearCoarser, cv::getStructuringElement(cv::MORPH_ELLIPSE, {2 * reach + 1, 2 * reach + 1}));
    const cv::Mat1b beyond = found.object & ~nearCoarser;
    cv::Mat1b otherThings = beyond & ~smallPartsOf(beyond, largestFinerPart * kept);
    const cv::Mat1b stroked = partsTouching(otherThings, cuts.stroke());
    otherThings &= ~(cv::countNonZero(opinion) <= leastCoarserShare * kept
                         ? stroked
                         : cv::Mat1b(stroked & ~partsTouching(stroked, outermostOf(stroked.size()))));
    const bool tookOtherThings = cv::countNonZero(otherThings) > 0;
    const cv::Mat1b besideThings = tookOtherThings
                                       ? thingsOfBackdrop(finer.sketched.lab, found.object, opinion,
                                                          partsTouching(otherThings, outermostOf(otherThings.size())))
                                       : cv::Mat1b::zeros(otherThings.size());
    // A thing beside the object that runs off the picture, as the table below a saucer, is only left out beyond the
    // reach of a finer shape: the band of it along the coarser outline is as doubtful as the rest.
    const cv::Mat1b stumps = partsTouching(found.object & ~opinion, besideThings) & ~otherThings;
    if (tookOtherThings) found.object = partsTouching(found.object & ~otherThings, cuts.stroke());
    // Where the finer cut was made from the frame but the coarser first cut stood, unseconded, the coarser one found
    // no part left out, and all that the finer one adds is doubtful. So it is where the finer cut from the frame took
    // in other things, just left out: it has spread over the backdrop, and kept a band of it along the coarser outline
    // too, as of a table around a saucer where the stroke began on the table. Elsewhere, the smaller parts beyond the
    // reach of a finer shape are doubtful: the finer picture's edges can let in a sliver of a thing behind the object
    // as well as show its ear.
    const bool allDoubtful =
        found.by == Cut::fromFrame && ((coarserCut.by == Cut::first && !seconded) || tookOtherThings);
    // Where the finer cut runs on along a thin thing beside the object, as a pole behind a thin handle, the stretch of
    // it within the reach of a finer shape would otherwise teach the judging cut its colours as the object's.
    // Where the coarser cut took the stroke for one along a thin object and the finer one did not, the finer cut has
    // not stopped at the thin object's weak edges: it can keep a band of what lies beside it, as of a face along a
    // handle, that runs along the stroke's rim within the reach of a finer shape. All it adds to the coarser cut is
    // doubtful then, though the stroke touches it.
    const bool missedThinWay = coarse.tookThinWay() && !cuts.tookThinWay();
    found.object = judgedAgain(finer, found.object, allDoubtful || missedThinWay ? opinion : nearCoarser,
                               stripsRunningOff(found.object, opinion, cuts.stroke(), reach) | (stumps & found.object),
                               !missedThinWay);
    // What the coarser cut keeps of what was stroked over, the finer cut keeps too: the coarser cut is less misled by
    // the fine edges that stopped it. What the finer cut leaves out only along the stroke's rim is its own finer view.
    found.object |= strokedPartsLeftOut(
        cuts.stroke(), found.regained.empty() ? found.object : cv::Mat1b(found.object | found.regained), coarserObject);
    found.behindCoarser = resized(behindCoarser.get(), found.object.size()) > 127;
    return found;
}

/// Each part, numbered as in `parts` from 1 to `count` less one, grown over the rest of the object against the
/// `stroked` pixels, which stand for the object itself, by `watershedOf`. A thing behind the object of many colours, as
/// a face before a wall, has some that the stroke met too, and these split the rest of it into pieces. Pieces whose
/// grown regions meet are numbered alike, by the lowest number among them.
cv::Mat1i thingsGrownFrom(const cv::Mat3b& picture, const cv::Mat1b& object, const cv::Mat1b& stroked,
                          const cv::Mat1i& parts, int count) {
    const int core = count;
    cv::Mat1i markers = cv::Mat1i::zeros(object.size());
    markers.setTo(count + 1, ~object);
    markers.setTo(core, stroked);
    parts.copyTo(markers, parts > 0);
    const cv::Mat1i grown = watershedOf(picture, markers);

    std::vector<int> sameAs(static_cast<std::size_t>(count));
    std::iota(sameAs.begin(), sameAs.end(), 0);
    const auto lowestOf = [&](int part) {
        while (sameAs[static_cast<std::size_t>(part)] != part) part = sameAs[static_cast<std::size_t>(part)];
        return part;
    };
    // The watershed leaves a line between the regions that it grew, so the pieces meet across it.
    for (int y = 1; y < grown.rows - 1; ++y) {
        for (int x = 1; x < grown.cols - 1; ++x) {
            if (grown(y, x) != -1) continue;
            int met = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int part = grown(y + dy, x + dx);
                    if (part <= 0 || part >= core) continue;
                    const int one = lowestOf(part);
                    const int other = met == 0 ? one : lowestOf(met);
                    sameAs[static_cast<std::size_t>(std::max(one, other))] = std::min(one, other);
                    met = std::min(one, other);
                }
            }
        }
    }
    cv::Mat1i things = cv::Mat1i::zeros(object.size());
    things.forEach([&](int& thing, const int* at) {
        const int part = grown(at[0], at[1]);
        if (part > 0 && part < core) thing = lowestOf(part);
    });
    // Each line goes to a thing beside it, that no pixel of the object is left between two pieces of one.
    const cv::Mat1i unlined = things.clone();
    for (int y = 1; y < grown.rows - 1; ++y) {
        for (int x = 1; x < grown.cols - 1; ++x) {
            if (grown(y, x) != -1 || object(y, x) == 0) continue;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) things(y, x) = std::max(things(y, x), unlined(y + dy, x + dx));
            }
        }
    }
    return things;
}

/// The part of `thing` that lies beyond the strongest edge between the rest of `object` and where the thing lies
/// farthest from it. Colours that the stroke did not meet can run on from a thing behind the object into the object's
/// own shade beside it, as from a bowl into the dark side of a cup before it, and the two together show too little of
/// their round to stand out; the edge where one stands before the other splits them.
cv::Mat1b farSideOf(const cv::Mat3b& picture, const cv::Mat1b& object, const cv::Mat1b& thing,
                    const cv::Mat1b& stroke) {
    // Specks of the stroke's colours within the thing, as grain in wood, are not of the rest.
    const cv::Mat1b rest = partsTouching(object & ~thing, stroke);
    cv::Mat1f away;
    cv::distanceTransform(~rest, away, cv::DIST_L2, 3);
    double farthest = 0;
    cv::minMaxLoc(away, nullptr, &farthest, nullptr, nullptr, thing);
    cv::Mat1i markers = cv::Mat1i::zeros(object.size());
    markers.setTo(1, rest);
    markers.setTo(2, thing & (away >= farthest / 2));
    return (watershedOf(picture, markers) != 1) & object & ~rest;
}

/// Whether `thing` lies clear of the frame and farther from the `stroked` part of the object than the `stroke` is
/// wide. A rough stroke falls short of the object's rim by about its width, and what lies beside it there is the
/// object's own, as the end of an arm beyond a patch on its sleeve; a thing that runs off the picture, as a body below
/// a face, shows none of its round.
bool liesApartFrom(const cv::Mat1b& thing, const cv::Mat1b& stroked, const cv::Mat1b& stroke) {
    const cv::Rect box = cv::boundingRect(thing);
    if (box.x == 0 || box.y == 0 || box.br().x == thing.cols || box.br().y == thing.rows) return false;
    cv::Mat1f away;
    cv::distanceTransform(~stroked, away, cv::DIST_L2, 3);
    double nearest = 0;
    cv::minMaxLoc(away, &nearest, nullptr, nullptr, nullptr, thing);
    return nearest > 2 * depthOf(stroke).second;
}

/// A part split off beyond an edge, less the pieces of it that touch the frame. Beyond the edge there can lie more than
/// a thing behind the object, as a patch of the backdrop below the object that runs off the picture and shows none of
/// its round, and the thing is judged without it. What is left was not split off along all of its outline by the edge,
/// and stands only where it shows as much of its own round as a thing that stands out alone; else it is none.
cv::Mat1b clearOfFrame(const cv::Mat1b& part) {
    const cv::Mat1b clear = part & ~partsTouching(part, outermostOf(part.size()));
    const bool whole = cv::countNonZero(clear) == cv::countNonZero(part);
    return whole || thicknessOf(clear) >= leastThingBehindThickness ? clear : cv::Mat1b(cv::Mat1b::zeros(part.size()));
}

/// The cut less the things behind the object that it took in: where the object stands before another thing that
/// touches no side of the frame, as one plate before another, the first guess takes in whichever lies behind the
/// weaker edge, and the colour models then learn its colours as the object's. Such a thing has colours that the stroke
/// did not meet, a round of its own that stands out from the object, and leaves the object no less solid without it.
cv::Mat1b withoutThingsBehind(const SketchPicture& sketched, const cv::Mat1b& object, const cv::Mat1b& stroke) {
    const cv::Mat1b stroked = stroke & object;
    if (cv::countNonZero(stroked) < strokeColours) return object;
    cv::Mat1b unlike = unlikeColoursOf(sketched.lab, stroked, object) & ~stroke;
    // Lone pixels of a texture unlike the stroke's would join the object's parts into one.
    cv::morphologyEx(unlike, unlike, cv::MORPH_OPEN, {});
    cv::Mat1i parts;
    const int count = cv::connectedComponents(unlike, parts, 4);
    const int kept = cv::countNonZero(object);
    const double solidity = solidityOf(object);
    // Split off at an edge, a thing may be thinner than one that stands out alone, as the crescent of a bowl that the
    // cup before it leaves to be seen. The two together are less solid than the part that the stroke lies on, where
    // the outlines of the two meet; and the edge between them runs unbroken, where the object's own shade fades into
    // it somewhere. A rim of the object's own along its outline, as sharp, is thinner, and leaves the rest no more
    // solid.
    const auto standsBefore = [&](const cv::Mat1b& thing, const cv::Mat1b& seam, const cv::Mat1b& edges) {
        const cv::Mat1b rest = partsTouching(object & ~thing, stroke);
        return thicknessOf(thing) >= leastSplitThickness &&
               cv::countNonZero(seam & edges) >= leastSeamOnEdge * cv::countNonZero(seam) &&
               solidityOf(rest) > solidityOf(rest | thing);
    };
    // `splitAt`, where the thing was split off, are the edges that its seam with the rest has to lie on.
    const auto isBehind = [&](const cv::Mat1b& thing, int unlikeArea, const cv::Mat1b* splitAt = nullptr) {
        if (unlikeArea < leastThingBehindShare * kept) return false;
        cv::Mat1b outline;
        cv::dilate(thing, outline, {});
        outline &= ~thing;
        const bool standsOut =
            splitAt ? standsBefore(thing, outline & object, *splitAt) : thicknessOf(thing) >= leastThingBehindThickness;
        return cv::countNonZero(outline & ~object) > leastOutlineOnBackdrop * cv::countNonZero(outline) && standsOut &&
               solidityOf(partsTouching(object & ~thing, stroke)) >= solidity - largestSolidityLoss;
    };
    const cv::Mat1b edges = ~sketched.calm;
    const cv::Mat1i things = thingsGrownFrom(sketched.picture, object, stroked, parts, count);
    cv::Mat1b behind = cv::Mat1b::zeros(object.size());
    std::vector<std::vector<int>> piecesOf(static_cast<std::size_t>(count));
    std::vector<int> areaOf(static_cast<std::size_t>(count));
    for (int i = 0; i < static_cast<int>(parts.total()); ++i) {
        if (const int piece = parts(i); piece > 0 && areaOf[static_cast<std::size_t>(piece)]++ == 0)
            piecesOf[static_cast<std::size_t>(things(i))].push_back(piece);
    }
    for (int part = 1; part < count; ++part) {
        const std::vector<int>& pieces = piecesOf[static_cast<std::size_t>(part)];
        bool anyBehind = false;
        for (const int piece : pieces) {
            const cv::Mat1b thing = parts == piece;
            if (isBehind(thing, areaOf[static_cast<std::size_t>(piece)])) {
                behind |= thing;
                anyBehind = true;
            } else if (areaOf[static_cast<std::size_t>(piece)] >= leastThingBehindShare * kept) {
                const cv::Mat1b farSide = farSideOf(sketched.picture, object, thing, stroke);
                // Where the edge leaves little of the piece on the near side, the piece did not run on into the
                // object, and was judged whole already.
                if (cv::countNonZero(thing & ~farSide) < leastNearSideShare * cv::countNonZero(thing) ||
                    !isBehind(farSide, cv::countNonZero(farSide), &edges))
                    continue;
                behind |= farSide;
                anyBehind = true;
            }
        }
        // Where no piece stands out alone, a thing of many is judged whole, if it stands clear of the bottom of the
        // frame: a body below a face is of the object, and runs off the picture there. Grown, a thing may take in a
        // little of the object too, which is why a piece that stands out alone goes alone.
        if (anyBehind || pieces.size() < 2) continue;
        const cv::Mat1b thing = things == part;
        int unlikeArea = 0;
        for (const int piece : pieces) unlikeArea += areaOf[static_cast<std::size_t>(piece)];
        if (cv::countNonZero(thing.row(thing.rows - 1)) == 0 && isBehind(thing, unlikeArea)) behind |= thing;
    }
    // A thing behind can as well have the colours of the object, and then it is no piece of colours unlike the
    // stroke's. The stroke stands for the object before it, and what lies beyond the strongest edge from the stroke is
    // judged as a part split off, where it lies apart from the stroke and shows its own round. Between two fields of
    // alike colours the watershed's line follows the ridge of the edge, which can lie a pixel beside where the edge is
    // marked.
    const cv::Mat1b front = object & ~behind;
    if (const cv::Mat1b unstroked = front & ~stroke; cv::countNonZero(unstroked) >= leastThingBehindShare * kept) {
        const cv::Mat1b farSide = clearOfFrame(farSideOf(sketched.picture, front, unstroked, stroke));
        cv::Mat1b nearEdges;
        cv::dilate(edges, nearEdges, {});
        if (liesApartFrom(farSide, stroked, stroke) && isBehind(farSide, cv::countNonZero(farSide), &nearEdges))
            behind |= farSide;
    }
    return cv::countNonZero(behind) == 0 ? object : partsTouching(object & ~behind, stroke);
}

/// The people below the faces, as the analysis found them, in the size of a sketch.
struct People {
    /// For each pixel, the number of the person that it belongs to, from 1, else 0. Empty where there is no face.
    cv::Mat1i whose;
    /// For each person, what surely is theirs.
    std::vector<cv::Mat1b> sure;
};

People peopleOf(Analyzer& analyzer, const cv::Mat3b& sketch) {
    const FaceListPtr& faces = analyzer.faces();
    if (faces->empty()) return {};
    const std::optional<BackgroundMattingRecord>& subject = analyzer.subject();
    if (!subject) return {};
    const cv::Mat1b mask = resized(viewOf(*subject->mask), sketch.size()) > 127;
    // People side by side can meet in the subject, as where one's shoulder touches the flag behind another: each
    // pixel goes to the face that reaches it across the weaker edges, from the middle half of each face.
    People people;
    cv::Mat1i markers = cv::Mat1i::zeros(sketch.size());
    for (std::size_t face = 0; face < faces->size(); ++face) {
        const Box& box = (*faces)[face].base.faceBox;
        markers(pixelsOf({box.x + box.width / 4, box.y + box.height / 4, box.width / 2, box.height / 2}, sketch.size()))
            .setTo(static_cast<int>(face) + 1);
        cv::Mat1b& sure = people.sure.emplace_back(cv::Mat1b::zeros(sketch.size()));
        for (const Box& part : surelyOfPerson(box)) sure(pixelsOf(part, sketch.size())).setTo(255);
    }
    people.whose = watershedOf(sketch, markers);
    people.whose.setTo(0, ~mask | (people.whose < 0));
    return people;
}

/// The number of the person whom most of the stroke lies on, from 1, where the cut runs in part along their outline;
/// else 0: where the stroke lies on no one, or where the cut lies within them, as a thing that they hold before them
/// does, and the stroke was meant for that.
int personStrokedOver(const People& people, const cv::Mat1b& stroke, const cv::Mat1b& object) {
    if (people.whose.empty()) return 0;
    std::vector<int> strokedOn(people.sure.size() + 1);
    for (int y = 0; y < stroke.rows; ++y) {
        for (int x = 0; x < stroke.cols; ++x) {
            if (stroke(y, x) != 0) ++strokedOn[static_cast<std::size_t>(people.whose(y, x))];
        }
    }
    const auto most = std::max_element(strokedOn.begin() + 1, strokedOn.end());
    if (*most <= leastStrokeOnPerson * cv::countNonZero(stroke)) return 0;
    const int number = static_cast<int>(most - strokedOn.begin());
    const cv::Mat1b person = people.whose == number;
    cv::Mat1b near;
    cv::Mat1b within;
    const int edge = std::max(1, cvRound(personEdge * std::max(person.cols, person.rows)));
    cv::dilate(person, near, {}, {-1, -1}, edge);
    cv::erode(person, within, {}, {-1, -1}, edge);
    cv::Mat1b outline;
    cv::dilate(object, outline, {});
    outline &= ~object;
    return cv::countNonZero(outline & near & ~within) < leastOutlineAlongPerson * cv::countNonZero(outline) ? 0
                                                                                                            : number;
}

/// The cut of a stroke over the given person, made whole: a stroke down the middle of a person may meet only the
/// face and the straps of a suit, whose colour it never met, and where the cut alone left out much of what surely is
/// theirs, it keeps little but the head; then all of the person is added. A stroke down a person beside a flag can as
/// well take in the flag, whose colours the backdrop learnt from a plain wall did not teach the cut to leave out:
/// whatever lies beyond the person that the stroke did not touch is left out.
cv::Mat1b madeWhole(const People& people, int number, const cv::Mat1b& stroke, cv::Mat1b object) {
    const cv::Mat1b person = people.whose == number;
    const cv::Mat1b& sure = people.sure[static_cast<std::size_t>(number - 1)];
    if (cv::countNonZero(sure & object) < leastSureKept * cv::countNonZero(sure))
        object |= partsTouching(person, stroke & person);
    cv::Mat1b near;
    const int reach = std::max(1, cvRound(personReach * std::max(person.cols, person.rows)));
    cv::dilate(person, near, {}, {-1, -1}, reach);
    const cv::Mat1b beyond = object & ~near;
    // A sliver along the outline, as a fold of a sleeve that the analysis left out, is short beside its width; a
    // thin thing that runs on from the person, as a pole up to the frame, is behind them however small.
    const cv::Mat1b standingOut = partsTouching(beyond, stripsRunningOff(object, near, stroke, reach));
    const cv::Mat1b besides = beyond & ~partsTouching(beyond, stroke) &
                              (standingOut | ~smallPartsOf(beyond, leastBesidePersonShare * cv::countNonZero(object)));
    return cv::countNonZero(besides) == 0 ? object : partsTouching(object & ~besides, stroke);
}

/// The finer picture shows more edges within a thing behind the object, and its own test of what lies behind can miss
/// one that the coarser cut told apart, as the dark coat below a face beside the object: each part of `behind` that
/// the finer cut keeps nearly all of and that the stroke does not touch is left out of it too.
cv::Mat1b withoutThingsSeenBehind(const cv::Mat1b& object, const cv::Mat1b& behind, const cv::Mat1b& stroke) {
    cv::Mat1i parts;
    const int count = cv::connectedComponents(behind, parts, 4);
    cv::Mat1b seen = cv::Mat1b::zeros(object.size());
    for (int part = 1; part < count; ++part) {
        const cv::Mat1b thing = parts == part;
        if (cv::countNonZero(thing & stroke) == 0 &&
            cv::countNonZero(thing & object) > leastOfThingBehindKept * cv::countNonZero(thing))
            seen |= thing;
    }
    return cv::countNonZero(seen) == 0 ? object : partsTouching(object & ~seen, stroke);
}

/// What only looks like the object, elsewhere in the picture, is dropped, and so are the things behind it that the cut
/// took in. Where nothing stands out, the stroke stays. Where the stroke lies on a person, all of the person is kept,
/// and nothing beside them that the stroke did not touch.
cv::Mat1b objectUnder(const Sketch& sketch, const Sketch* coarser, std::future<People>& people) {
    Found found;
    if (coarser) {
        found = chosenBeside(sketch, *coarser);
    } else {
        Cuts cuts(sketch);
        cuts.makeAll();
        found = cuts.chosen();
    }
    const cv::Mat1b& stroke = sketch.stroke;
    if (!found.regained.empty()) found.object = partsTouching(found.object | found.regained, stroke);
    cv::Mat1b object = withoutThingsBehind(sketch.sketched, found.object, stroke);
    if (!found.behindCoarser.empty()) object = withoutThingsSeenBehind(object, found.behindCoarser, stroke);
    const People& everyone = people.get();
    if (const int person = personStrokedOver(everyone, stroke, object); person > 0)
        object = madeWhole(everyone, person, stroke, object);
    if (!isMuchOf(object, stroke) || cv::countNonZero(~object) == 0) return stroke;
    return object | smallPartsOf(~object, largestHoleShare * cv::countNonZero(object));
}

/// The colour that the marked pixels have nearby, as four channels of which the last is their weight.
cv::Mat4f colourNear(const cv::Mat3b& picture, const cv::Mat1b& marked, cv::Size size) {
    cv::Mat opaque;
    cv::cvtColor(picture, opaque, cv::COLOR_RGB2RGBA);
    cv::Mat4f weighted;
    opaque.convertTo(weighted, CV_32F, 1.0 / 255);
    weighted.setTo(0, ~marked);
    cv::GaussianBlur(weighted, weighted, {}, 2);
    return resized(weighted, size);
}

/// Near the cut, a pixel's alpha is how far its colour lies on the way from the background's to the object's, as in
/// Wang and Cohen, "Optimized Color Sampling for Robust Matting", 2007. Where those are alike, the cut stays.
cv::Mat1b matteOf(const cv::Mat4b& large, const cv::Mat3b& small, const cv::Mat1b& object) {
    cv::Mat1b inside;
    cv::Mat1b outside;
    cv::erode(object, inside, {});
    cv::erode(~object, outside, {});
    const cv::Mat4f foreground = colourNear(small, inside, large.size());
    const cv::Mat4f background = colourNear(small, outside, large.size());
    cv::Mat1b soft;
    cv::GaussianBlur(object, soft, {5, 5}, 0.9);
    cv::Mat1b matte = resized(soft, large.size());
    matte.forEach([&](std::uint8_t& alpha, const int* at) {
        if (alpha == 0 || alpha == 255) return;
        const auto colourOf = [&](const auto& pixel) {
            return cv::Vec3f(pixel[0], pixel[1], pixel[2]) / std::max<float>(pixel[3], 1e-4F);
        };
        const cv::Vec4b& pixel = large(at[0], at[1]);
        const cv::Vec4f& front = foreground(at[0], at[1]);
        const cv::Vec4f& back = background(at[0], at[1]);
        const float cut = std::clamp(4 * (static_cast<float>(alpha) / 255 - 0.5F) + 0.5F, 0.0F, 1.0F);
        const float sampled = std::min(20 * std::min(front[3], back[3]), 1.0F);
        const cv::Vec3f axis = (colourOf(front) - colourOf(back)) * sampled;
        const cv::Vec3f offset = cv::Vec3f(pixel[0], pixel[1], pixel[2]) / 255 - colourOf(back);
        constexpr float trustInCut = 0.01F;
        const float fitted = (offset.dot(axis) * sampled + trustInCut * cut) / (axis.dot(axis) + trustInCut);
        // A colour far from every mix of the two, as a highlight along a glossy rim, tells nothing of how much of the
        // object the pixel holds, and there the cut has the word instead: where it lies half as far from the mixes as
        // the two colours lie apart, each counts for half.
        constexpr float unmixedWeight = 4;
        const cv::Vec3f missed = offset - std::clamp(fitted, 0.0F, 1.0F) * axis;
        const float trust = axis.dot(axis) / (axis.dot(axis) + unmixedWeight * missed.dot(missed) + 1e-6F);
        const float share = trust * fitted + (1 - trust) * cut;
        // Towards the rim of the band, the cut has the last word.
        const float certainty = std::min(8 * static_cast<float>(alpha) / 255, 1.0F);
        const float doubt = std::min(8 * (1 - static_cast<float>(alpha) / 255), 1.0F);
        // Squared, which trims the pixels that are mostly background and would show as a fringe of its colour.
        const float opacity = std::clamp(share, 1 - doubt, certainty);
        alpha = cv::saturate_cast<std::uint8_t>(255 * opacity * opacity);
    });
    return matte;
}

/// Left, bottom, right and top in device space, with room for the spread of the matte when it is enlarged.
glm::vec4 rectangleOf(const cv::Mat1b& matte) {
    const cv::Rect box = cv::boundingRect(matte);
    const glm::vec2 size(matte.cols, matte.rows);
    return {pictureToDevice(glm::vec2(box.x - 1, box.br().y + 1) / size),
            pictureToDevice(glm::vec2(box.br().x + 1, box.y - 1) / size)};
}

class InteractiveMatting final : public Node {
public:
    /// A stroke over a person keeps all of them, which asks for the faces: where the app gives none, finding them
    /// takes longer than any cut, and the time before the first stroke on a picture hides that.
    void prepare(Analyzer& analyzer) override { analyzer.findFacesAhead(); }

    std::optional<NodeResult> run(const NodeInput& input) override {
        // Asked for first, so that they are made while the finger is still down.
        const ImagePtr picture = input.analyzer.reducedPicture(matteSide);
        const bool fine = input.parameters.get("model_name").text() == "rq_interactive_matting";
        startSketches(picture, fine ? std::vector{fineCutSide, cutSide} : std::vector{cutSide});
        const ImagePtr mask = input.boundInput(maskSlot);
        if (!mask) return std::nullopt;

        const SketchPicture& sketched = sketchPictureOf(fine ? fineCutSide : cutSide);
        const Sketch sketch = sketchOf(sketched, viewOf(*mask));
        const std::optional<Sketch> coarser =
            fine ? std::optional(sketchOf(sketchPictureOf(cutSide), viewOf(*mask))) : std::nullopt;

        // Found while the cut is made, which asks nothing of the analysis.
        std::future<People> people =
            std::async(std::launch::async, [&] { return peopleOf(input.analyzer, sketched.picture); });
        const cv::Mat1b matte =
            matteOf(viewOf(*picture), sketched.picture, objectUnder(sketch, coarser ? &*coarser : nullptr, people));
        return NodeResult{.info = {{"alpha", imageOf(matte)}, {"rect", rectangleOf(matte)}}};
    }

private:
    struct Prepared {
        int side = 0;
        std::shared_future<std::shared_ptr<const SketchPicture>> sketched;
    };

    /// Starts making the sketches of `picture` with the given longer sides, each on a thread of its own, where they
    /// are not made or being made already.
    void startSketches(const ImagePtr& picture, const std::vector<int>& sides) {
        if (picture != preparedFrom_) {
            prepared_.clear();
            preparedFrom_ = picture;
        }
        for (const int side : sides) {
            if (std::ranges::any_of(prepared_, [&](const Prepared& made) { return made.side == side; })) continue;
            prepared_.push_back({.side = side, .sketched = std::async(std::launch::async, [picture, side] {
                                                               return std::make_shared<const SketchPicture>(
                                                                   viewOf(*picture), side);
                                                           }).share()});
        }
    }

    /// Waits for it, where it is still being made.
    const SketchPicture& sketchPictureOf(int side) const {
        const auto made = std::ranges::find(prepared_, side, &Prepared::side);
        CV_Assert(made != prepared_.end());
        return *made->sketched.get();
    }

    ImagePtr preparedFrom_;
    std::vector<Prepared> prepared_;
};

}  // namespace

std::unique_ptr<Node> interactive_matting() {
    return std::make_unique<InteractiveMatting>();
}

}  // namespace zelvo::nodes
