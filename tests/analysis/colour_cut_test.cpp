#include "analysis/colour_cut.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

namespace zelvo::test {
namespace {

constexpr int side = 4;
constexpr double spread = 25;
constexpr double edgeWeight = 50;

/// One Gaussian about `mean`, in the layout of the colour models: the weights, means and covariances of five.
cv::Mat modelAbout(cv::Vec3d mean) {
    cv::Mat model = cv::Mat::zeros(1, 65, CV_64F);
    auto* values = model.ptr<double>();
    values[0] = 1;
    for (int c = 0; c < 3; ++c) {
        values[5 + c] = mean[c];
        values[20 + 4 * c] = spread * spread;
    }
    return model;
}

/// Pixels near one of two colours, at random, in square patches of `patch` pixels.
cv::Mat3b speckled(std::mt19937& random, cv::Vec3d one, cv::Vec3d other, int size = side, int patch = 1) {
    std::normal_distribution<double> noise(0, 30);
    std::bernoulli_distribution either;
    cv::Mat3b picture(size, size);
    for (int top = 0; top < size; top += patch) {
        for (int left = 0; left < size; left += patch) {
            const cv::Vec3d mean = either(random) ? one : other;
            for (cv::Vec3b& pixel :
                 cv::Mat3b(picture(cv::Rect(left, top, patch, patch) & cv::Rect(0, 0, size, size)))) {
                for (int c = 0; c < 3; ++c) pixel[c] = cv::saturate_cast<std::uint8_t>(mean[c] + noise(random));
            }
        }
    }
    return picture;
}

/// What the cut costs, worked out afresh: each pixel's unlikeliness under the model of its side, and the weight of
/// each pair of neighbours that the cut parts, by how alike their colours are against the picture's own contrast.
class Energy {
public:
    Energy(const cv::Mat3b& picture, cv::Vec3d back, cv::Vec3d front) {
        for (const cv::Vec3b& pixel : picture) {
            const auto unlikeliness = [&](cv::Vec3d mean) {
                const cv::Vec3d offset = cv::Vec3d(pixel) - mean;
                return offset.dot(offset) / (2 * spread * spread);
            };
            asBackdrop_.push_back(unlikeliness(back));
            asObject_.push_back(unlikeliness(front));
        }
        double squares = 0;
        for (int y = 0; y < picture.rows; ++y) {
            for (int x = 0; x < picture.cols; ++x) {
                for (const cv::Point step : {cv::Point(1, 0), cv::Point(1, 1), cv::Point(0, 1), cv::Point(-1, 1)}) {
                    const cv::Point a(x, y), b = a + step;
                    if (b.x < 0 || b.x >= picture.cols || b.y >= picture.rows) continue;
                    const cv::Vec3d offset = cv::Vec3d(picture(a)) - cv::Vec3d(picture(b));
                    const double weight = step.x != 0 && step.y != 0 ? edgeWeight / std::sqrt(2.0) : edgeWeight;
                    pairs_.push_back({a.y * picture.cols + a.x, b.y * picture.cols + b.x, weight, offset.dot(offset)});
                    squares += offset.dot(offset);
                }
            }
        }
        const double contrast = 1 / (2 * squares / double(pairs_.size()));
        for (Pair& pair : pairs_) pair.weight *= std::exp(-contrast * pair.difference);
    }

    [[nodiscard]] double of(const std::vector<bool>& object) const {
        double energy = 0;
        for (std::size_t i = 0; i < object.size(); ++i) energy += object[i] ? asObject_[i] : asBackdrop_[i];
        for (const Pair& pair : pairs_) {
            if (object[std::size_t(pair.a)] != object[std::size_t(pair.b)]) energy += pair.weight;
        }
        return energy;
    }

