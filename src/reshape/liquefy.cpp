/*
 * Turns brush messages into segments on a LiquifyMesh and keeps the undo history. Message handlers
 * mostly set flags and queue actions; onUpdate turns these into brush settings, segments and state
 * loads, and onLateUpdate saves the finished result under a new name and clears what was handled.
 * Quick strokes push while the finger moves, whereas a classic stroke is built at its finish from
 * the start and end points. A snapshot of the picture before the stroke is kept so that the result
 * can be mixed with it.
 */
#include "reshape/liquefy.h"

#include <ctime>
#include <utility>

#include "core/numbers.h"
#include "core/scene/key_value_table.h"

namespace zelvo {
namespace {

constexpr std::string_view keyPrefix = "effect_manual_liquefy_";
constexpr const char* vertexPrefix = "vertex_list_prefix-";

constexpr double classicRadiusShare = 0.65;
constexpr double classicHardness = 1.3;
/// In message space: anything shorter is a tap.
constexpr double minClassicStroke = 0.001;
constexpr double minStepPixels = 0.5;

// Grows with the square root of the area, thus with the side length: 12 million pixels give about
// 467, and 24 million or more give 660.
double maxStrokePixels(Size picture) {
    constexpr double smallArea = 1280 * 960;
    constexpr double largeArea = 4000 * 6000;
    const auto area = static_cast<double>(picture.area());
    return area < smallArea ? 150 : 150 * 4.4 * std::sqrt(std::min(area / largeArea, 1.0));
}

/// Brushes from 180 pixels on push a little harder.
double classicIntensity(double radius) {
    return 0.085 + 0.01 * std::clamp((radius - 180) / 220, 0.0, 1.0);
}

}  // namespace

std::vector<glm::dvec2> classicStrokePoints(glm::dvec2 from, glm::dvec2 to, double radius, Size picture) {
    const double length = glm::distance(from, to);
    const double limit = maxStrokePixels(picture);
    const double step = std::max(0.5 * radius, minStepPixels);
    const auto after = [&](double pixels) { return from + pixels * (to - from) / length; };
    // The step is at least half a pixel, so a stroke of no length returns here and the division in
    // the lambda is never by zero.
    if (length < step) return {from, to};
    if (step > limit) return {from, after(limit)};

    const double covered = std::min(limit, length);
    std::vector<glm::dvec2> points;
    for (int i = 0; i <= floorToInt(covered / step); ++i) points.push_back(after(i * step));
    // Whole steps miss the end. With radius 40 and length 90 the points lie at 0, 20, 40, 60 and
    // 80, and the true end is added. A longer stroke may stop up to one step short.
    if (covered < 2.5 * radius && length < limit) points.push_back(to);
    return points;
}

void liquefy::onStart() {
    scene().scriptRunner().acceptOnly({EventKind::ApplicationParameter, EventKind::Message});

    const auto* camera = find<Camera>("LiquefyCamera");
    const auto* table = find<KeyValueTable>("Table");
    blend_ = materialOf("Blend");
    // Returning here leaves mesh_ null, which the other callbacks take as a sign to do nothing.
    if (camera == nullptr || table == nullptr || !blend_) return;
    camera_ = &camera->entity();
    liquefyRT = table->texture("liquefyRT");
    mesh_ = find<LiquifyMesh>("Liquefy");
}

void liquefy::onEvent(const Event& event) {
    const auto* body = event.argument(1).as<std::string>();
    if (event.kind != EventKind::Message || body == nullptr || mesh_ == nullptr) return;
    if (event.tag().starts_with(keyPrefix)) handleIntensityEvent(event.tag(), Json::parse(*body).value_or(Json()));
}

void liquefy::handleIntensityEvent(std::string_view key, const Json& body) {
    const std::string_view message = key.substr(keyPrefix.size());
    if (message == "state") {
        // The empty list only asks for an object. A missing "enable" compares unequal to 0, so it
        // resumes the brush.
        if (hasNumbers(key, body, {})) paused_ = body["enable"].number() == 0;
    } else if (message == "preview" || message == "add") {
        queueAction(key, body);
    } else if (message == "start") {
        isFinished = false;
        takeStrokeEnd(key, body, startPt);
    } else if (message == "finish") {
        isFinished = true;
        UndoRedoDirtyFlag = true;
        takeStrokeEnd(key, body, endPt);
    } else if (message == "reset") {
        // A reset is a history entry of its own and can be undone. Nothing is saved under this
        // name, so loading it gives the undeformed mesh.
        pushHistory(std::string(originName));
        vertexStateDirty = true;
    } else if (message == "undo") {
        if (const HistoryEntry* entry = liquefyHistory.undo()) setVertexState(entry->undo_list_name);
    } else if (message == "redo") {
        if (const HistoryEntry* entry = liquefyHistory.redo()) setVertexState(entry->redo_list_name);
    } else if (message == "blend") {
        if (hasNumbers(key, body, {"intensity"})) blendWeight = *body["intensity"].number();
    }
}

bool liquefy::hasNumbers(std::string_view key, const Json& body, std::initializer_list<std::string_view> names) const {
    const auto* missing = std::ranges::find_if(names, [&](std::string_view field) { return !body[field].number(); });
    if (body.isObject() && missing == names.end()) return true;
    // The missing name is read only for an object, where the search must have stopped before the
    // end.
    const std::string fault =
        body.isObject() ? "lacks the number \"" + std::string(*missing) + '"' : "is no JSON object";
    host().log(LogLevel::Warning, "the body of " + std::string(key) + " " + fault);
    return false;
}

void liquefy::queueAction(std::string_view key, const Json& body) {
    // A classic action only sets the brush, so it needs no segment. Every tool pushes alike, so an app that leaves the
    // tool out still gets its stroke.
    if (!hasNumbers(key, body, {"mode", "size", "intensity", "hardness"})) return;
    const auto number = [&](std::string_view field) { return body[field].number().value_or(0); };
    if (number("mode") == 0 && !hasNumbers(key, body, {"begin_x", "begin_y", "end_x", "end_y"})) return;
    liquefyActions.push_back({number("mode"),
                              {number("size"), number("intensity"), number("hardness"), number("type")},
                              {number("begin_x"), number("begin_y")},
                              {number("end_x"), number("end_y")}});
}

void liquefy::takeStrokeEnd(std::string_view key, const Json& body, glm::dvec2& position) {
    if (!hasNumbers(key, body, {"pos_x", "pos_y"})) return;
    mode = body["mode"].number().value_or(mode);
    // A classic stroke starts at weight 0, so that its result stays hidden behind the snapshot
    // until a "blend" message raises the weight.
    blendWeight = mode == 0 ? 1 : 0;
    position = {*body["pos_x"].number(), *body["pos_y"].number()};
    shouldBlitInputTexture = true;
}

void liquefy::onUpdate(double /*seconds*/) {
    if (mesh_ == nullptr) return;
    commands_->reset();
    if (!std::exchange(isStarted, true)) {
        isFinished = false;
        // The camera has drawn nothing yet for the first snapshot to copy.
        commands_->copy(scene().input(), liquefyRT);
    }
    // Submitted before the pause test, so the first copy is made even when paused. The snapshot
    // copy below joins this same list afterwards.
    scene().submitCommands(commands_);
    if (paused_) return;

    // The order matters: actions set the brush that the classic stroke then adapts, and the state
    // is loaded before the mesh applies the new segments on top of it.
    for (const Action& action : liquefyActions) setTouchInfo(action);
    if (mode != 0 && isFinished) updateClassicMode();
    if (vertexStateDirty) mesh_->loadState(currentState_);

    const Size input = host().hostInputSize();
    if (shouldBlitInputTexture) {
        blitRenderTexture->resize(input);
        // The target still holds the last drawn frame, so this copy shows the picture without the
        // new stroke.
        commands_->copy(liquefyRT, blitRenderTexture);
    }
    mesh_->material->set("surfaceWidth", double(input.width));
    mesh_->material->set("surfaceHeight", double(input.height));
    mesh_->material->set("u_mode", mode);
    camera_->visible = true;
    blend_->set("u_srcTex", blitRenderTexture);
    blend_->set("u_dstTex", liquefyRT);
    blend_->set("u_blend", mode == 0 ? 1.0 : blendWeight);
}

void liquefy::onLateUpdate(double /*seconds*/) {
    if (mesh_ == nullptr) return;
    const std::uint64_t input = host().inputPicture()->revision();
    if (!paused_) {
        if (std::exchange(UndoRedoDirtyFlag, false)) {
            // The push makes the new name current, and the grid is then saved under it. The
            // snapshot below is tied to that name too, so it counts again after an undo and a
            // redo.
            pushHistory(getUniqueName());
            mesh_->saveState(currentState_);
        }
        if (std::exchange(shouldBlitInputTexture, false)) {
            snapshotState_ = currentState_;
            snapshotInput_ = input;
        }
        liquefyActions.clear();
        vertexStateDirty = false;
        // Left alone during a pause: an undo then changes the current name at once, but the mesh
        // on screen follows only when the brush resumes.
        snapshotShown_ = snapshotState_ == currentState_;
    }
    // After an undo, a reset or a new picture, mixing the old snapshot in would show a ghost.
    const bool belongs = snapshotShown_ && snapshotInput_ == input;
    blend_->set("snapshotShare", belongs ? 1 - blend_->real("u_blend") : 0.0);
}

void liquefy::setTouchInfo(const Action& action) {
    mode = action.mode;
    // An action's brush carries no classic flag of its own, so the flag is kept across classic
    // actions and dropped by a quick one.
    const bool classic = mode != 0 && mesh_->brush.classic;
    mesh_->brush = action.brush;
    mesh_->brush.classic = classic;
    if (mode == 0) mesh_->addSegment(action.begin, action.end);
}

void liquefy::updateClassicMode() {
    isFinished = false;
    // Reloads the last state even for a tap, so the stroke always builds on a known grid.
    vertexStateDirty = true;
    if (glm::distance(startPt, endPt) <= minClassicStroke) return;

    LiquifyMesh::Brush& brush = mesh_->brush;
    brush.classic = true;
    brush.radius *= classicRadiusShare;
    brush.hardness = classicHardness;
    // Takes the reduced radius: a brush of 400 pixels becomes 260 and gets about 0.0886.
    brush.intensity = classicIntensity(brush.radius);

    const Size picture = host().hostInputSize();
    const glm::dvec2 half = picture.vec() / 2.0F;
    // Message space runs from -1 to 1, so in a picture 1000 pixels wide an x of 0 becomes 500. The
    // loop converts the points back.
    const auto points = classicStrokePoints((startPt + 1.0) * half, (endPt + 1.0) * half, brush.radius, picture);
    for (std::size_t i = 1; i < points.size(); ++i)
        mesh_->addSegment(points[i - 1] / half - 1.0, points[i] / half - 1.0);
}

void liquefy::setVertexState(std::string stateName) {
    currentState_ = std::move(stateName);
    vertexStateDirty = true;
}

void liquefy::pushHistory(std::string stateName) {
    // The entry needs the old current name, so that name is replaced only afterwards. States of
    // dropped entries are forgotten, or their grids would pile up.
    for (const HistoryEntry& dropped : liquefyHistory.push({currentState_, stateName})) {
        mesh_->forgetState(dropped.redo_list_name);
    }
    currentState_ = std::move(stateName);
}

std::string liquefy::getUniqueName() const {
    constexpr std::string_view digits = "0123456789abcdef";
    // The time counts whole seconds, so the random digits tell apart strokes that finish within
    // the same one.
    std::string unique = vertexPrefix + std::to_string(std::time(nullptr)) + "-";
    for (int i = 0; i < 8; ++i) unique += digits[static_cast<std::size_t>(host().random().uniform() * digits.size())];
    return unique;
}

}  // namespace zelvo
