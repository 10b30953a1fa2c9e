/*
 * Queues draw, undo, redo and clear requests and runs them in order before the cameras, each
 * through the stroke's script. A draw job stays at the front of the queue over several frames
 * until its stroke is finished and its script has settled. Completed strokes then move between the
 * done and undone lists, while a running byte count of their crops decides how much history is
 * kept.
 */
#include "brush/canvas/brush_canvas.h"

#include <utility>

#include "brush/shaders.h"
#include "core/scene/scene.h"

namespace zelvo {
namespace {

std::size_t cropBytesOf(const StrokeRenderer& stroke) {
    const auto bytesOf = [](const std::optional<StrokeHistorySlot>& slot) {
        return slot && slot->texture ? slot->texture->size().area() * bytesPerPixel(slot->texture->format()) : 0;
    };
    return bytesOf(stroke.undoSlot) + bytesOf(stroke.redoSlot);
}

}  // namespace

void BrushLayer::describe(ValueMap& state) const {
    state.set("@resolution", texture_);
    state.set("@empty", empty());
}

BrushCanvas::BrushCanvas(BrushLayer& layer, BrushSettings& settings, StrokeScriptFactory makeScript)
    : layer_(layer),
      settings_(settings),
      makeScript_(std::move(makeScript)),
      copyMaterial_(makeMaterial(shaders::copyPixels)) {}

StrokePtr BrushCanvas::addStroke() {
    auto stroke = std::make_shared<StrokeRenderer>(settings_, layer_.resolution());
    if (historyBytes > 0) stroke->undoSlot = stroke->redoSlot = StrokeHistorySlot{};
    // This closes the previous stroke before the new one starts. The script may be attached
    // afterwards, because jobs run only in beforeCameras.
    request({Job::Draw, stroke});
    stroke->script = makeScript_();
    stroke->script->onStrokeStart(*stroke, *this);
    return stroke;
}

void BrushCanvas::command(std::string_view key) {
    if (key == "brush_undo") undo();
    if (key == "brush_redo") redo();
    if (key == "brush_clear") clear();
}

void BrushCanvas::finishOpenStroke() {
    // Only the last job can hold an open stroke, since each request finishes the one before it.
    if (jobs_.empty() || !jobs_.back().stroke) return;
    jobs_.back().stroke->finish();
    jobs_.back().stroke->overtaken = true;
}

void BrushCanvas::request(Job job) {
    finishOpenStroke();
    jobs_.push_back(std::move(job));
}

BrushBounds BrushCanvas::incrementBounds() const {
    BrushBounds bounds;
    // A job without a stroke may change any pixel, so it counts as the whole canvas.
    for (const Job& job : jobs_) expandBBox(bounds, job.stroke ? job.stroke->incrementBounds() : BrushBounds::whole());
    // The condition also snaps the bounds, so what is returned lies on whole pixels.
    return snapBoundsToPixels(bounds, layer_.resolution()).empty() ? BrushBounds{} : bounds;
}

void BrushCanvas::beforeCameras() {
    bool done = true;
    while (!jobs_.empty() && (done = run(jobs_.front()))) {
        jobs_.pop_front();
        if (oneStrokePerFrame) break;
    }
    // A last stroke that is not done waits for the finger or for the analysis, and more frames would not help it.
    moreToDo_ = jobs_.size() > (done ? 0 : 1);
    keepWithinBudget();
}

bool BrushCanvas::run(Job& job) {
    if (job.kind == Job::Draw) return draw(job);
    if (job.kind == Job::Clear) wipe();
    if (job.kind == Job::Undo && !done_.empty()) {
        // The stroke changes lists before it is rendered, and the pop then removes only the
        // emptied pointer. With no history the job counts as done and changes nothing.
        restore(*undone_.emplace_back(std::move(done_.back())), StrokeChangeFlag::Undo);
        done_.pop_back();
        --layer_.strokeCount_;
    }
    if (job.kind == Job::Redo && !undone_.empty()) {
        restore(*done_.emplace_back(std::move(undone_.back())), StrokeChangeFlag::Redo);
        undone_.pop_back();
        ++layer_.strokeCount_;
    }
    return true;
}

bool BrushCanvas::draw(Job& job) {
    StrokeRenderer& stroke = *job.stroke;
    if (!std::exchange(job.begun, true)) {
        // Runs once per stroke, at its first draw rather than when it was requested, so undos
        // queued earlier have already filled the list.
        for (const StrokePtr& dropped : std::exchange(undone_, {})) cropBytes_ -= cropBytesOf(*dropped);
        ++layer_.strokeCount_;
    }
    stroke.buildIncrement();
    render(stroke);
    expandBBox(layer_.paintedBounds_, stroke.bounds);
    if (!stroke.finished) return false;
    if (!std::exchange(job.lifted, true)) stroke.script->onStrokeFinish();
    // A script that leaves the flag at Increase is rendered again next frame, and the jobs behind
    // it wait.
    if (stroke.changeFlag == StrokeChangeFlag::Increase) return false;
    if (historyBytes > 0) done_.push_back(job.stroke);
    return true;
}

void BrushCanvas::restore(StrokeRenderer& stroke, StrokeChangeFlag flag) {
    stroke.changeFlag = flag;
    render(stroke);
}

void BrushCanvas::wipe() {
    auto commands = std::make_shared<CommandBuffer>();
    commands->setTarget(layer_.texture_);
    commands->clear();
    scene().submitCommands(std::move(commands));
    done_.clear();
    undone_.clear();
    cropBytes_ = 0;
    layer_.strokeCount_ = 0;
    // Undo leaves these bounds as they are; only a clear shrinks them.
    layer_.paintedBounds_ = {};
}

void BrushCanvas::render(StrokeRenderer& stroke) {
    // The script may create or replace crops while it renders, so the old size is taken off first
    // and the new one added after.
    cropBytes_ -= cropBytesOf(stroke);
    stroke.script->onStrokeUpdate();
    stroke.script->onStrokeRender(layer_.texture_);
    cropBytes_ += cropBytesOf(stroke);
}

void BrushCanvas::keepWithinBudget() {
    // The newest stroke can be undone however large it is.
    for (; cropBytes_ > historyBytes && done_.size() > 1; done_.pop_front()) cropBytes_ -= cropBytesOf(*done_.front());
}

void BrushCanvas::describe(ValueMap& state) const {
    state.setAll({{"@enabled", enabled},
                  {"@undoCount", static_cast<int>(done_.size())},
                  {"@redoCount", static_cast<int>(undone_.size())},
                  {"@indicatorEnabled", indicator.enabled},
                  {"@indicatorShown", indicator.shown},
                  {"@indicatorPlaced", indicator.placed},
                  {"@indicatorPosition", indicator.position},
                  {"@indicatorDiameter", indicator.innerDiameter},
                  {"@indicatorWidth", indicator.width},
                  {"@indicatorColor", indicator.colour}});
}

}  // namespace zelvo
