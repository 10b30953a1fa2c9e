#include "analysis/colour_cut.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "analysis/each_at_once.h"

namespace zelvo {
namespace {

/// The weight of an edge between alike neighbours, and of the hold on a pixel that is certain: more than all of its
/// edges together, so that it keeps its side.
constexpr double smoothness = 50;
constexpr double certainty = 9 * smoothness;
/// Far beyond what all the edges of a pixel could outweigh: a colour that one model cannot have at all.
constexpr double unbounded = 1e6;

/// A mixture of Gaussians in colour, kept in the layout of the library's models: the weights, then the means, then
/// the covariances.
class Mixture {
public:
    static constexpr int components = 5;
    static constexpr int modelSize = components * (1 + 3 + 9);

    explicit Mixture(const cv::Mat& model) {
        CV_Assert(model.type() == CV_64FC1 && model.total() == modelSize);
        const auto* values = model.ptr<double>();
        for (int c = 0; c < components; ++c) {
            weight_[c] = values[c];
            mean_[c] = cv::Vec3d(values + components + 3 * c);
            covariance_[c] = cv::Matx33d(values + 4 * components + 9 * c);
            prepare(c, false);
        }
    }

    void store(cv::Mat& model) const {
        model.create(1, modelSize, CV_64FC1);
        auto* values = model.ptr<double>();
        for (int c = 0; c < components; ++c) {
            values[c] = weight_[c];
            std::copy_n(mean_[c].val, 3, values + components + 3 * c);
            std::copy_n(covariance_[c].val, 9, values + 4 * components + 9 * c);
        }
    }

    /// The logarithm of how likely a colour is, less a constant. The sum is taken about its largest term, so that a
    /// colour far from every component, which the tight ones of a plain colour make common, still gets its due.
    [[nodiscard]] double logLikelihood(const cv::Vec3d& colour) const {
        std::array<double, components> terms{};
        double largest = -std::numeric_limits<double>::infinity();
        for (int c = 0; c < components; ++c) {
            terms[c] =
                weight_[c] > 0 ? logWeighted_[c] - 0.5 * distance(c, colour) : -std::numeric_limits<double>::infinity();
            largest = std::max(largest, terms[c]);
        }
        if (!std::isfinite(largest)) return largest;
        double sum = 0;
        for (const double term : terms) sum += std::exp(term - largest);
        return largest + std::log(sum);
    }

    /// The component that a colour most likely came from, its weight aside.
    [[nodiscard]] int nearest(const cv::Vec3d& colour) const {
        int best = 0;
        double bestTerm = -std::numeric_limits<double>::infinity();
        for (int c = 0; c < components; ++c) {
            if (weight_[c] <= 0) continue;
            const double term = logScale_[c] - 0.5 * distance(c, colour);
            if (term > bestTerm) {
                bestTerm = term;
                best = c;
            }
        }
        return best;
    }

    /// The sums that fit the mixture anew to the colours given to it, each by its component.
    class Fit {
    public:
        void add(int component, const cv::Vec3d& colour) {
            sums_[component] += colour;
            products_[component] += colour * colour.t();
            ++counts_[component];
            ++total_;
        }

        void into(Mixture& mixture) const {
            if (total_ == 0) return;
            for (int c = 0; c < components; ++c) {
                mixture.weight_[c] = double(counts_[c]) / double(total_);
                if (counts_[c] == 0) continue;
                const cv::Vec3d mean = sums_[c] * (1.0 / double(counts_[c]));
                mixture.mean_[c] = mean;
                mixture.covariance_[c] = products_[c] * (1.0 / double(counts_[c])) - mean * mean.t();
                mixture.prepare(c, true);
            }
        }

    private:
        std::array<cv::Vec3d, components> sums_{};
        std::array<cv::Matx33d, components> products_{};
        std::array<long, components> counts_{};
        long total_ = 0;
    };

private:
    /// Colours all alike, as of a plain backdrop, have no spread: a little noise gives them one. A model is given
    /// noise only where it was fitted here, or where it comes singular, as none that was fitted does.
    static constexpr double noise = 0.01;

