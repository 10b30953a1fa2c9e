/*
 * Spreads one strength value over the four materials of each of two pipelines and keeps one of the
 * two visible. onStart gathers the materials and builds main_; if an entity, a material or the
 * table is missing, main_ stays empty and the later calls return at once. onEvent only stores the
 * strength, which the next onUpdate writes to both pipelines, so the hidden one is current when it
 * is shown.
 */
#include "adjust/film_look.h"

#include "core/numbers.h"
#include "core/scene/key_value_table.h"

namespace zelvo::film_look {
namespace {

constexpr double FILTER = 1;
constexpr double BLUR_SIZE = 0.06;
constexpr double BLUR = 0.09;
constexpr double CORNER = 0.3;
constexpr double noiseShare = 0.4;
/// The softness and the grain are measured on a picture with this shorter side.
constexpr double referenceSide = 720;

void putOnLayer(SceneEntity& entity, int layer) {
    entity.layer = layer;
    for (const auto& child : entity.children()) putOnLayer(*child, layer);
}

double aspectOf(Size size) {
    return double(size.width) / size.height;
}

}  // namespace

std::optional<int> initPipeline(EffectScene& scene, std::string_view rootName, int order) {
    const SceneEntity* root = scene.lookupEntity(rootName);
    if (root == nullptr) return std::nullopt;
    for (const auto& child : root->children()) {
        // The number moves on only after a camera, so with the children camera, mesh, camera from
        // 0 on, the layers are 0, 1, 1 and the result is 2.
        putOnLayer(*child, order);
        if (auto* camera = child->firstComponent<Camera>()) {
            camera->layers = maskOfLayer(order);
            camera->order = order++;
        }
    }
    return order;
}

void WqMain::layout(Size input) const {
    // An empty input has no shorter side to divide by. Otherwise 1080 x 1920 gives a scale of 2/3
    // and sends 720 x 1280, while rt0_ takes the full size.
    if (input.empty()) return;
    rt0_->resize(input);
    const double scale = referenceSide / input.shortSide();
    const int width = roundToInt(input.width * scale);
    const int height = roundToInt(input.height * scale);
    for (const auto& [filter, blur, corner, noise] : pipelines_) {
        blur->setAll({{"inputWidth", width}, {"inputHeight", height}});
        noise->setAll({{"baseTexWidth", width}, {"baseTexHeight", height}});
    }
}

void WqMain::update(double intensity) const {
    for (const auto& [filter, blur, corner, noise] : pipelines_) {
        filter->set("u_intensity", FILTER * intensity);
        // At intensity 1 the radius is 0.001 + 0.09 * 7.999, about 0.72, and T is about 1.5.
        blur->set("radius", std::lerp(0.001, 8, BLUR * intensity));
        blur->set("T", std::lerp(0.001, 25, BLUR_SIZE * intensity));
        blur->set("u_intensity", intensity);  // Those two never reach 0, so this is what switches the pass off.
        corner->set("u_opacity", CORNER * intensity);
        noise->set("slider_value", noiseShare * intensity);
    }
}

void SeekModeScript::onStart() {
    initPipeline(scene(), "shootPipeline");
    previewPipeline = scene().lookupEntity("previewPipeline");
    shootPipeline = scene().lookupEntity("shootPipeline");
    if (previewPipeline == nullptr || shootPipeline == nullptr) return logMissing("previewPipeline or shootPipeline");

    std::array<WqMain::Materials, 2> pipelines;
    // Slot i must hold the pass that the structured bindings in layout and update name at that
    // place: filter, blur, corner, noise.
    for (std::size_t i = 0; i < passNames.size(); ++i) {
        pipelines[0][i] = materialOf(passNames[i]);
        pipelines[1][i] = materialOf(std::string(passNames[i]) + "_2");
        if (!pipelines[0][i] || !pipelines[1][i]) return;
    }
    const auto* assets = find<KeyValueTable>("assets");
    if (assets == nullptr) return;

    showShot(false);
    laidOut_ = host().hostInputSize();
    main_.emplace(pipelines, assets->texture("rt/rt0.rt")).layout(laidOut_);
    main_->update(intensity);
}

void SeekModeScript::onUpdate(double /*seconds*/) {
    if (!main_) return;
    // A smaller picture of the same shape keeps the larger layout.
    const Size input = host().hostInputSize();
    // After 1080 x 1920, an input of 540 x 960 changes nothing, while 1080 x 1080 or 2160 x 3840
    // is laid out again. The tolerance absorbs small rounding in scaled sizes.
    if (std::abs(aspectOf(input) - aspectOf(laidOut_)) > 0.001 || input.width > laidOut_.width) {
        laidOut_ = input;
        main_->layout(input);
    }
    main_->update(intensity);
}

void SeekModeScript::onEvent(const Event& event) {
    const auto control = event.control();
    if (!control || !main_) return;
    if (control->tag == "Internal_Filter") intensity = control->value;
    if (control->tag == "isSupportRaw") isSupportRaw = control->value == 1;
    // Uses the raw flag as it stands now, so isSupportRaw has to arrive before camera_layer; a
    // later change of the flag shows only with the next camera_layer.
    if (control->tag == "camera_layer") showShot(control->value != 1 && isSupportRaw);
}

// Needs both pointers. onStart calls it after checking them, and onEvent gets here only once main_
// exists.
void SeekModeScript::showShot(bool shot) const {
    previewPipeline->visible = !shot;
    shootPipeline->visible = shot;
}

}  // namespace zelvo::film_look
