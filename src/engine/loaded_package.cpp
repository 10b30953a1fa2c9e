/*
 * Runs one package: hands the app's events to its handlers object and its scripts, then takes it
 * through the steps of a frame. Where an event carries data that scripts may look up later,
 * receive() stores it in the shared exchange before it notifies anyone. Drawing chains the
 * features, the output of one enabled feature being the input of the next, and an inner loop, if
 * declared, wraps that chain. Disabled features are skipped in updating and drawing but still hear
 * events.
 */
#include "engine/loaded_package.h"

#include <algorithm>

#include "core/text.h"

namespace zelvo {
namespace {

/// A timer that is further behind than this, after a very long frame, skips the rest.
constexpr int maxTicksPerFrame = 100;

}  // namespace

// Fields are initialised in the order in which the class declares them, and context_ and handlers_
// read from declaration_, which must therefore stay first. The inner loop is made last because it
// searches the features just added for its table.
LoadedPackage::LoadedPackage(Package declaration, Host& host)
    : declaration_(std::move(declaration)),
      context_(host, declaration_.name,
               AlgorithmGraph(declaration_.name, declaration_.analysis.graphIdentifier, declaration_.analysis.nodes)),
      handlers_(declaration_.handlers ? declaration_.handlers() : std::make_unique<HostEventHandlers>()) {
    for (const FeatureFactory& make : declaration_.features) {
        context_.addFeature(make(services(), declaration_.analysis.needs));
    }
    if (declaration_.innerLoop) innerLoop_.emplace(context_);
}

void LoadedPackage::start() {
    for (const auto& feature : context_.features()) feature->scene().scriptRunner().start();
    handlers_->onEffectEvent(context_, HostEventHandlers::effectStarted);
}

void LoadedPackage::receive(const events::Any& event) {
    std::visit([this](const auto& alternative) { receive(alternative); }, event);
}

void LoadedPackage::receive(const events::Set& set) {
    const auto declared = std::ranges::find(declaration_.controls, set.tag, &Control::tag);
    // A tag that no control declares takes the channel of the first control, or Composer if there
    // are no controls. With controls a on Intensity and b on Composer, tag b goes to Composer and
    // an unknown tag c to Intensity, unless the event names a channel itself.
    const Channel usual = declared != declaration_.controls.end() ? declared->channel
                          : declaration_.controls.empty()         ? Channel::Composer
                                                                  : declaration_.controls.front().channel;
    const Channel channel = set.channel.value_or(usual);
    // Returns here, so onComposerUpdate does not hear of a value on the intensity channel.
    if (channel == Channel::Intensity) return dispatch(IntensityEvent(set.tag, set.value));

    handlers_->onComposerUpdate(context_, set.tag, set.value);
    const auto kind = channel == Channel::Composer ? EventKind::ComposerParameter : EventKind::ApplicationParameter;
    dispatch(ParameterEvent(set.tag, set.value, kind));
}

void LoadedPackage::receive(const events::Intensity& intensity) {
    const auto toValue = [](const auto& value) { return Value::fromDatum(value); };
    dispatch(IntensityEvent(intensity.key, std::visit(toValue, intensity.value)));
}

void LoadedPackage::receive(const events::Message& message) {
    dispatch(MessageEvent(message.key, message.body));
}

void LoadedPackage::receive(const events::Exclusive& exclusive) {
    services().exchange.exclusive = exclusive.on;
    dispatch(ExclusiveEvent(exclusive.on));
}

void LoadedPackage::receive(const events::Touch& touch) {
    handlers_->onManipulate(context_, touch.code, {touch.position.x, touch.position.y});
    dispatch(ManipulateEvent(touch.code, widened(touch.position.x), widened(touch.position.y)));
}

void LoadedPackage::receive(const events::UserText& text) {
    services().exchange.userTexts.set(text.key, text.text);
}

void LoadedPackage::receive(const events::UserTexture& texture) {
    const TexturePtr given = makeTexture(std::make_shared<AlgorithmImage>(texture.picture));
    // The exchange and the script property share one texture object.
    services().exchange.userTextures.set(texture.key, given);
    setProperty(texture.key, given);
}

void LoadedPackage::receive(const events::CacheText& cache) {
    services().exchange.renderCache.set(cache.key, cache.text);
    handlers_->onRenderCacheValueChanged(context_, cache.key, HostEventHandlers::RC_TYPE_STRING_RESULT,
                                         HostEventHandlers::RC_STATUS_MODITY);
}

void LoadedPackage::receive(const events::EditPoints& points) {
    // Stored before the Set below, whose value 1 tells the scripts that there are points to fetch.
    services().exchange.editPoints[points.tag] = points.points;
    receive(events::Set{points.tag, 1});
}

void LoadedPackage::receive(const events::Property& property) {
    setProperty(property.name, Value::fromDatum(property.value));
}

void LoadedPackage::receive(const events::RecordVideo& record) {
    handlers_->onRecordVideo(context_, record.code);
}

void LoadedPackage::dispatch(const Event& event) {
    // Features that are switched off hear it too, or they would come back with old values.
    for (const auto& feature : context_.features()) feature->scene().scriptRunner().dispatch(event);
}

void LoadedPackage::setProperty(std::string_view name, const Value& value) {
    for (const auto& feature : context_.features()) feature->scene().scriptRunner().setProperty(name, value);
}

AlgorithmRequirement LoadedPackage::requirement() const {
    AlgorithmRequirement all;
    // Merges the needs assigned under every path; with none assigned, the result is a default
    // requirement.
    for (const auto& [path, assigned] : context_.services().exchange.featureAlgorithms) all |= assigned;
    return all;
}

void LoadedPackage::announceFaces(const FaceInfo* faces, const GenderInfo* genders) {
    if (faces != nullptr) handlers_->onFaceInfo(context_, *faces);
    if (genders != nullptr) handlers_->onGenderInfo(context_, *genders);
}

void LoadedPackage::fireTimers() {
    // Timers count in milliseconds, the host's clock in seconds.
    const double now = services().hostFrameTimestamp() * 1000;
    std::vector<RepeatingTimer>& timers = context_.timers();
    // By index, since a handler may start a timer.
    for (std::size_t i = 0; i < timers.size(); ++i) {  // NOLINT(modernize-loop-convert)
        // A timer with period 40 that is due at 100 fires three times when now is 200, for 100,
        // 140 and 180, and is then due at 220. timers[i] is looked up anew at each use, since a
        // timer added by the handler may move the elements.
        for (int tick = 0; tick < maxTicksPerFrame && timers[i].dueMilliseconds <= now; ++tick) {
            // Adding the period to the due time, not to now, keeps the beat from drifting with the
            // frame rate.
            timers[i].dueMilliseconds += timers[i].periodMilliseconds;
            handlers_->onTimer(context_, timers[i].id);
        }
        // Still due after the limit. With period 1, due at 0 and now at 500, a hundred ticks bring
        // it to 100, and it then restarts at 501 instead of carrying the backlog into the next
        // frame.
        if (timers[i].dueMilliseconds <= now) timers[i].dueMilliseconds = now + timers[i].periodMilliseconds;
    }
}

void LoadedPackage::update(double seconds) {
    handlers_->onFrameUpdate(context_);
    for (const auto& feature : context_.features()) {
        if (!feature->enabled()) continue;
        EffectScene& scene = feature->scene();
        scene.scriptRunner().update(seconds);
        // Components advance between the two script steps, so lateUpdate sees where they ended up
        // in this frame.
        scene.forEachShown<Component>([&](Component& component) { component.advance(seconds); });
        scene.scriptRunner().lateUpdate(seconds);
    }
}

void LoadedPackage::beforeRender() {
    handlers_->onBeforeRender(context_);
}

TexturePtr LoadedPackage::render(const TexturePtr& picture, Painter& painter) {
    if (!innerLoop_) return renderFeatures(picture, painter);
    // The returned texture is dropped, because leave() takes the result from the table's output.
    // busy() is asked after the features have drawn, so that it reflects work begun while drawing.
    renderFeatures(innerLoop_->enter(picture, painter), painter);
    return innerLoop_->leave(picture, busy(), painter);
}

TexturePtr LoadedPackage::renderFeatures(TexturePtr picture, Painter& painter) {
    for (const auto& feature : context_.features()) {
        EffectScene& scene = feature->scene();
        if (feature->enabled()) {
            // A script may have resized its output to the input's size, which it then no longer follows.
            scene.output()->follow(scene.input());
            painter.copy(picture, scene.input());
            // The output starts as the picture, so a feature that draws nothing passes it on
            // unchanged.
            painter.copy(picture, scene.output());
            walk_.render(scene, painter);
            picture = scene.output();
        }
        // Runs for disabled features too, which leave `picture` as it came.
        scene.endFrame();
    }
    return picture;
}

bool LoadedPackage::busy() const {
    bool busy = handlers_->busy();
    for (const auto& feature : context_.features()) {
        if (!feature->enabled()) continue;
        feature->scene().forEachShown<Component>([&](const Component& component) { busy |= component.busy(); });
    }
    return busy;
}

}  // namespace zelvo