    void prepare(int c, bool fitted) {
        if (weight_[c] <= 0) return;
        cv::Matx33d& covariance = covariance_[c];
        double determinant = cv::determinant(covariance);
        if ((fitted && determinant <= 1e-6) || !(determinant > 0)) {
            covariance += cv::Matx33d::eye() * noise;
            determinant = cv::determinant(covariance);
        }
        // Only a covariance that is no covariance at all stays singular.
        determinant = std::max(determinant, std::numeric_limits<double>::min());
        inverse_[c] = covariance.inv(cv::DECOMP_LU);
        logScale_[c] = -0.5 * std::log(determinant);
        logWeighted_[c] = std::log(weight_[c]) + logScale_[c];
    }

    [[nodiscard]] double distance(int c, const cv::Vec3d& colour) const {
        const cv::Vec3d offset = colour - mean_[c];
        return offset.dot(inverse_[c] * offset);
    }

    std::array<double, components> weight_{};
    std::array<cv::Vec3d, components> mean_{};
    std::array<cv::Matx33d, components> covariance_{};
    std::array<cv::Matx33d, components> inverse_{};
    std::array<double, components> logScale_{};
    std::array<double, components> logWeighted_{};
};

/// Runs `task(first, end)` on bands of the rows at once.
template <typename Task>
void inBands(int rows, const Task& task) {
    constexpr int bands = 4;
    eachAtOnce(bands, [&](int band) { task(band * rows / bands, (band + 1) * rows / bands); });
}

}  // namespace

/// The least cut of a grid of pixels, each tied to its eight neighbours and to one of the two ends. The grid has a rim
/// of one node that nothing flows through, so that no step needs a test of the bounds.
class ColourCut::Grid {
public:
    static constexpr int directions = 8;
    /// The tilings that a solve goes through before the whole, each of so many tiles across and down. Quarters, whose
    /// seams cross the middle thirds, join much of what the seams of the thirds cut off, where the whole grid would
    /// join it on one thread: on fur the longest run of work, from the thirds to the whole, is about an eighth shorter
    /// than from quarters alone, for about the same work in all.
    static constexpr std::array tilings{3, 2};

    Grid(int width, int height)
        : stride_(width + 2),
          rows_(height + 2),
          residual_(std::size_t(stride_ * rows_ * directions), 0.0),
          terminal_(std::size_t(stride_ * rows_), 0.0),
          capacity_(terminal_.size(), 0.0) {
        for (int d = 0; d < directions; ++d) offset_[d] = dy[d] * stride_ + dx[d];
    }

    /// The nodes of `whole` within `part`, with what may still flow between them and through their holds. The edges
    /// that leave the part are cut, so that any flow found in it is one of the whole grid too.
    Grid(const Grid& whole, cv::Rect part);

    [[nodiscard]] int node(int x, int y) const { return (y + 1) * stride_ + x + 1; }

    /// The weight of the edge between a node and its neighbour in direction `d`, either way.
    void link(int at, int d, double weight) {
        residual_[edge(at, d)] = weight;
        residual_[edge(at + offset_[d], opposite(d))] = weight;
    }

    /// How much more a node holds to the source than to the sink; less than nothing holds it to the sink. A hold
    /// changed after a solve keeps the flow that was found: the next solve only adds what the change asks for, and
    /// still finds the least cut, as the flow through a node's two holds may be anything.
    void hold(int at, double towardsSource) {
        const auto i = std::size_t(at);
        terminal_[i] += towardsSource - capacity_[i];
        capacity_[i] = towardsSource;
    }

    void solve();

    /// Solves the grid in tiles first, each on a thread of its own, then in larger tiles from the flows that the
    /// smaller ones found, and last the whole. The paths that flow takes through a wide stretch of weak edges, as of
    /// fur or grass, are long and many; most of them stay within a tile, and are found there several at a time.
    void solveByTiles();

    /// Whether a node lies on the source's side of the cut: whether the source still reaches it. A node that was freed
    /// and that no tree took again reaches neither end, and keeps its last tree only in name.
    [[nodiscard]] bool isOfSource(int at) const {
        return parent_[std::size_t(at)] != free && tree_[std::size_t(at)] == source;
    }

private:
    static constexpr std::array<int, directions> dx{1, 1, 0, -1, -1, -1, 0, 1};
    static constexpr std::array<int, directions> dy{0, 1, 1, 1, 0, -1, -1, -1};
    static constexpr int free = -1;
    static constexpr int orphan = -2;
    static constexpr int root = directions;
    static constexpr std::uint8_t source = 0;
    static constexpr std::uint8_t sink = 1;

    static int opposite(int d) { return (d + directions / 2) % directions; }

