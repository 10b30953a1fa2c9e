/*
 * Plays one exported composition by driving an effect tree from a clock. Each update makes sure
 * the tree exists, advances the clock and derives a composition time from it, from the transition
 * or from a video. It then writes the times, initial attributes, keyframes, sliders and fades to
 * the tree, and shows the nodes whose durations hold that time. Events go through the same lazy
 * setup before they change the speed or reach the setter. The setter is created in onStart, which
 * must therefore run before any update or event that finds a tree.
 */
#include "composition/manager.h"

#include <utility>

#include "core/numbers.h"

namespace zelvo {
namespace {

/// Keeps the composition's last moment inside the half-open ranges that end with it.
constexpr double endMarginSeconds = 0.00001;

std::string sizeText(Size size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

CompositionPlayback playbackOf(const TessoExportData& record, RuntimeForm form) {
    CompositionPlayback playback{.form = form};
    // A span from 0 to 3 is played from 0 to 2.99999. The loop start below falls back to this
    // start, so the span has to be set first.
    if (const auto& span = record.compDurations) playback.compDurations = {span->start, span->end - endMarginSeconds};
    const AnimationInfos infos = record.animationInfos.value_or(AnimationInfos{});
    playback.animationMode = infos.animationMode;
    playback.loopStart = infos.loopStart.value_or(playback.compDurations.start);
    playback.speed = infos.speed;
    return playback;
}

}  // namespace

// The playback is a member declared before the record, so it is read from the parameter before
// that is moved away. Reordering the members would break this.
TessoManager::TessoManager(TessoExportData record, RuntimeForm form)
    : playback(playbackOf(record, form)), record_(std::move(record)), aeTime_(playback.compDurations.start) {
    fields.expose("speed", &playback.speed);
    fields.expose("animationMode", &playback.animationMode);
    fields.expose("autoPlay", &autoPlay);
    fields.expose("debugTime", &debugTime);
}

void TessoManager::onStart() {
    setter_.emplace(record_, playback.form, host());
}

bool TessoManager::checkRoot() const {
    if (tessoEffectRoot == nullptr) logError("Tesso Effect Root is nil, please check");
    return tessoEffectRoot != nullptr;
}

// The tree may still be missing afterwards, so callers test for it again, and the next update or
// event tries once more.
void TessoManager::ensureTree() {
    if (tree_) return;
    registerTessoObj();
    updateCameraLayerAndOrder();
}

void TessoManager::onUpdate(double seconds) {
    if (!checkRoot()) return;
    ensureTree();
    // The tree is tested first, so the flag stays unset until there is a tree to receive the
    // durations. After that they are sent only once.
    if (tree_ && !std::exchange(isSetDuration_, true)) sendLayerDurations();
    checkSize();
    // Time moves on even without a tree, so one that appears late joins at the current moment.
    advanceTime(seconds);
    if (!tree_) return;

    setAttributes();
    // Only visibility uses the clamped time: past the end, the nodes of the last moment stay
    // shown. A node with no ranges is hidden.
    const double shown = std::max(std::min(aeTime_, playback.compDurations.end), playback.compDurations.start);
    for (const auto& [name, entry] : record_.durations) {
        const auto holdsIt = [&](const TimeRange& range) { return range.holds(shown); };
        tree_->setVisible(name, std::ranges::any_of(entry.nodeDuration, holdsIt));
    }
    tree_->updateMaterials(seconds);
}

void TessoManager::sendLayerDurations() {
    for (const auto& [name, entry] : record_.durations) {
        if (!namesALayer(name)) continue;
        const auto none = entry.texDuration.end();
        const auto source = entry.texDuration.find("InputTex");
        const auto base = entry.texDuration.find("baseTex");
        const auto matte = entry.texDuration.find("maskTex");
        if (source != none) tree_->setSubEffectAttr(name, "srcDuration", attributeOf(source->second));
        if (base != none) tree_->setSubEffectAttr(name, "baseDuration", attributeOf(base->second));
        // A matte counts only while its source is there too: a matte from 0 to 4 and a source from
        // 2 to 6 give 2 to 4.
        if (source != none && matte != none) {
            const TimeRanges both = intervalIntersection(matte->second, source->second);
            tree_->setSubEffectAttr(name, "matteDuration", attributeOf(both));
        }
    }
}

void TessoManager::checkSize() {
    // Without an input texture the host's size stands in. An output of another size is logged, and
    // the update goes on.
    const Size size = InputTex ? InputTex->size() : host().hostInputSize();
    if (OutputTex && OutputTex->size() != size) {
        logError("Invalid rt size, input: " + sizeText(size) + ", output: " + sizeText(OutputTex->size()));
    }
    // The last size starts empty, so the first update with a tree passes the size on. Later ones
    // do so only when it changes.
    if (tree_ && std::exchange(lastSize_, size) != size) tree_->updateOutputRtSize(size);
}

void TessoManager::advanceTime(double seconds) {
    clock.curTime += seconds;
    // Taken before the effect types are handled, since following a video can overwrite the clock.
    const double editorTime = playback.editorTime(clock);
    const double previousTime = std::exchange(aeTime_, playback.aeTime(clock));
    switch (record_.effectType) {
        case EffectType::Transition: followTransition(); break;
        case EffectType::VideoAnimation: followVideoAnimation(previousTime); break;
        case EffectType::Still: aeTime_ = (playback.compDurations.start + playback.compDurations.end) / 2; break;
        default: break;
    }
    // In the editor the debug time replaces whatever was worked out above. With autoPlay off it
    // stays where it was set.
    if (!host().isEditorBuild()) return;
    if (autoPlay) debugTime = editorTime;
    aeTime_ = debugTime;
}

void TessoManager::followTransition() {
    const TexturePtr first = host().hostUserTexture("#TransitionInput0");
    const TexturePtr second = host().hostUserTexture("#TransitionInput1");
    // Until both inputs are there, the time derived from the clock stands.
    if (!first || !second) return;
    aeTime_ = remap(host().hostFrameTimestamp(), playback.compDurations.start, playback.compDurations.end);
    if (!tree_) return;
    for (const TransitionBinding& binding : record_.transitionInputIndex) {
        tree_->setSubEffectAttr(binding.entity, binding.key, binding.second ? second : first);
        // The slot is 0 for the first input and 1 for the second.
        if (playback.form == RuntimeForm::Newer)
            tree_->setSubEffectAttr(binding.entity, "algoSlot", int{binding.second});
    }
}

void TessoManager::followVideoAnimation(double previousTime) {
    const bool newer = playback.form == RuntimeForm::Newer;
    const SceneEntity* model = entity().lookupDescendant("model");
    if (const Script* video = model != nullptr ? model->firstComponent<Script>() : nullptr) {
        const auto field = [&](std::string_view name) { return video->fields.get(name).number().value_or(0); };
        const double position = field(newer ? "curTime" : "progress");
        // The older form's progress is already a fraction, so it is divided by 1. In the newer,
        // second 2 of 8 gives 0.25, which is 1 in a composition from 0 to 4.
        const double duration = newer ? field("duration") : 1;
        const auto [start, end] = playback.compDurations;
        // A duration of 0, which is also what an unreadable field gives, keeps the time of the
        // previous frame.
        aeTime_ = duration > 0 ? remap(position / duration, start, end) : previousTime;
    }
    // Written back so that the curTime attribute and the fades follow the video too.
    if (newer) clock.curTime = aeTime_;
}

double TessoManager::getKeyframeAeTime(double time) const {
    const bool reversed = record_.reverseKeyframes && playback.form == RuntimeForm::Newer;
    // Mirrors the time within the composition: from 1 to 5, the time 2 becomes 4.
    return reversed ? playback.compDurations.start + playback.compDurations.end - time : time;
}

void TessoManager::setAttributes() {
    tree_->setEffectAttrRecursively("startTime", clock.startTime);
    tree_->setEffectAttrRecursively("endTime", clock.endTime);
    tree_->setEffectAttrRecursively("curTime", clock.curTime);
    tree_->setEffectAttrRecursively("aeTime", aeTime_);

    const double time = getKeyframeAeTime(aeTime_);
    // Initial values go in first, so that keyframes, sliders and fades can write over them. These
    // take the mirrored time, while the aeTime attribute above does not.
    setter_->initParams(*tree_);
    setter_->updateKeyFrameData(*tree_, time);
    setter_->updateSlider(*tree_, time);
    if (record_.effectType == EffectType::Effect) setter_->updateFade(*tree_, clock, playback.compDurations, time);
}

void TessoManager::onEvent(const Event& event) {
    if (!checkRoot()) return;
    ensureTree();
    if (!tree_) return logError("Failed to find tesso_obj");

    // Left to the first frame, the initial attributes would overwrite whatever an earlier event had set.
    setter_->initParams(*tree_);
    if (record_.effectType == EffectType::Effect && event.tag() == "effects_adjust_speed") {
        if (const auto value = event.argument(1).number()) setSpeed(*value);
    }
    setter_->onEvent(event);
    onPackageEvent(*tree_, event);
}

void TessoManager::setSpeed(double value) {
    // Without animation settings the value is the speed itself, with no limits. With them it is a
    // share: 0.5 between 1 and 3 gives 2, and 1.4 is logged and counts as 1.
    playback.speed = value;
    if (const auto& infos = record_.animationInfos) {
        if (value < 0 || value > 1) logError("Invalid effects_adjust_speed value: " + textOf(value));
        playback.speed = remap(std::clamp(value, 0.0, 1.0), infos->minSpeed, infos->maxSpeed);
    }
}

SceneEntity& addComposition(SceneBuilder& scene, std::unique_ptr<TessoManager> manager) {
    // The reference stays valid after the move below, which passes on ownership but leaves the
    // manager where it is.
    TessoManager& added = *manager;
    scene.entity("TessoManager").attachComponent(std::move(manager));
    SceneEntity& root = scene.entity("TessoEffect");
    root.attachComponent<TessoEffect>();
    added.tessoEffectRoot = &root;
    added.InputTex = scene.input();
    added.OutputTex = scene.output();
    return root;
}

}  // namespace zelvo
