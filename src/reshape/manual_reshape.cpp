/*
 * Connects the app's reshape controls to GridWarpRenderer in two ways. ReshapableGrid collects
 * parameter events, marks what changed and writes it to one renderer at the next update,
 * converting canvas pixels to image fractions. The fixed variant chains three cameras with set
 * regions; there Handlers scales each slider into a feature intensity, and FixedTool undoes the
 * scaling for its renderer. Tables shared by both ends hold the keys and factors, and their order
 * ties sliders, tools and ReshapeType values together.
 */
#include "reshape/manual_reshape.h"

#include <utility>

#include "core/numbers.h"

namespace zelvo::manual_reshape {
namespace {

constexpr int cellsPerSide = 250;

struct RegionKey {
    std::string_view key;
    std::string_view meaning;
};

// Serves both to declare the controls and to pick the events that belong to the region.
// quadReshape builds the corner names from parts, so a renamed key must be changed there as well.
constexpr std::array<RegionKey, 14> regionKeys{{
    {"upY", "Upper edge of the band to stretch"},
    {"bottomY", "Lower edge of the band to stretch"},
    {"stretchWidthDiff", "How much narrower the image gets at full stretch"},
    {"stretchHeightDiff", "How much taller the band gets at full stretch"},
    {"shrinkWidthDiff", "How much wider the image gets when fully shrunk"},
    {"shrinkHeightDiff", "How much shorter the band gets when fully shrunk"},
    {"leftUpX", "X of the region's upper left corner"},
    {"leftUpY", "Y of the region's upper left corner"},
    {"rightUpX", "X of the region's upper right corner"},
    {"rightUpY", "Y of the region's upper right corner"},
    {"leftBottomX", "X of the region's lower left corner"},
    {"leftBottomY", "Y of the region's lower left corner"},
    {"rightBottomX", "X of the region's lower right corner"},
    {"rightBottomY", "Y of the region's lower right corner"},
}};

/// One slider of the older package: its key on the feature, and its factors below and above neutral.
struct Tool {
    std::string_view key;
    double below;
    double above;
};

// Indexed by ReshapeType and in step with sliderTags, so the order must be stretch, quad, ellipse.
constexpr std::array<Tool, sliderTags.size()> tools{{
    {"MANUAL_RESHAPE_INTENSITY_STRETCH", 1, 1},
    {"MANUAL_RESHAPE_INTENSITY_SLIM", 0.35, 0.35},
    {"MANUAL_RESHAPE_INTENSITY_EXPAND", 0.25, 0.4},
}};

struct Limit {
    std::string_view key;
    double value;
    double GridWarpRenderer::*setting;
};

constexpr std::array<Limit, 3> limits{{
    {"MANUAL_RESHAPE_SLIM_MAX_OFFSET", 0.6, &GridWarpRenderer::maxSlimOffset},
    {"MANUAL_RESHAPE_EXPAND_HARDNESS_POS", 1.8, &GridWarpRenderer::expandHardnessPositive},
    {"MANUAL_RESHAPE_EXPAND_HARDNESS_NEG", 3.0, &GridWarpRenderer::expandHardnessNegative},
}};

/// Gives the renderer of one tool the feature's intensities.
class FixedTool final : public Component, public IntensityReader {
public:
    FixedTool(const Tool& tool, GridWarpRenderer& renderer) : tool_(tool), renderer_(renderer) {}