    /// What may flow from `from` to its neighbour in direction `d`.
    static std::size_t edge(int from, int d) { return std::size_t(from) * directions + std::size_t(d); }
    double& residual(int from, int d) { return residual_[edge(from, d)]; }
    /// What may flow along the tree's edge between a node and its neighbour in direction `d`, away from the tree's
    /// terminal.
    double& treeResidual(int at, int d, std::uint8_t tree) {
        return tree == source ? residual(at + offset_[d], opposite(d)) : residual(at, d);
    }

    /// Takes the flow that a solve of `part` found, where it lies in this grid.
    void takeFlowOf(const Grid& part, cv::Point where);
    /// Solves each of `across` x `across` tiles of the grid on a thread of its own, and takes the flows that they find.
    void solveTiles(int across);
    bool grow(int at, int& from, int& towards);
    void augment(int from, int towards);
    void adopt(int orphaned);
    void activate(int at) {
        if (!queued_[std::size_t(at)]) {
            queued_[std::size_t(at)] = 1;
            active_.push_back(at);
        }
    }

    int stride_, rows_;
    std::array<int, directions> offset_{};
    std::vector<double> residual_;
    /// What may still flow through each node's hold, and what the hold was.
    std::vector<double> terminal_, capacity_;
    /// For each node, the direction of its parent, or `root` where it hangs from its terminal.
    std::vector<int> parent_;
    std::vector<std::uint8_t> tree_;
    std::vector<int> stamp_, depth_;
    std::vector<std::uint8_t> queued_;
    std::vector<int> active_;
    std::size_t firstActive_ = 0;
    /// Those that a flow cut off are put first, nearest to their terminal foremost, and the children of a freed one
    /// last: each then looks for a parent once the nodes nearer the terminal have found theirs. On fur that takes up
    /// to two fifths less time than taking the newest first.
    std::deque<int> orphans_;
    /// The edges of the path that flow is pushed along, each with the node below it.
    struct Step {
        double* along;
        double* back;
        int child;
    };
    std::vector<Step> path_;
    int time_ = 0;
};

ColourCut::Grid::Grid(const Grid& whole, cv::Rect part) : Grid(part.width, part.height) {
    for (int y = 0; y < part.height; ++y) {
        for (int x = 0; x < part.width; ++x) {
            const int at = node(x, y), from = whole.node(part.x + x, part.y + y);
            terminal_[std::size_t(at)] = whole.terminal_[std::size_t(from)];
            for (int d = 0; d < directions; ++d) {
                if (cv::Rect({}, part.size()).contains({x + dx[d], y + dy[d]}))
                    residual_[edge(at, d)] = whole.residual_[edge(from, d)];
            }
        }
    }
}

void ColourCut::Grid::takeFlowOf(const Grid& part, cv::Point where) {
    const int width = part.stride_ - 2, height = part.rows_ - 2;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int at = node(where.x + x, where.y + y), from = part.node(x, y);
            terminal_[std::size_t(at)] = part.terminal_[std::size_t(from)];
            for (int d = 0; d < directions; ++d) {
                if (cv::Rect(0, 0, width, height).contains({x + dx[d], y + dy[d]}))
                    residual_[edge(at, d)] = part.residual_[edge(from, d)];
            }
        }
    }
}

void ColourCut::Grid::solveTiles(int across) {
    const int width = stride_ - 2, height = rows_ - 2;
    std::vector<cv::Rect> tiles;
    for (int row = 0; row < across; ++row) {
        for (int column = 0; column < across; ++column) {
            const cv::Rect tile(cv::Point(column * width / across, row * height / across),
                                cv::Point((column + 1) * width / across, (row + 1) * height / across));
            if (!tile.empty()) tiles.push_back(tile);
        }
    }
    // Each tile reads and writes only its own nodes of this grid, so that its copy is made and its flow taken on its
    // own thread too.
    eachAtOnce(int(tiles.size()), [&](int i) {
        const cv::Rect& tile = tiles[std::size_t(i)];
        Grid part(*this, tile);
        part.solve();
        takeFlowOf(part, tile.tl());
    });
}

void ColourCut::Grid::solveByTiles() {
    for (const int across : tilings) solveTiles(across);
    solve();
}

