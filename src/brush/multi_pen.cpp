/*
 * Gathers a scene's pens from the names of its components and passes control changes and touches
 * on to them. Until enrol has found the camera, the blend material and mesh, and both components
 * of a pen, forEachPen skips that pen. Control changes leave values and flags in the pen's table,
 * for a derived class to collect with takeDirty, waitingCommand and runCommand; touches go
 * straight to the canvases as strokes.
 */
#include "brush/multi_pen.h"

#include <algorithm>

namespace zelvo {
namespace {

constexpr const char* cameraName = "makeup_pen_camera";
constexpr const char* blendTableName = "makeup_pen_blend_params";

/// The pieces between separators that are not empty.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further separator, find gives npos, which min turns into the end of the text.
        // "GlossPen#blur_level" gives two pieces, "GlossPen##" only one.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

}  // namespace

// The table's name and its two keys must match what enrol looks up; without the material or the
// mesh, ready() stays false.
Camera& addMultiPenCamera(SceneBuilder& scene, MaterialPtr blendMaterial) {
    Camera& camera = addCompositeCamera(scene, cameraName);
    camera.entity()
        .attachComponent<KeyValueTable>(
            ValueMap{{"blendMaterial", std::move(blendMaterial)}, {"blendMesh", makeFullScreenQuad()}})
        .name = blendTableName;
    return camera;
}

void MultiPen::enrol(Component& component, bool present) {
    // Removal empties the slot, and so does adding a component of another type, so no pointer to a
    // removed component stays behind.
    const auto as = [&]<class T>(T*& slot) { slot = present ? dynamic_cast<T*>(&component) : nullptr; };
    const std::string& entityName = component.entity().name;
    // Makes the entry when the first of an entity's two components arrives, in either order. The
    // entry outlives their removal with null slots, which forEachPen skips.
    const auto pen = [&]() -> Pen& { return pens_.try_emplace(entityName, Pen{entityName}).first->second; };

    if (component.name == cameraName) as(camera_);
    if (component.name == blendTableName) {
        KeyValueTable* table = nullptr;
        as(table);
        blendMaterial_ = table != nullptr ? table->get("blendMaterial").valueOr<MaterialPtr>() : nullptr;
        blendMesh_ = table != nullptr ? table->get("blendMesh").valueOr<MeshPtr>() : nullptr;
    }
    if (component.name.ends_with("_pen_params")) as(pen().params);
    if (component.name.ends_with("_pen_brush")) {
        as(pen().brushCanvas);
        // A stroke came from the canvas that was there before, so it must not receive points once
        // that canvas changes.
        pen().brushStroke = nullptr;
    }
}

void MultiPen::onStart() {
    if (!ready()) return logMissing(cameraName);
    acceptPenEvents(scene());
    // Components can go, or stop() can be called, after the listener is set, hence the second test
    // before each render.
    camera_->listenToCamera(CameraStage::BeforeRender, [this] {
        if (ready()) cmdBufExec();
    });
    const Size picture = scene().input()->size();
    viewportScale_ = viewportScaleFor(picture);
    forEachPen([&](Pen& pen) {
        pen.brushLayer().setResolution(scaledUp(picture, viewportScale_));
        pen.brushCanvas->indicator.enabled = true;
    });
    blendMaterial_->set("uTRS", glm::mat4(1));
    prepare();
}

void MultiPen::onEvent(const Event& event) {
    if (const auto touch = readTouch(event)) {
        if (event.kind != EventKind::Touch || touch->phase != PenTouch::Phase::Other) return onTouchEvent(*touch);
        host().log(LogLevel::Debug, "onEvent() no valid touchEvent.");
    } else if (const auto change = event.control()) {
        onComposerEvent(*change);
    }
}

void MultiPen::onComposerEvent(const ControlChange& change) {
    // Whatever stands before the prefix is dropped too. With the prefix "ZVMakeup",
    // "ZVMakeupGlossPen#blur_level" becomes "GlossPen#blur_level".
    const std::size_t start = change.tag.find(prefix_);
    if (start == std::string_view::npos) return;
    const std::string_view tag = change.tag.substr(start + prefix_.size());
    forEachPen([&](Pen& pen) {
        if (pen.name == tag) switchPen(pen, change.value);
    });
    onParameter(tag, change.value);
}

void MultiPen::switchPen(Pen& pen, double value) {
    const bool on = switchedOn(value);
    const bool wasOn = pen.flag("brush_enable");
    // Switching on a pen that is already on still counts if another was switched on later: with A
    // and then B on, A again becomes the last and dirty. A value that neither switches on nor lies
    // below 0.5 changes nothing.
    const bool changes = on ? !wasOn || pen.name != lastEnabledPen_ : value < 0.5 && wasOn;
    if (!changes) return;
    if (on) lastEnabledPen_ = pen.name;
    pen.params->set("brush_enable", on);
    pen.params->set("is_dirty", true);
    pen.brushCanvas->enabled = on;
}

void MultiPen::onParameter(std::string_view tag, double value) {
    const std::vector<std::string_view> pieces = split(tag, '#');
    forEachPen([&](Pen& pen) {
        // A bare pen name, which switchPen has handled by now, is one piece and ends here.
        if (pieces.size() != 2 || pen.name != pieces[0]) return;
        const std::string_view key = pieces[1];
        // The hook runs before the new value is stored, so it still finds the old one in the
        // table.
        onKey(pen, key);
        // A command only raises its flag, whatever the value, and does not make the pen dirty.
        // Other keys must already be in the table.
        if (std::ranges::count(commandKeys_, key) > 0) {
            pen.params->set(key, true);
        } else if (pen.params->has(key)) {
            pen.params->set(key, value);
            pen.params->set("is_dirty", true);
        } else {
            host().log(LogLevel::Error, "onComposerEvent() Invalid tag" + std::string(tag));
        }
    });
}

void MultiPen::onTouchEvent(const PenTouch& touch) {
    forEachPen([&](Pen& pen) {
        if (pen.brushCanvas->enabled) handleStrokeAdd(pen, touch);
    });
}

void MultiPen::handleStrokeAdd(Pen& pen, const PenTouch& touch) {
    if (touch.phase == PenTouch::Phase::Begin) pen.brushStroke = pen.brushCanvas->addStroke();
    // A move or end with no begin before it has no stroke to extend, for instance after the canvas
    // was replaced.
    if (!pen.brushStroke) return host().log(LogLevel::Error, pen.name + " onTouchEvent() no active stroke in system.");
    if (touch.phase != PenTouch::Phase::Cancel) pen.brushStroke->addPoint(touch.device(), touch.ends());
}

bool MultiPen::takeDirty(Pen& pen) {
    // The flag is cleared even for a pen that is off, whose canvas is then disabled and which
    // returns false.
    if (!pen.flag("is_dirty")) return false;
    pen.params->set("is_dirty", false);
    pen.brushCanvas->enabled = pen.flag("brush_enable");
    return pen.brushCanvas->enabled;
}

void MultiPen::setStrokeSize(Pen& pen) const {
    // The layer's resolution was scaled by the same factor, so the size must follow: 20 at a scale
    // of 0.5 gives 10.
    const double size = pen.params->real("brush_size") * viewportScale_;
    pen.brushCanvas->settings().strokeSize = size;
    pen.brushCanvas->indicator.innerDiameter = size;
}

std::string_view MultiPen::waitingCommand(const Pen& pen) const {
    // The order of commandKeys_ decides, not that of arrival. The result points into that list,
    // not into the pen.
    const auto key = std::ranges::find_if(commandKeys_, [&](std::string_view command) { return pen.flag(command); });
    return key != commandKeys_.end() ? *key : std::string_view();
}

void MultiPen::runCommand(Pen& pen, std::string_view key) {
    // A flag left standing would keep busy() true and make waitingCommand return the same key
    // again.
    pen.params->set(key, false);
    pen.brushCanvas->command(key);
}

bool MultiPen::busy() const {
    return std::ranges::any_of(pens_, [&](const auto& entry) {
        // Reading flags needs the table alone, so an entry without one is passed over before
        // waitingCommand can dereference it.
        return entry.second.params != nullptr && !waitingCommand(entry.second).empty();
    });
}

void MultiPen::recordBlend(CommandBuffer& commands, const TexturePtr& target, std::size_t pass) const {
    commands.setTarget(target);
    commands.drawMesh(blendMesh_, glm::mat4(1), blendMaterial_, 0, pass);
}

}  // namespace zelvo
