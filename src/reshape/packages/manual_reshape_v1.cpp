/*
 * Offers a choice of three reshaping tools, their sliders and the region that they work on. The
 * scene is a single entity, whose ReshapableGrid passes what the app sends to the renderer beside
 * it. The trial first sets an image size and a region, then runs one move for each tool.
 */
#include "reshape/manual_reshape.h"

namespace zelvo::packages {

namespace {

void buildScene(SceneBuilder& scene) {
    // Both components have to sit on this one entity, as ReshapableGrid feeds the renderer of its
    // own entity.
    SceneEntity& grid = scene.seenBy(scene.camera("Camera"), "ReshapableGrid");
    grid.attachComponent<GridWarpRenderer>();
    grid.attachComponent<manual_reshape::ReshapableGrid>();
}

/// Each tool shows only in its own mode, and a change of mode needs the region anew.
TrialMove moveOf(std::size_t type) {
    // Type 1, for example, sets reshape_type to 1, then upY to 90 and last ManualReshape_Slim. The
    // type indexes sliderTags, so it must stay below 3.
    const std::string tag(manual_reshape::sliderTags[type]);
    return {.name = tag,
            .steps = R"({"set": ["reshape_type", )" + std::to_string(type) + R"(]}, {"set": ["upY", 90]}, {"set": [")" +
                     tag + R"(", $]})",
            .neutral = 0.5};
}

}  // namespace

Package manual_reshape_v1() {
    constexpr Channel channel = Channel::Application;
    // Shared by the width and the height, so both end at the largest side that a Picture may have.
    constexpr ControlRange pixels{.max = Picture::maxSide, .channel = channel};
    Package package{
        .name = "ManualReshape_v1",
        .summary = "Stretches a band, slims a quad or expands an ellipse that the user places",
        .controls =
            {
                setting("reshape_type", "The tool: 0 stretch, 1 slim, 2 expand", {.max = 2, .channel = channel}),
                centredSlider("ManualReshape_Stretch", "Shortens or lengthens the band, with tool 0", channel),
                centredSlider("ManualReshape_Slim", "Widens or slims the region, with tool 1", channel),
                centredSlider("ManualReshape_Expand", "Shrinks or enlarges the region, with tool 2", channel),
                setting("reshape_input_width", "Width in pixels of the image in the middle of the canvas", pixels),
                setting("reshape_input_height", "Height in pixels of the image in the middle of the canvas", pixels),
            },
        .features = {sceneFeature("ManualReshape/", buildScene)},
        .trial = {.before = R"({"set": ["reshape_input_width", 1920]}, {"set": ["reshape_input_height", 1080]},
                               {"set": ["bottomY", 900]}, {"set": ["leftUpX", 40]}, {"set": ["leftUpY", 40]},
                               {"set": ["rightUpX", 900]}, {"set": ["rightUpY", 60]}, {"set": ["leftBottomX", 20]},
                               {"set": ["leftBottomY", 900]}, {"set": ["rightBottomX", 950]}, {"set": ["rightBottomY", 900]})",
                  .moves = {moveOf(0), moveOf(1), moveOf(2)},
                  .copies = 8},
    };
    // The component lists its region keys itself; they follow the six controls above, and a key
    // added there turns up here without a change.
    std::ranges::move(manual_reshape::ReshapableGrid::regionControls(), std::back_inserter(package.controls));
    return package;
}

}  // namespace zelvo::packages