void ColourCut::Grid::solve() {
    const std::size_t nodes = terminal_.size();
    parent_.assign(nodes, free);
    tree_.assign(nodes, source);
    stamp_.assign(nodes, 0);
    depth_.assign(nodes, 0);
    queued_.assign(nodes, 0);
    active_.clear();
    firstActive_ = 0;
    for (int at = 0; at < int(nodes); ++at) {
        if (terminal_[std::size_t(at)] == 0) continue;
        tree_[std::size_t(at)] = terminal_[std::size_t(at)] > 0 ? source : sink;
        parent_[std::size_t(at)] = root;
        depth_[std::size_t(at)] = 1;
        activate(at);
    }
    while (firstActive_ < active_.size()) {
        const int at = active_[firstActive_];
        int from = 0, towards = 0;
        if (parent_[std::size_t(at)] != free && grow(at, from, towards)) {
            // The node stays active: it may reach the other tree again.
            ++time_;
            augment(from, towards);
            while (!orphans_.empty()) {
                const int orphaned = orphans_.front();
                orphans_.pop_front();
                adopt(orphaned);
            }
            continue;
        }
        queued_[std::size_t(at)] = 0;
        ++firstActive_;
        // The queue is taken from the front: its spent part is dropped once it is the larger.
        if (firstActive_ > 4096 && 2 * firstActive_ > active_.size()) {
            active_.erase(active_.begin(), active_.begin() + std::ptrdiff_t(firstActive_));
            firstActive_ = 0;
        }
    }
}

/// Grows the node's tree onto its free neighbours. True where it meets the other tree, by the edge from `from` on the
/// source's side to `towards` on the sink's.
bool ColourCut::Grid::grow(int at, int& from, int& towards) {
    const std::uint8_t tree = tree_[std::size_t(at)];
    for (int d = 0; d < directions; ++d) {
        const int next = at + offset_[d];
        if ((tree == source ? residual(at, d) : residual(next, opposite(d))) <= 0) continue;
        const std::size_t n = std::size_t(next);
        if (parent_[n] == free) {
            tree_[n] = tree;
            parent_[n] = opposite(d);
            stamp_[n] = stamp_[std::size_t(at)];
            depth_[n] = depth_[std::size_t(at)] + 1;
            activate(next);
        } else if (tree_[n] != tree) {
            from = tree == source ? at : next;
            towards = tree == source ? next : at;
            return true;
        } else if (stamp_[n] <= stamp_[std::size_t(at)] && depth_[n] > depth_[std::size_t(at)]) {
            // A shorter way to the terminal keeps the paths that flow is pushed along short.
            parent_[n] = opposite(d);
            stamp_[n] = stamp_[std::size_t(at)];
            depth_[n] = depth_[std::size_t(at)] + 1;
        }
    }
    return false;
}

void ColourCut::Grid::augment(int from, int towards) {
    int across = 0;
    while (from + offset_[across] != towards) ++across;
    // The bottleneck, from the edge between the trees out to both terminals. The path is kept as it is walked: each
    // step waits on the parent that the last one read, and the second walk, to push the flow, then waits on none.
    double flow = residual(from, across);
    path_.clear();
    const std::array<std::pair<int, std::uint8_t>, 2> ends{{{from, source}, {towards, sink}}};
    std::array<std::size_t, 2> endOf{};
    std::array<int, 2> rootOf{};
    for (std::size_t e = 0; e < ends.size(); ++e) {
        const auto& [start, tree] = ends[e];
        int at = start;
        for (int d = parent_[std::size_t(at)]; d != root; d = parent_[std::size_t(at)]) {
            const int up = at + offset_[d];
            // Along the tree's edge away from its terminal, and back.
            double& along = treeResidual(at, d, tree);
            double& back = tree == source ? residual(at, d) : residual(up, opposite(d));
            flow = std::min(flow, along);
            path_.push_back({&along, &back, at});
            at = up;
        }
        endOf[e] = path_.size();
        rootOf[e] = at;
        flow = std::min(flow, tree == source ? terminal_[std::size_t(at)] : -terminal_[std::size_t(at)]);
    }
    residual(from, across) -= flow;
    residual(towards, opposite(across)) += flow;
    std::size_t step = 0;
    for (std::size_t e = 0; e < ends.size(); ++e) {
        for (; step < endOf[e]; ++step) {
            const Step& on = path_[step];
            *on.along -= flow;
            *on.back += flow;
            if (*on.along <= 0) {
                parent_[std::size_t(on.child)] = orphan;
                orphans_.push_front(on.child);
            }
        }
        double& held = terminal_[std::size_t(rootOf[e])];
        held += ends[e].second == source ? -flow : flow;
        if (held == 0) {
            parent_[std::size_t(rootOf[e])] = orphan;
            orphans_.push_front(rootOf[e]);
        }
    }
}

