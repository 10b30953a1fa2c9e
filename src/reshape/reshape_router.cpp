/*
 * Turns a list of face items into sliders and routes their values to the meshes. For each item the
 * scene holds two entities, one for values below 0.5 and one for the rest, and the control system
 * finds them by name. A slider event goes straight to apply, or, with everyFrame, is stored until
 * onUpdate applies it. The apply method shows the right halves, fixes the drawing order and writes
 * the intensities per face.
 */
#include "reshape/reshape_router.h"

#include <utility>

#include "core/numbers.h"
#include "reshape/face_selection.h"

namespace zelvo {
namespace {

// Indexed by Half, so the order matters. Both must be equally long, since onComponentAdded cuts
// off the length of the first whichever half it meets.
constexpr std::array<std::string_view, 2> suffixes{"_Neg_entity", "_Pos_entity"};

void buildScene(SceneBuilder& scene, const RouterSetup& setup) {
    for (const ReshapeItem& item : setup.nameMap) {
        for (const auto half : {FaceReshapeMesh::Half::Negative, FaceReshapeMesh::Half::Positive}) {
            SceneEntity& entity = scene.entity(item.base + std::string(suffixes[static_cast<std::size_t>(half)]));
            // Stays hidden until apply first handles the item.
            entity.visible = false;
            // It carries the item's order and draws nothing itself: all items are drawn as one warp.
            entity.attachComponent<MeshRenderer>(nullptr, nullptr);
            entity.attachComponent<FaceReshapeMesh>(item.item, half, item.start, setup.side);
        }
    }
    addWarp(scene);
    scene.system<FaceReshapeControlSystem>(setup);
}

}  // namespace

FaceReshapeControlSystem::FaceReshapeControlSystem(const RouterSetup& setup) : everyFrame_(setup.everyFrame) {
    for (const ReshapeItem& item : setup.nameMap)
        items_.emplace_back(Item{item.tag, item.base}).tempIntensity.fill(item.start);
}

void FaceReshapeControlSystem::onStart() {
    for (Item& item : items_) {
        // A name that is not found leaves a null entity, which apply skips.
        for (std::size_t i = 0; i < suffixes.size(); ++i)
            item.entities[i] = scene().lookupEntity(item.base + std::string(suffixes[i]));
    }
    if (everyFrame_) scene().scriptRunner().acceptOnly({EventKind::ComposerParameter});
}

void FaceReshapeControlSystem::onComponentAdded(Component& component) {
    auto* mesh = dynamic_cast<FaceReshapeMesh*>(&component);
    const std::string_view entityName = component.entity().name;
    if (mesh == nullptr || entityName.size() < suffixes[0].size()) return;
    // NoseWing_Pos_entity is cut to NoseWing and compared with the stems; meshes on other entities
    // find no item and are ignored.
    const auto item =
        std::ranges::find(items_, entityName.substr(0, entityName.size() - suffixes[0].size()), &Item::base);
    if (item != items_.end()) item->components.push_back(mesh);
}

void FaceReshapeControlSystem::onComponentRemoved(Component& component) {
    for (Item& item : items_) std::erase(item.components, &component);
}

void FaceReshapeControlSystem::onEvent(const Event& event) {
    const auto control = event.control();
    if (!control) return;
    const auto item = std::ranges::find(items_, control->tag, &Item::tag);
    // This branch comes first, so with everyFrame the index and id tags are not looked at and
    // currentIndex keeps its initial value.
    if (everyFrame_) {
        if (item != items_.end()) item->tempIntensity.fill(remap(control->value, 0.5, 1));
    } else if (control->tag == currentIndexTag) {
        currentIndex = floorToInt(control->value);
    } else if (control->tag == currentIdTag) {
        selectById(floorToInt(control->value));
    } else if (item != items_.end()) {
        apply(*item, control->value);
    }
}

void FaceReshapeControlSystem::onUpdate(double /*seconds*/) {
    if (!everyFrame_) return;
    const auto result = host().currentAlgorithmResult();
    // Without a face nothing is applied, and the meshes keep the intensities that they had.
    if (!result || result->faceCount() == 0) return host().log(LogLevel::Error, "face count is 0");
    for (Item& item : items_) apply(item, item.tempIntensity.front());
}

void FaceReshapeControlSystem::selectById(int trackedId) {
    const auto result = host().currentAlgorithmResult();
    // An id that is not found leaves the current index as it was.
    for (int index = 0; result && index < result->faceCount(); ++index) {
        const FaceBaseRecord* face = result->faceBaseRecord(index);
        if (face != nullptr && face->trackedId == trackedId) currentIndex = index;
    }
}

void FaceReshapeControlSystem::apply(Item& item, double value) {
    // Items are ordered by first use: the first one applied gets the lowest order, both its halves
    // share it, and later calls do not change it.
    const bool firstUse = !std::exchange(item.ordered, true);
    for (std::size_t half = 0; half < item.entities.size(); ++half) {
        SceneEntity* entity = item.entities[half];
        // For all faces at once, a value of 0.3 shows only the negative half, and 0.5 already the
        // positive one.
        if (entity == nullptr) continue;
        // Other faces may have their values on the other half.
        entity->visible = currentIndex >= 0 || (value < 0.5) == (half == 0);
        auto* renderer = firstUse ? entity->firstComponent<MeshRenderer>() : nullptr;
        if (renderer != nullptr) renderer->sortingOrder = tmpOrder;
    }
    if (firstUse) ++tmpOrder;

    // Keeps an index past the last slot from reaching the array below.
    if (currentIndex >= maxFaceNum) return;
    // Each face's value is remembered, so changing one face copies the others back unchanged.
    if (currentIndex >= 0) item.tempIntensity[static_cast<std::size_t>(currentIndex)] = value;
    const auto result = host().currentAlgorithmResult();
    for (FaceReshapeMesh* component : item.components) {
        component->setSlotCount(maxFaceNum);
        if (currentIndex >= 0) {
            std::ranges::copy(item.tempIntensity, component->intensities.begin());
        } else if (result) {
            // Fills only the slots of faces found, at most maxFaceNum; with no result the
            // intensities stay.
            std::fill_n(component->intensities.begin(), std::min(result->faceCount(), maxFaceNum), value);
        }
    }
}

Package routerPackage(std::string name, std::string summary, const RouterSetup& setup) {
    // The scene is built after this call has returned, so the lambda holds its own copy of the
    // setup; a reference could outlive the caller's object.
    Package package{
        .name = std::move(name),
        .summary = std::move(summary),
        .controls = setup.everyFrame ? std::vector<Control>() : faceSelectionControls(),
        .analysis = onFaces(),
        .features = {sceneFeature("FaceReshape/", [setup](SceneBuilder& scene) { buildScene(scene, setup); })},
        .trial = faceWarpTrial(),
    };
    // With everyFrame the resting point is 0, because onEvent maps the slider to a range that
    // begins at 0.5, the value between the two halves.
    for (const ReshapeItem& item : setup.nameMap) {
        package.controls.push_back(slider(item.tag, item.summary, {.neutral = setup.everyFrame ? 0 : item.start}));
    }
    return package;
}

}  // namespace zelvo