    void setIntensity(std::string_view key, double value) override {
        // Reverses onComposerUpdate: for the expand tool, slider 1 is sent as 0.5 * 0.4 = 0.2 and
        // becomes 0.5 again here, and slider 0 is sent as -0.125 and becomes -0.5. The factors are
        // positive, so the sign picks the same one at both ends.
        if (key == tool_.key) renderer_.intensity = value / (value > 0 ? tool_.above : tool_.below);
        for (const Limit& limit : limits) {
            if (key == limit.key) renderer_.*limit.setting = value;
        }
    }

private:
    const Tool& tool_;
    GridWarpRenderer& renderer_;
};

FeatureHandle* featureOf(const HostContext& context) {
    // Reports a missing feature itself, so callers only have to test for null.
    FeatureHandle* feature = context.findFeature(Handlers::featurePath);
    if (feature == nullptr) context.print("manualReshape feature nil");
    return feature;
}

}  // namespace

std::vector<Control> ReshapableGrid::regionControls() {
    std::vector<Control> controls;
    controls.reserve(std::size(regionKeys));
    for (const auto& [key, meaning] : regionKeys) {
        controls.push_back(setting(std::string(key), std::string(meaning) + ", in pixels of the canvas",
                                   {.max = Picture::maxSide, .channel = Channel::Application}));
    }
    return controls;
}

void ReshapableGrid::onStart() {
    renderer_ = entity().firstComponent<GridWarpRenderer>();
    if (renderer_ == nullptr) return logMissing(entity().name);
    renderer_->cells = glm::ivec2(cellsPerSide);
}

void ReshapableGrid::onEvent(const Event& event) {
    const auto control = event.control();
    if (!control || event.kind != EventKind::ApplicationParameter) return;
    const auto [key, value] = *control;
    // Stored as sent. onUpdate checks it before it is used as a type or an index.
    if (key == "reshape_type") reshapeType = value;
    // The flag is raised only by a value that differs, and the |= keeps a change noted earlier in
    // the same frame.
    if (key == "reshape_input_width") imageRectUpdated |= std::exchange(image_.x, value) != value;
    if (key == "reshape_input_height") imageRectUpdated |= std::exchange(image_.y, value) != value;
    for (std::size_t i = 0; i < sliderTags.size(); ++i) {
        // Sliders run around a neutral 0.5, which becomes 0: a slider at 0.8 is stored as 0.3.
        if (key == sliderTags[i]) intensityUpdated |= std::exchange(intensity[i], value - 0.5) != value - 0.5;
    }
    if (std::ranges::count(regionKeys, key, &RegionKey::key) > 0) {
        region_.set(key, value);
        domainUpdated = true;
    }
}

void ReshapableGrid::onUpdate(double /*seconds*/) {
    if (renderer_ == nullptr) return;
    // Comes first because the region is measured with the canvas and image sizes that it takes
    // over.
    updateSizes();
    // Lets through exactly three whole numbers, so the conversion below loses nothing and the type
    // is a valid index into the intensities.
    if (reshapeType != 0 && reshapeType != 1 && reshapeType != 2) return;

    const auto type = static_cast<ReshapeType>(floorToInt(reshapeType));
    // A change of tool starts from neutral, so the previous tool's strength is not applied to the
    // new one. A slider change that is still due then sets the new strength.
    if (std::exchange(renderer_->reshapeType, type) != type) renderer_->intensity = 0;
    if (std::exchange(intensityUpdated, false)) renderer_->intensity = intensity[static_cast<std::size_t>(type)];
    // Without an image size there is nothing to measure the region against, so it stays due.
    if (!domainUpdated || image_.x == 0 || image_.y == 0) return;
    if (type == ReshapeType::Stretch) {
        // A band without a height leaves the flag set, and the next frame tries again.
        domainUpdated = !stretchReshape();
    } else {
        quadReshape();
        domainUpdated = false;
    }
}

void ReshapableGrid::updateSizes() {
    const Size canvas = host().hostInputSize();
    if (!imageRectUpdated && canvas == canvas_) return;
    canvas_ = canvas;
    renderer_->inputSize = image_;
    // Stays due while a side is missing, which also keeps the division below from meeting a zero.
    imageRectUpdated = image_.x == 0 || image_.y == 0;
    if (!imageRectUpdated) renderer_->canvasSize = toFiniteFloats(glm::dvec2(canvas.vec()) / image_);
}

glm::dvec2 ReshapableGrid::toImage(double x, double y) const {
    // The image is centred on the canvas: with 1200 and 1000 pixels its margin is 100, so 100 maps
    // to 0 and 600 to 0.5. Callers make sure that the image has a size.
    return toFiniteFloats((glm::dvec2(x, y) - (glm::dvec2(canvas_.vec()) - image_) / 2.0) / image_);
}

void ReshapableGrid::quadReshape() {
    const auto corner = [&](const std::string& name) {
        return toImage(region_.real(name + "X"), region_.real(name + "Y"));
    };
    // The order is the one that the renderer's quad expects.
    renderer_->quad = {corner("leftBottom"), corner("leftUp"), corner("rightBottom"), corner("rightUp")};
}

/// Returns whether it could write everything, which needs a band with a height.
bool ReshapableGrid::stretchReshape() {
    renderer_->upY = toImage(0, region_.real("upY")).y;
    renderer_->bottomY = toImage(0, region_.real("bottomY")).y;
    renderer_->stretchDiff.x = toFiniteFloat(region_.real("stretchWidthDiff") / image_.x);
    renderer_->shrinkDiff.x = toFiniteFloat(region_.real("shrinkWidthDiff") / image_.x);
    // Negative when the upper edge has the smaller y. For edges at 400 and 800 and a difference of
    // 100 the share is -0.25, and the renderer drops the sign.
    const double bandHeight = region_.real("upY") - region_.real("bottomY");
    if (bandHeight == 0) return false;
    renderer_->stretchDiff.y = toFiniteFloat(region_.real("stretchHeightDiff") / bandHeight);
    renderer_->shrinkDiff.y = toFiniteFloat(region_.real("shrinkHeightDiff") / bandHeight);
    return true;
}

HandlerResult Handlers::onEffectEvent(HostContext& context, int /*code*/) {
    FeatureHandle* feature = featureOf(context);
    if (feature == nullptr) return {};
    // Hands the feature the starting limits, which reach each renderer through FixedTool.
    for (const Limit& limit : limits) feature->setKeyIntensity(limit.key, limit.value);
    return true;
}

HandlerResult Handlers::onComposerUpdate(HostContext& context, std::string_view tag, double value) {
    FeatureHandle* feature = featureOf(context);
    const double side = value - 0.5;
    // A missing feature ends the loop before its first step. A tag that matches no slider changes
    // nothing.
    for (std::size_t i = 0; feature != nullptr && i < tools.size(); ++i) {
        if (tag == sliderTags[i])
            feature->setKeyIntensity(tools[i].key, side * (side > 0 ? tools[i].above : tools[i].below));
    }
    return {};
}

void buildFixedRegion(SceneBuilder& scene) {
    // The stretch comes last, so that it does not move the picture out from under the other two.
    for (const ReshapeType type : {ReshapeType::Quad, ReshapeType::Ellipse, ReshapeType::Stretch}) {
        const Tool& tool = tools[static_cast<std::size_t>(type)];
        // The first camera reads the input and the later ones the output so far, so the three
        // warps add up.
        const TexturePtr source = type == ReshapeType::Quad ? scene.input() : scene.output();
        SceneEntity& holder = scene.camera(std::string(tool.key), {.source = source}).entity();
        auto& renderer = holder.attachComponent<GridWarpRenderer>();
        renderer.reshapeType = type;
        // Corners in the order left bottom, left up, right bottom, right up, with y down: the
        // middle 60% of the picture each way.
        renderer.quad = {{{0.2, 0.8}, {0.2, 0.2}, {0.8, 0.8}, {0.8, 0.2}}};
        renderer.upY = 0.3;
        renderer.bottomY = 0.7;
        holder.attachComponent<FixedTool>(tool, renderer);
    }
}

}  // namespace zelvo::manual_reshape