/// Finds the orphan a new parent in its tree that still reaches the terminal, the one nearest to it; else frees it,
/// and orphans its children.
void ColourCut::Grid::adopt(int orphaned) {
    const std::uint8_t tree = tree_[std::size_t(orphaned)];
    constexpr int unreached = std::numeric_limits<int>::max();
    int bestDirection = free, bestDepth = unreached;
    for (int d = 0; d < directions; ++d) {
        const int next = orphaned + offset_[d];
        if (tree_[std::size_t(next)] != tree || parent_[std::size_t(next)] < 0) continue;
        if (treeResidual(orphaned, d, tree) <= 0) continue;
        // How far the neighbour lies from the terminal, if it still reaches it.
        int depth = 0;
        int at = next;
        for (;;) {
            if (stamp_[std::size_t(at)] == time_) {
                depth += depth_[std::size_t(at)];
                break;
            }
            const int up = parent_[std::size_t(at)];
            ++depth;
            if (up == root) {
                stamp_[std::size_t(at)] = time_;
                depth_[std::size_t(at)] = 1;
                break;
            }
            if (up < 0) {
                depth = unreached;
                break;
            }
            at += offset_[up];
        }
        if (depth == unreached) continue;
        if (depth < bestDepth) {
            bestDepth = depth;
            bestDirection = d;
        }
        // What the walk found holds until the next flow.
        for (at = next; stamp_[std::size_t(at)] != time_; at += offset_[parent_[std::size_t(at)]]) {
            stamp_[std::size_t(at)] = time_;
            depth_[std::size_t(at)] = depth--;
        }
    }
    if (bestDirection != free) {
        parent_[std::size_t(orphaned)] = bestDirection;
        stamp_[std::size_t(orphaned)] = time_;
        depth_[std::size_t(orphaned)] = bestDepth + 1;
        return;
    }
    parent_[std::size_t(orphaned)] = free;
    for (int d = 0; d < directions; ++d) {
        const int next = orphaned + offset_[d];
        const std::size_t n = std::size_t(next);
        if (tree_[n] != tree || parent_[n] == free) continue;
        // One that is an orphan itself may yet find a parent, and then has to grow into this one again.
        if (treeResidual(orphaned, d, tree) > 0) activate(next);
        if (parent_[n] == opposite(d)) {
            parent_[n] = orphan;
            orphans_.push_back(next);
        }
    }
}

namespace {

bool isSame(const cv::Mat& one, const cv::Mat& other) {
    return one.size == other.size && one.type() == other.type() &&
           (one.empty() || std::equal(one.datastart, one.dataend, other.datastart));
}

bool isBackdrop(std::uint8_t label) {
    return label == cv::GC_BGD || label == cv::GC_PR_BGD;
}

/// Half the inverse of the mean squared difference of neighbouring colours: edges count by how they stand out from
/// the picture's own.
double contrastScaleOf(const cv::Mat3b& picture) {
    double squares = 0;
    long pairs = 0;
    for (int y = 0; y < picture.rows; ++y) {
        for (int x = 0; x < picture.cols; ++x) {
            const cv::Vec3d colour = picture(y, x);
            const auto add = [&](int nx, int ny) {
                const cv::Vec3d offset = colour - cv::Vec3d(picture(ny, nx));
                squares += offset.dot(offset);
                ++pairs;
            };
            if (x > 0) add(x - 1, y);
            if (x > 0 && y > 0) add(x - 1, y - 1);
            if (y > 0) add(x, y - 1);
            if (y > 0 && x + 1 < picture.cols) add(x + 1, y - 1);
        }
    }
    return squares <= std::numeric_limits<double>::epsilon() || pairs == 0 ? 0 : 1 / (2 * squares / double(pairs));
}

/// Fits each model again to the colours of its side, each colour given to the component that it most likely came from.
void fitAgain(const cv::Mat3b& picture, const cv::Mat1b& labels, Mixture& back, Mixture& front) {
    cv::Mat1b components(picture.size());
    inBands(picture.rows, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            for (int x = 0; x < picture.cols; ++x) {
                const cv::Vec3d colour = picture(y, x);
                components(y, x) =
                    std::uint8_t(isBackdrop(labels(y, x)) ? back.nearest(colour) : front.nearest(colour));
            }
        }
    });
    // Summed in one order, so that the models do not depend on how the work was shared.
    Mixture::Fit backFit, frontFit;
    for (int y = 0; y < picture.rows; ++y) {
        for (int x = 0; x < picture.cols; ++x)
            (isBackdrop(labels(y, x)) ? backFit : frontFit).add(components(y, x), picture(y, x));
    }
    backFit.into(back);
    frontFit.into(front);
}

}  // namespace

