#pragma once

#include <memory>
#include <vector>

#include <opencv2/core.hpp>

namespace zelvo {

/// What a cut has learnt of the colours on either side, as mixtures of Gaussians in the layout of OpenCV's models.
struct ColourModels {
    cv::Mat background;
    cv::Mat foreground;
};

/// Rother, Kolmogorov and Blake's "GrabCut", 2004, with the labels and colour models of OpenCV's `cv::grabCut`, which
/// it stands in for. It finds the least cut through the grid of pixels itself, with Boykov and Kolmogorov's search
/// trees laid out for a grid ("An Experimental Comparison of Min-Cut/Max-Flow Algorithms for Energy Minimization in
/// Vision", 2004): the library's graph of pointers takes about twice as long on fur or grass, whose weak edges make the
/// search paths long. Of cuts that cost alike, it keeps the least object. Each cut of one picture starts from the flow
/// that the last one found, which spares a cut with other labels or models about half of the work. The work of a cut
/// is shared among threads of its own, since several cuts are often made at once on the library's threads.
class ColourCut {
public:
    explicit ColourCut(const cv::Mat3b& picture);
    ~ColourCut();
    /// Goes on from the flow that `other` has found, as `other` would. A copy of one that has cut nothing yet spares a
    /// cut the weighing of the picture's edges, which can be done before the labels are known.
    ColourCut(const ColourCut& other);
    ColourCut& operator=(const ColourCut&) = delete;
    ColourCut(ColourCut&&) = delete;
    ColourCut& operator=(ColourCut&&) = delete;

    /// How the models are had before each round of a cut: fitted afresh to the labels as the library fits them, which
    /// draws on the thread's random numbers; fitted again to the labels from the models given; or kept as given.
    enum class Fit { fresh, again, frozen };

    /// Rounds of cutting, each after fitting the models to the labels as `fit` says: only one where they are kept.
    /// The labels are OpenCV's, of which only the likely ones change.
    void cut(cv::Mat1b& labels, ColourModels& models, int rounds, Fit fit);

private:
    class Grid;
    cv::Mat3b picture_;
    std::unique_ptr<Grid> grid_;
    /// How much each pixel's colour holds it to the object by the models that the last round cut with, as far as that
    /// round asked, else NaN: a round with the same models, as a round with the same models frozen, asks the same.
    std::vector<double> holds_;
    cv::Mat holdsBackground_, holdsForeground_;
};

}  // namespace zelvo
