/*
 * Turns slider events into view angles for the graph, and uploads the graph's picture to the
 * texture of the pass that shows it. A new angle resumes the nodes and sets canUpdate. The next
 * update that finds a picture uploads it and, unless the input is a video, pauses the nodes and
 * clears canUpdate. The renderer has to be registered before onStart, which gives it the texture
 * that onUpdate fills.
 */
#include "composition_effects/portrait_distortion.h"

#include "composition_effects/shaders.h"
#include "core/numbers.h"

namespace zelvo {
namespace {

constexpr std::string_view imageKey = "image";
// Whatever the names suggest, this property holds the corrected picture, and the next one the
// horizontal angle in whole degrees.
constexpr std::string_view textureProperty = "sceneNormalMask";
constexpr std::string_view angleProperty = "isOriginal";

void setAngle(AlgorithmGraph& graph, std::string_view parameter, double degrees) {
    graph.setGraphNodeFloat({SnapLRControllerSystem::graphName, SnapLRControllerSystem::correctionNode}, parameter,
                            degrees);
}

}  // namespace

void SnapLRControllerSystem::onComponentAdded(Component& component) {
    auto* added = dynamic_cast<MeshRenderer*>(&component);
    if (added != nullptr && added->entity().name == rendererEntity) renderer = added;
}

// Dropping the pointer here keeps it from dangling. The other methods check it for null before
// they use it.
void SnapLRControllerSystem::onComponentRemoved(Component& component) {
    if (&component == renderer) renderer = nullptr;
}

void SnapLRControllerSystem::onStart() {
    currentValue = 0;
    // Since this starts at 0, a first slider event of 0 counts as no change, and the graph keeps
    // its declared angle of 1 degree.
    lastValue = 0;
    canUpdate = true;
    is_video = 0;
    if (renderer != nullptr) {
        // Every pixel of the corrected picture lands on its own pixel of the output.
        const TexturePtr texture = makeTexture();
        texture->filter = Texture::Filter::Nearest;
        renderer->material->set(textureProperty, texture);
    }
    // This angle is set once. The slider moves only the horizontal one.
    setAngle(host().graph(), "vertical_view_angle", verticalViewAngle);
}

void SnapLRControllerSystem::onEvent(const Event& event) {
    const auto control = event.control();
    if (!control) return;
    if (control->tag == sliderTag) {
        currentValue = control->value;
        // A repeated value must not wake the paused nodes again.
        if (currentValue == lastValue) return;
        // A slider value of 0.5 gives 1 + 178 * 0.5 = 90 degrees.
        const double angle = viewAngleOf(currentValue);
        setAngle(host().graph(), "horizontal_view_angle", angle);
        if (renderer != nullptr) renderer->material->set(angleProperty, roundToInt(angle));
        lastValue = currentValue;
        canUpdate = true;
        resume();
    } else if (control->tag == "is_video") {
        is_video = control->value;
        // The nodes may already be paused after a first picture, and a video needs them running.
        if (is_video == 1) resume();
    }
}

void SnapLRControllerSystem::onUpdate(double /*seconds*/) {
    if ((!canUpdate && is_video != 1) || renderer == nullptr) return;
    const TexturePtr texture = renderer->material->texture(textureProperty);
    const auto result = host().currentAlgorithmResult();
    const NodeInfoMap* corrected = result ? result->nodeResultOf({graphName, correctionNode}) : nullptr;
    auto image = corrected != nullptr ? corrected->get(imageKey).valueOr<ImagePtr>() : nullptr;
    // Until there is a picture, canUpdate stays set, so the next update tries again.
    if (!image || !texture) return;
    texture->uploadImage(std::move(image));
    // A video leaves here with its nodes still running, ready for the next frame.
    if (is_video != 0) return;
    pause();
    canUpdate = false;
}

void SnapLRControllerSystem::resume() {
    for (const std::string_view node : nodes) host().graph().pauseGraphNode({graphName, node}, false);
}

// The index runs 1, 2, 3, 0, so the correction node is the first to be resumed and the last to be
// paused.
void SnapLRControllerSystem::pause() {
    for (std::size_t i = 1; i <= nodes.size(); ++i) {
        host().graph().pauseGraphNode({graphName, nodes[i % nodes.size()]}, true);
    }
}

std::vector<NodeDeclaration> portraitDistortionNodes() {
    // Before the slider first moves, the view is narrow enough to change nothing.
    return {{.name = "blit_0"},
            {.name = "face_0"},
            {.name = "head_seg_0"},
            {.name = std::string(SnapLRControllerSystem::correctionNode),
             .method = "face_undistortion",
             .parameters = {{"horizontal_view_angle", SnapLRControllerSystem::viewAngleOf(0)}}}};
}

void addPortraitDistortion(SceneBuilder& scene) {
    // The pass must carry this entity name, by which onComponentAdded recognises its renderer.
    scene.pass(std::string(SnapLRControllerSystem::rendererEntity), shaders::portraitUndistorted);
    scene.system<SnapLRControllerSystem>();
}

}  // namespace zelvo