ColourCut::ColourCut(const cv::Mat3b& picture) : picture_(picture) {
    CV_Assert(!picture.empty());
    const double contrastScale = contrastScaleOf(picture);
    const double diagonal = smoothness / std::sqrt(2.0);
    constexpr std::array<std::array<int, 3>, 4> neighbours{{{1, 0, 0}, {1, 1, 1}, {0, 1, 2}, {-1, 1, 3}}};
    grid_ = std::make_unique<Grid>(picture.cols, picture.rows);
    // Each edge is set from one of its ends alone.
    inBands(picture.rows, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            for (int x = 0; x < picture.cols; ++x) {
                const cv::Vec3d colour = picture(y, x);
                for (const auto& [dx, dy, d] : neighbours) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || nx >= picture.cols || ny >= picture.rows) continue;
                    const cv::Vec3d offset = colour - cv::Vec3d(picture(ny, nx));
                    grid_->link(grid_->node(x, y), d,
                                (d % 2 == 0 ? smoothness : diagonal) * std::exp(-contrastScale * offset.dot(offset)));
                }
            }
        }
    });
}

ColourCut::~ColourCut() = default;

ColourCut::ColourCut(const ColourCut& other)
    : picture_(other.picture_),
      grid_(std::make_unique<Grid>(*other.grid_)),
      holds_(other.holds_),
      holdsBackground_(other.holdsBackground_.clone()),
      holdsForeground_(other.holdsForeground_.clone()) {}

void ColourCut::cut(cv::Mat1b& labels, ColourModels& models, int rounds, Fit fit) {
    CV_Assert(labels.size() == picture_.size());
    if (fit == Fit::fresh)
        cv::grabCut(picture_, labels, {}, models.background, models.foreground, 0, cv::GC_INIT_WITH_MASK);
    if (fit == Fit::frozen) rounds = std::min(rounds, 1);
    if (rounds <= 0) return;
    Mixture back(models.background), front(models.foreground);
    Grid& grid = *grid_;
    for (int round = 0; round < rounds; ++round) {
        if (fit != Fit::frozen) fitAgain(picture_, labels, back, front);
        // The models as they are cut with, which is as they are stored: the likelihoods follow from that alone.
        cv::Mat backdropModel, objectModel;
        back.store(backdropModel);
        front.store(objectModel);
        if (!isSame(backdropModel, holdsBackground_) || !isSame(objectModel, holdsForeground_)) {
            holds_.assign(picture_.total(), std::numeric_limits<double>::quiet_NaN());
            holdsBackground_ = backdropModel;
            holdsForeground_ = objectModel;
        }
        inBands(picture_.rows, [&](int first, int end) {
            for (int y = first; y < end; ++y) {
                for (int x = 0; x < picture_.cols; ++x) {
                    const std::uint8_t label = labels(y, x);
                    double towardsSource = 0;
                    if (label == cv::GC_BGD) {
                        towardsSource = -certainty;
                    } else if (label == cv::GC_FGD) {
                        towardsSource = certainty;
                    } else {
                        double& held = holds_[std::size_t(y) * std::size_t(picture_.cols) + std::size_t(x)];
                        if (std::isnan(held)) {
                            // How much likelier the object's colours make it than the backdrop's.
                            const cv::Vec3d colour = picture_(y, x);
                            const double difference = front.logLikelihood(colour) - back.logLikelihood(colour);
                            held = std::isnan(difference) ? 0 : difference;
                        }
                        towardsSource = held;
                    }
                    grid.hold(grid.node(x, y), std::clamp(towardsSource, -unbounded, unbounded));
                }
            }
        });
        grid.solveByTiles();
        for (int y = 0; y < picture_.rows; ++y) {
            for (int x = 0; x < picture_.cols; ++x) {
                std::uint8_t& label = labels(y, x);
                if (label == cv::GC_PR_BGD || label == cv::GC_PR_FGD)
                    label = grid.isOfSource(grid.node(x, y)) ? cv::GC_PR_FGD : cv::GC_PR_BGD;
            }
        }
    }
    back.store(models.background);
    front.store(models.foreground);
}

}  // namespace zelvo
