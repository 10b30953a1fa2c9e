/*
 * Runs one pen on a canvas: control changes land in a table or a command queue, touches become
 * stroke points, and a listener on the camera draws the picture with the painted mask. Table
 * values reach the materials lazily, through a dirty flag that is checked before a touch and on
 * each update. Commands wait in the queue and leave it one per update. A canvas reset takes two
 * updates, one to open a huge dab and one to close it, and touches are ignored in between.
 */
#include "brush/single_pen.h"

#include <algorithm>
#include <utility>

#include "core/numbers.h"

namespace zelvo {
namespace {

constexpr const char* cameraEntity = "command_cam_entity";
constexpr glm::dvec2 canvasCentre(0);
const glm::mat4 model(1);

}  // namespace

// The material and mesh go into a table on the camera's own entity, where SinglePen::onStart looks
// them up by the same keys.
void addBlendCamera(SceneBuilder& scene, std::vector<MaterialPass> passes, ValueMap values) {
    addCompositeCamera(scene, cameraEntity)
        .entity()
        .attachComponent<KeyValueTable>(
            ValueMap{{"blendMaterial", std::make_shared<Material>(std::move(passes), std::move(values))},
                     {"blendMesh", makeFullScreenQuad()}});
}

void SinglePen::onStart() {
    table_ = find<KeyValueTable>(names_.entity);
    canvas_ = find<BrushCanvas>(names_.entity);
    camera_ = find<Camera>(cameraEntity);
    const auto* resources = find<KeyValueTable>(cameraEntity);
    // Returning here leaves blend_ null, so ready() is false and later events and updates do
    // nothing.
    if (table_ == nullptr || canvas_ == nullptr || camera_ == nullptr || resources == nullptr) return;
    blendMesh_ = resources->get("blendMesh").valueOr<MeshPtr>();
    blend_ = resources->get("blendMaterial").valueOr<MaterialPtr>();
    if (!ready()) return logMissing(cameraEntity);

    const Size picture = scene().input()->size();
    viewportScale_ = viewportScaleFor(picture);
    canvas_->layer().setResolution(scaledUp(picture, viewportScale_));
    blend_->set("uTRS", model);
    blend_->set("sourceTexture", scene().input());
    prepare();
    // Makes the first update or touch push the table's starting values to the materials.
    table_->set("is_dirty", true);
    acceptPenEvents(scene());
    // Registered last, so that render() does not run for a pen whose setup stopped early.
    camera_->listenToCamera(CameraStage::BeforeRender, [this] { render(); });
}

void SinglePen::onEvent(const Event& event) {
    if (!ready()) return;
    if (const auto touch = readTouch(event)) return onTouchEvent(*touch);
    if (const auto change = event.control()) onComposerEvent(*change);
}

// The bare prefix switches the pen itself, a command key is queued, and other keys are stored only
// if the table already has them. Everything else is dropped.
void SinglePen::onComposerEvent(const ControlChange& change) {
    const std::string_view key = penKeyOf(change.tag, names_.prefix);
    if (change.tag == names_.prefix) {
        canvas_->enabled = switchedOn(change.value);
        table_->set("brush_enable", canvas_->enabled);
        table_->set("is_dirty", true);
    } else if (std::ranges::count(penCommandKeys, key) > 0) {
        commands_.emplace_back(key);
    } else if (table_->has(key)) {
        table_->set(key, change.value);
        table_->set("is_dirty", true);
    }
}

void SinglePen::applyIfDirty() {
    if (table_->real("is_dirty") == 0) return;
    applyParams();
    table_->set("is_dirty", false);
}

void SinglePen::applyParams() {
    canvas_->enabled = switchedOn(table_->real("brush_enable"));
    brush().set("hardness", std::clamp(table_->real("brush_hardness"), 0.0, 1.0));
    brush().set("brushMode", roundToInt(table_->real("brush_mode")));
    // Brush size is scaled like the canvas and kept at 1 or more: at a scale of 0.5, a size of 40
    // gives 20 and a size of 1 still gives 1.
    canvas_->settings().fitStrokeSize(std::max(1.0, table_->real("brush_size") * viewportScale_));
    blend_->set(names_.strengthProperty, std::clamp(table_->real(names_.strengthKey), 0.0, 1.0));
    blend_->set("uHighLightColor", highlightColourOf(*table_));
}

void SinglePen::onTouchEvent(const PenTouch& touch) {
    if (!canvas_->enabled || resetting_ || touch.phase == PenTouch::Phase::Other) return;
    // Values that arrived since the last update must count for this point, so they are applied
    // before it is added.
    applyIfDirty();
    addPoint(touch.device(), touch.phase == PenTouch::Phase::Begin, touch.ends());
}

// Points without an open stroke are ignored, such as moves after the end or with no begin. The end
// drops stroke_, so the next stroke needs a new begin.
void SinglePen::addPoint(glm::dvec2 point, bool begin, bool end) {
    if (begin) stroke_ = canvas_->addStroke();
    if (!stroke_ || stroke_->finished) return;
    stroke_->addPoint(point, end);
    // The next parameter may be meant for the next stroke, and arrive before this one is drawn.
    stroke_->keepBrush();
    if (end) stroke_ = nullptr;
}

void SinglePen::onUpdate(double /*seconds*/) {
    if (!ready()) return;
    // Second half of a reset: the dab is closed while the reset brush is still set. The dirty flag
    // then has the next update or touch bring back the table's mode and size, and queued commands
    // wait one more update.
    if (std::exchange(resetting_, false)) {
        addPoint(canvasCentre, false, true);
        table_->set("is_dirty", true);
        return;
    }
    // Has to come before the commands, or pending values would overwrite the brush that
    // resetCanvas() sets.
    applyIfDirty();
    if (commands_.empty()) return;
    if (commands_.front() == "canvas_reset") resetCanvas();
    canvas_->command(commands_.front());
    commands_.pop_front();
}

// One dab over the whole canvas, which the history takes as a stroke like any other.
void SinglePen::resetCanvas() {
    brush().set("brushMode", brush_mode::reset);
    // Twice the longer side is more than the diagonal: 1000 by 800 gives 2000 against a diagonal
    // of about 1281.
    canvas_->settings().fitStrokeSize(2.0 * canvas_->layer().resolution().longSide());
    addPoint(canvasCentre, true, false);
    resetting_ = true;
}

void SinglePen::render() {
    const BrushLayer& layer = canvas_->layer();
    // An empty layer counts as skipped too, which leaves the quad with empty bounds.
    const bool skip = table_->real("SkipRender") > 0 || layer.empty();
    blend_->set("uIs" + names_.entity + "Skip", skip ? 1 : 0);
    blend_->set("u" + names_.entity + "BrushTexture", layer.outputTexture());
    commandBuffer_->reset();
    recordInputs(*commandBuffer_, skip);
    // The target starts as the picture, so only the painted part needs drawing.
    fitQuad(*blendMesh_, skip ? BrushBounds{} : layer.paintedBounds(), camera_->target->size());
    commandBuffer_->setTarget(camera_->target);
    commandBuffer_->drawMesh(blendMesh_, model, blend_);
    scene().submitCommands(commandBuffer_);
}

void SinglePen::drawBlendPass(CommandBuffer& commands, std::size_t pass, const TexturePtr& target) const {
    commands.copy(nullptr, target, blend_, pass);
}

}  // namespace zelvo