    /// The least energy of all labellings that keep the certain pixels of `labels` on their sides, as the largest
    /// flow from the object's end to the backdrop's, found by blocking flows along shortest paths (Dinic, 1970).
    [[nodiscard]] double least(const cv::Mat1b& labels) const {
        const std::size_t nodes = asObject_.size() + 2;
        const int pixels = int(asObject_.size()), source = pixels, sink = pixels + 1;
        std::vector<std::vector<int>> arcs(nodes);
        std::vector<int> head;
        std::vector<double> residual;
        const auto join = [&](int from, int to, double there, double back) {
            arcs[std::size_t(from)].push_back(int(head.size()));
            head.push_back(to);
            residual.push_back(there);
            arcs[std::size_t(to)].push_back(int(head.size()));
            head.push_back(from);
            residual.push_back(back);
        };
        constexpr double certain = 1e12;
        for (int i = 0; i < pixels; ++i) {
            // Cut when the pixel is taken for backdrop, and when it is taken for the object.
            join(source, i, labels(i) == cv::GC_FGD ? certain : asBackdrop_[std::size_t(i)], 0);
            join(i, sink, labels(i) == cv::GC_BGD ? certain : asObject_[std::size_t(i)], 0);
        }
        for (const Pair& pair : pairs_) join(pair.a, pair.b, pair.weight, pair.weight);
        std::vector<int> level, next;
        const std::function<double(int, double)> push = [&](int at, double most) -> double {
            if (at == sink) return most;
            for (int& i = next[std::size_t(at)]; i < int(arcs[std::size_t(at)].size()); ++i) {
                const int arc = arcs[std::size_t(at)][std::size_t(i)], to = head[std::size_t(arc)];
                if (residual[std::size_t(arc)] <= 0 || level[std::size_t(to)] != level[std::size_t(at)] + 1) continue;
                if (const double pushed = push(to, std::min(most, residual[std::size_t(arc)])); pushed > 0) {
                    residual[std::size_t(arc)] -= pushed;
                    residual[std::size_t(arc ^ 1)] += pushed;
                    return pushed;
                }
            }
            return 0;
        };
        double flow = 0;
        for (;;) {
            level.assign(nodes, -1);
            level[std::size_t(source)] = 0;
            std::deque<int> queue{source};
            while (!queue.empty()) {
                const int at = queue.front();
                queue.pop_front();
                for (const int arc : arcs[std::size_t(at)]) {
                    const int to = head[std::size_t(arc)];
                    if (residual[std::size_t(arc)] <= 0 || level[std::size_t(to)] >= 0) continue;
                    level[std::size_t(to)] = level[std::size_t(at)] + 1;
                    queue.push_back(to);
                }
            }
            if (level[std::size_t(sink)] < 0) return flow;
            next.assign(nodes, 0);
            while (const double pushed = push(source, std::numeric_limits<double>::infinity())) flow += pushed;
        }
    }

private:
    struct Pair {
        int a, b;
        double weight, difference;
    };
    std::vector<double> asBackdrop_, asObject_;
    std::vector<Pair> pairs_;
};

/// The cheapest of all the labellings that keep the certain pixels of `labels` on their sides.
std::vector<bool> cheapest(const Energy& energy, const cv::Mat1b& labels) {
    std::vector<bool> best, object(side * side);
    double least = std::numeric_limits<double>::infinity();
    for (int pattern = 0; pattern < 1 << (side * side); ++pattern) {
        bool allowed = true;
        for (int i = 0; i < side * side; ++i) {
            object[std::size_t(i)] = ((pattern >> i) & 1) != 0;
            allowed &=
                labels(i) == cv::GC_FGD ? object[std::size_t(i)] : labels(i) != cv::GC_BGD || !object[std::size_t(i)];
        }
        if (!allowed) continue;
        if (const double cost = energy.of(object); cost < least) {
            least = cost;
            best = object;
        }
    }
    return best;
}

std::vector<bool> objectOf(const cv::Mat1b& labels) {
    std::vector<bool> object;
    for (const std::uint8_t label : labels) object.push_back(label == cv::GC_FGD || label == cv::GC_PR_FGD);
    return object;
}

TEST(ColourCut, FindsTheCheapestCutAndAgainFromItsLastFlow) {
    std::mt19937 random(7);
    const cv::Vec3d blue(60, 110, 150), orange(200, 90, 60), pink(220, 150, 160);
    for (int trial = 0; trial < 4; ++trial) {
        const cv::Mat3b picture = speckled(random, blue, orange);
        cv::Mat1b labels(side, side, std::uint8_t{cv::GC_PR_BGD});
        labels(0, 0) = cv::GC_BGD;
        labels(side - 1, side - 1) = cv::GC_FGD;
        labels(1, 2) = cv::GC_PR_FGD;
        ColourCut cut(picture);
        ColourModels models{modelAbout(blue), modelAbout(orange)};
        cut.cut(labels, models, 1, ColourCut::Fit::frozen);
        EXPECT_EQ(objectOf(labels), cheapest(Energy(picture, blue, orange), labels)) << trial;

        // Other models and another certain pixel: the flow already found must not stand in the way.
        labels(0, side - 1) = cv::GC_FGD;
        models = {modelAbout(blue), modelAbout(pink)};
        cut.cut(labels, models, 1, ColourCut::Fit::frozen);
        EXPECT_EQ(objectOf(labels), cheapest(Energy(picture, blue, pink), labels)) << trial;
    }
}

/// Cuts a speckled grid with a certain patch in the middle, then again from that flow with another certain corner and
/// other models, and checks each cut against the cheapest.
void expectCheapestCutsOf(const cv::Mat3b& picture, unsigned trial) {
    const int size = picture.rows;
    const cv::Vec3d blue(60, 110, 150), orange(200, 90, 60), pink(220, 150, 160);
    cv::Mat1b labels(size, size, std::uint8_t{cv::GC_PR_BGD});
    labels(cv::Rect(0, 0, size, 1)).setTo(cv::GC_BGD);
    labels(cv::Rect(size / 2 - 2, size / 2 - 2, 4, 4)).setTo(cv::GC_FGD);
    ColourCut cut(picture);
    ColourModels models{modelAbout(blue), modelAbout(orange)};
    cut.cut(labels, models, 1, ColourCut::Fit::frozen);
    const Energy energy(picture, blue, orange);
    const double least = energy.least(labels);
    EXPECT_NEAR(energy.of(objectOf(labels)), least, 1e-9 * least) << trial;

    labels(cv::Rect(0, size - 3, 3, 3)).setTo(cv::GC_FGD);
    models = {modelAbout(blue), modelAbout(pink)};
    cut.cut(labels, models, 1, ColourCut::Fit::frozen);
    const Energy again(picture, blue, pink);
    const double leastAgain = again.least(labels);
    EXPECT_NEAR(again.of(objectOf(labels)), leastAgain, 1e-9 * leastAgain) << trial;
}

// Large enough that each quarter holds long paths through patches of either colour, whose flow the whole grid then
// has to join across the quarters' seams.
TEST(ColourCut, FindsTheCheapestCutOfALargerGridAndAgainFromItsLastFlow) {
    constexpr int size = 36;
    std::mt19937 random(11);
    const cv::Vec3d blue(60, 110, 150), orange(200, 90, 60);
    for (unsigned trial = 0; trial < 3; ++trial)
        expectCheapestCutsOf(speckled(random, blue, orange, size, 3 + int(trial)), trial);
}

// A flow can cut a node off from its tree while a neighbour that it could reach is being freed: it must still reach
// that neighbour once it hangs from its tree again, or the cut keeps too little. That happens on a few grids in a
// thousand, and on which ones depends on the order in which the flow is found: these are grids where it happened
// with the solve shared among threads in more than one way.
TEST(ColourCut, FindsTheCheapestCutWhereAFlowCutsOffANeighbourOfAFreedNode) {
    constexpr int size = 36;
    const cv::Vec3d blue(60, 110, 150), orange(200, 90, 60);
    for (const unsigned trial : {137U, 195U, 476U, 532U}) {
        std::mt19937 random(trial);
        expectCheapestCutsOf(speckled(random, blue, orange, size, 1 + int(trial % 5)), trial);
    }
}

TEST(ColourCut, AModelOfOneColourGivenFromElsewhereIsANarrowOne) {
    const cv::Vec3d blue(60, 110, 150), orange(200, 90, 60);
    cv::Mat3b picture(8, 8, cv::Vec3b(60, 110, 150));
    picture(cv::Rect(0, 0, 4, 8)).setTo(cv::Scalar(200, 90, 60));
    cv::Mat1b labels(picture.size(), std::uint8_t{cv::GC_PR_BGD});
    ColourModels models{modelAbout(blue), modelAbout(orange)};
    // No spread at all, which no fit here gives.
    for (int c = 0; c < 3; ++c) models.foreground.at<double>(20 + 4 * c) = 0;
    ColourCut(picture).cut(labels, models, 1, ColourCut::Fit::frozen);
    cv::Mat1b truth(picture.size(), std::uint8_t{0});
    truth(cv::Rect(0, 0, 4, 8)).setTo(255);
    EXPECT_EQ(cv::countNonZero(((labels & 1) != 0) != truth), 0);
}

TEST(ColourCut, FittingAfreshFindsAPlainObjectOnAPlainBackdrop) {
    cv::Mat3b picture(40, 60, cv::Vec3b(40, 120, 160));
    cv::rectangle(picture, {20, 10, 20, 20}, cv::Scalar(210, 90, 50), cv::FILLED);
    cv::Mat1b labels(picture.size(), std::uint8_t{cv::GC_BGD});
    labels(cv::Rect(10, 5, 40, 30)).setTo(cv::GC_PR_FGD);
    ColourCut cut(picture);
    ColourModels models;
    cut.cut(labels, models, 2, ColourCut::Fit::fresh);
    cv::Mat1b truth(picture.size(), std::uint8_t{0});
    truth(cv::Rect(20, 10, 20, 20)).setTo(255);
    EXPECT_EQ(cv::countNonZero(((labels & 1) != 0) != truth), 0);
    EXPECT_EQ(models.background.total(), 65U);
}

}  // namespace
}  // namespace zelvo::test
