/*
 * Blurs the background in a chain of passes and gives highlights the outline of a circle, a heart
 * or a polygon. addBokeh creates the cameras, materials and textures, and TessoBokehBlur finds
 * them again by name in onStart. Each update then chooses the outline and its sampling points,
 * takes the subject from the analysis, wires the depth and sets the strength. SeekModeScript keeps
 * a clock beside it, and package puts both into a feature with its controls.
 */
#include "composition_effects/bokeh.h"

#include <numbers>

#include "composition_effects/shaders.h"
#include "core/numbers.h"

namespace zelvo {
namespace {

// Runs parallel to shapeNames: a mode's index here is the index of its entity there and in
// shapes_, so the two lists must keep the same order.
constexpr std::array<std::string_view, 3> bokehModes{"Circle", "Heart", "Polygon"};
constexpr std::array<std::string_view, 3> shapeNames{"circle", "heart", "polygon"};
constexpr std::size_t heartShape = 1;
constexpr std::size_t polygonShape = 2;

/// The unit of `sample`.
constexpr double sampleUnit = 79;
// Below 1, so weak intensities are lifted: 0.3 becomes about 0.66.
constexpr double blurExponent = 0.35;
// The kernel and the passes next to it work at this share of the picture's size: a side of 1000
// pixels becomes 700. Lengths measured there must be divided by it to hold for the full picture.
constexpr double shapeTargetScale = 0.7;
/// Rectangles are fractions of the picture; below this side one tells nothing.
constexpr double leastSide = 0.001;
// The limits for peopleSize when it comes from a face. They keep a tiny or a very close face from
// pushing the blur to an extreme.
constexpr double smallestPeople = 0.2;
constexpr double largestPeople = 0.38;
// Stand in for peopleSize when the analysis finds no subject; the live variant then blurs more
// weakly.
constexpr double stillFallbackSize = 0.15;
constexpr double liveFallbackSize = 0.05;

constexpr int fewestCorners = 3;
constexpr int mostCorners = 8;
// The corners in `u_posVec` lie on a circle of this radius. chooseTaps divides by it to get back
// to the unit disc.
constexpr float polygonRadius = 11;
/// The kernel's taps, from the lowest quality to the best; the shader has room for more.
constexpr int fewestTaps = 16;
constexpr int bestTaps = 48;
// The length of the tap arrays handed to the shader, whatever the number of taps in use.
constexpr int mostTaps = 64;
/// Of the kernel's radius, per unit of the pass's `u_blurSize`, as the kernel shader counts it.
constexpr double radiusPerBlurSize = 0.02;
/// The working size of the depth.
constexpr int depthShortSide = 256;

// A quarter turn takes (0, 1) to (-1, 0), so positive angles run counter-clockwise where y points
// up.
glm::vec2 rotated(glm::vec2 point, double radians) {
    const auto c = static_cast<float>(std::cos(radians));
    const auto s = static_cast<float>(std::sin(radians));
    return {point.x * c - point.y * s, point.y * c + point.x * s};
}

// Compares magnitudes, so a rectangle with a negative side can pass as well.
bool passes(const Box& rect) {
    return std::abs(rect.width) > leastSide && std::abs(rect.height) > leastSide;
}

glm::vec2 centreOf(const Box& rect) {
    return {rect.x + rect.width / 2, rect.y + rect.height / 2};
}

// The side of a square of the same area: 0.2 by 0.45 gives 0.3.
double areaRoot(const Box& rect) {
    return std::sqrt(std::abs(double(rect.width) * double(rect.height)));
}

/// The outline that a tap must lie in, in the kernel's unit disc, y down as in the picture.
using Outline = std::function<bool(glm::vec2)>;

// Counts the edges to the right of the point; an odd number means inside. The corner list may
// repeat its first corner at the end, as getRotPosVec makes it do, because an edge without length
// is never crossed.
bool insidePolygon(const std::vector<glm::vec2>& corners, glm::vec2 point) {
    bool inside = false;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const glm::vec2 a = corners[i];
        const glm::vec2 b = corners[j];
        // An edge counts only if its ends lie on different sides of the point's height. That keeps
        // the divisor from being zero and makes a corner shared by two edges count once.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

/// A heart with its lobes up, which fills most of the unit disc.
bool insideHeart(glm::vec2 point) {
    const float x = 1.15F * point.x;
    // The curve has y up and the disc y down, hence the sign. The offset puts the lower tip on the
    // rim: at point.y = 1 the result is -1.15 + 0.15 = -1, where the curve ends.
    const float y = -1.15F * point.y + 0.15F;
    const float ring = x * x + y * y - 1;
    return ring * ring * ring - x * x * y * y * y <= 0;
}

/// Evenly spread points of the unit disc, after Vogel, "A better way to construct the sunflower head", 1979: as many of
/// them as make `count` inside the outline. The weight falls towards the rim as far as `softness` says, which keeps
/// the rims of large highlights from looking cut out.
void chooseTapsInside(const Outline& inside, int count, double softness, std::vector<glm::vec2>& taps,
                      std::vector<float>& weights) {
    constexpr double goldenAngle = 2.39996322972865332;
    const auto pointOf = [](int i, int candidates) {
        // The square root gives each point the same share of the disc's area; without it the
        // points would crowd in the middle.
        return rotated({0, std::sqrt((i + 0.5) / candidates)}, goldenAngle * i);
    };
    // A spiral is ordered by radius, so it must be spread over the whole disc before it is cut to the outline.
    int candidates = count;
    // Adds candidates until enough of them fall inside. An outline over half the disc needs about
    // twice `count`, some 96 for 48 taps. The limit ends the search for an outline that encloses
    // little or nothing, which then gets fewer taps or none.
    for (; candidates < 16 * count; ++candidates) {
        int within = 0;
        for (int i = 0; i < candidates; ++i) within += int{inside(pointOf(i, candidates))};
        if (within >= count) break;
    }
    taps.clear();
    weights.clear();
    for (int i = 0; i < candidates && std::ssize(taps) < count; ++i) {
        const glm::vec2 point = pointOf(i, candidates);
        if (!inside(point)) continue;
        // A pixel gathers from where a light would have to be to reach it, which mirrors the shape.
        taps.push_back(-point);
        // With softness 1 the falloff is 0.3 wide: a tap at radius 0.85 gets rim 0.5 and the
        // weight 0.675. The lower bound prevents a division by zero at softness 0, where nearly
        // all taps weigh 1. The distance is taken to the disc's rim, not to the outline's.
        const double rim = std::clamp((1 - glm::length(point)) / std::max(softness * 0.3, 1e-3), 0.0, 1.0);
        weights.push_back(static_cast<float>(std::lerp(0.35, 1.0, rim)));
    }
}

}  // namespace

TessoBokehBlur::TessoBokehBlur(Variant variant)
    : variant_(variant), fallbackSize_(variant == Variant::Live ? liveFallbackSize : stillFallbackSize) {
    exposeOption("bokehMode", bokehMode, bokehModes);
    for (const auto& [name, field] :
         std::initializer_list<std::pair<std::string_view, double*>>{{"sample", &sample},
                                                                     {"smoothIns", &smoothIns},
                                                                     {"scaleX", &scaleX},
                                                                     {"scaleY", &scaleY},
                                                                     {"regionIns", &regionIns},
                                                                     {"lightIns", &lightIns},
                                                                     {"quality", &quality},
                                                                     {"angle", &angle},
                                                                     {"amount", &amount},
                                                                     {"powIns", &powIns},
                                                                     {"mulIns", &mulIns},
                                                                     {"size", &size},
                                                                     {"peopleSize", &peopleSize},
                                                                     {"u_adjustSize", &u_adjustSize}}) {
        fields.expose(name, field);
    }
    fields.expose("lineNum", &lineNum);
    // The still variant does not expose these two, so they cannot be set by name there.
    if (variant == Variant::Live) {
        fields.expose("curTime", &curTime);
        fields.expose("is_video", &is_video);
    }
}

// Gives corners + 1 points, with y up. Four corners at 0 degrees and scale 1 give about (0, 11),
// (-11, 0), (0, -11), (11, 0) and (0, 11) again. The scales are applied after the turn, so they
// stretch along the picture's axes and not along the polygon's.
std::vector<glm::vec2> TessoBokehBlur::getRotPosVec(int corners, double degrees, double scaleX, double scaleY) {
    const double turn = -degrees * std::numbers::pi / 180;
    const glm::vec2 first = rotated({0, polygonRadius}, turn);
    std::vector<glm::vec2> list;
    for (int i = 0; i <= corners; ++i) {
        // The closing point copies the first one; a full turn computed anew could miss it by a
        // rounding error.
        const glm::vec2 corner = i == corners ? first : rotated(first, 2 * std::numbers::pi * i / corners);
        list.emplace_back(corner.x * static_cast<float>(scaleX), corner.y * static_cast<float>(scaleY));
    }
    return list;
}

// The names must match those that addBokeh gives to its passes.
void TessoBokehBlur::onStart() {
    prePass_ = findMaterial("prePass");
    getDepthFocus_ = findMaterial("getDepthFocus");
    blurAmount_ = findMaterial("getDepBlurIns");
    // addBokeh creates this pass for the live variant only.
    if (variant_ == Variant::Live) getDepthTex_ = findMaterial("getDepthTex");
    depthBlur_ = {findMaterial("depthBlur0"), findMaterial("depthBlur1")};
    blur_ = {findMaterial("blur0"), findMaterial("blur1")};
    in2out_ = findMaterial("in2out");
    settle_ = findMaterial("settle");
    for (std::size_t i = 0; i < shapes_.size(); ++i) {
        const std::string camera = std::string(shapeNames[i]) + "Cam";
        shapes_[i] = {findEntity(camera), findBelow<Camera>(camera), findMaterial(shapeNames[i])};
    }
    for (const std::string_view camera : {"in2outCam", "blur0Cam", "blur1Cam"}) {
        static_cast<void>(findBelow<Camera>(camera));
    }
    between_ = findSharedTexture();
}

void TessoBokehBlur::onEvent(const Event& event) {
    const Value& value = event.argument(2);
    if (event.tag() == sizeTag) {
        // The slider's 0.5 becomes a factor of 1, which leaves the strength unscaled; 0 turns the
        // blur off and 1 doubles the intensity.
        if (const auto number = value.number()) u_adjustSize = 2 * *number;
    }
    if (variant_ != Variant::Live) return;
    if (event.tag() == "is_video") {
        if (const auto number = value.number()) is_video = *number;
    }
    if (event.tag() == "video_path") {
        // Exposed when the first path arrives, and only then. Later paths are assigned to the same
        // string, so the exposed pointer stays good.
        if (!video_path) fields.expose("video_path", &video_path.emplace());
        *video_path = value.text();
        host().log(LogLevel::Error, *video_path);
    }
}

// The order matters. buildPolygon writes the corners that chooseTaps reads, chooseTaps leaves the
// tap spacing for setStrength, and findSubject sets the focus box and peopleSize that wireDepth
// and setStrength use.
void TessoBokehBlur::update(Size /*outputSize*/) {
    const Shape& shape = showShape();
    if (bokehMode == bokehModes[polygonShape]) buildPolygon(shape);
    chooseTaps(shape);
    findSubject();
    wireDepth();
    setStrength(shape);
}

const TessoBokehBlur::Shape& TessoBokehBlur::showShape() {
    const auto mode = std::ranges::find(bokehModes, bokehMode);
    // An unknown mode falls back to the circle.
    const std::size_t shown = mode == bokehModes.end() ? 0 : static_cast<std::size_t>(mode - bokehModes.begin());
    // Just one shape is visible at a time, and the settling pass has to read that one's target, so
    // both are switched together.
    for (std::size_t i = 0; i < shapes_.size(); ++i) shapes_[i].entity->visible = i == shown;
    settle_->set("u_inputTexture", shapes_[shown].camera->target);
    return shapes_[shown];
}

void TessoBokehBlur::buildPolygon(const Shape& polygon) {
    const bool same = lineNum == lastLineNum && angle == lastAngle && scaleX == lastScaleX && scaleY == lastScaleY;
    // `first` forces the first build, even if the fields happen to equal the initial values they
    // are compared with.
    if (same && !first) return;
    // Fewer corners make no polygon, and the shader has room for no more.
    const int corners = std::clamp(lineNum, fewestCorners, mostCorners);
    polygon.material->set("u_posVec", getRotPosVec(corners, angle, scaleX, scaleY));
    polygon.material->set("lineNum", corners);
    lastLineNum = lineNum;
    lastAngle = angle;
    lastScaleX = scaleX;
    lastScaleY = scaleY;
    first = false;
}

void TessoBokehBlur::chooseTaps(const Shape& shape) {
    const KernelKey key{bokehMode, lineNum, angle, scaleX, scaleY, quality};
    // The search in chooseTapsInside tests many candidates over and over, so it is repeated only
    // when the key changes and not in every frame.
    if (kernel_ == key) return;
    kernel_ = key;

    Outline outline;
    if (shape.material == shapes_[polygonShape].material) {
        std::vector<glm::vec2> corners = shape.material->get("u_posVec").valueOr<std::vector<glm::vec2>>();
        // From radius 11 with y up to the unit disc with y down, the frame in which taps are
        // tested.
        for (glm::vec2& corner : corners) corner = {corner.x / polygonRadius, -corner.y / polygonRadius};
        // The corners are captured by value, as the outline has to own what it tests against.
        outline = [corners](glm::vec2 point) { return corners.size() > 2 && insidePolygon(corners, point); };
    } else {
        // The outline's own frame: turned back by the angle, and stretched back by the scales.
        const bool heart = shape.material == shapes_[heartShape].material;
        const double turn = angle * std::numbers::pi / 180;
        const glm::vec2 scale(static_cast<float>(scaleX), static_cast<float>(scaleY));
        outline = [heart, turn, scale](glm::vec2 point) {
            // A scale of zero or less encloses nothing; the test also keeps the division below
            // from dividing by zero.
            if (scale.x <= 0 || scale.y <= 0) return false;
            // With angle 0 and scale (0.5, 1), the point (0.4, 0) becomes (0.8, 0) and lies in the
            // circle, while (0.6, 0) becomes (1.2, 0) and does not.
            const glm::vec2 own = rotated(point, turn) / scale;
            return heart ? insideHeart(own) : glm::dot(own, own) <= 1;
        };
    }
    std::vector<glm::vec2> taps;
    std::vector<float> weights;
    // Quality 0 gives 16 taps, 0.5 gives 32 and 1 gives 48; values outside that range are clamped.
    const int count = roundToInt(std::lerp(fewestTaps, bestTaps, std::clamp(quality, 0.0, 1.0)));
    chooseTapsInside(outline, count, regionIns, taps, weights);
    // Set before the arrays are padded, since afterwards their size no longer tells how many taps
    // are real.
    shape.material->set("u_tapCount", static_cast<double>(taps.size()));
    taps.resize(mostTaps);
    weights.resize(mostTaps);
    shape.material->set("u_taps", taps);
    shape.material->set("u_tapWeights", weights);
    // The mean distance between taps as a share of the kernel's radius: the unit disc's area
    // divided among them, then the root. For 48 taps it is about 0.256.
    const double spacing = std::sqrt(std::numbers::pi / std::max<double>(count, 1));
    // Kept on the material between frames; setStrength reads it back in each update and turns it
    // into pixels.
    blur_[1]->set("u_tapSpacingShare", spacing);
}

void TessoBokehBlur::applyFace(const Box& rect, double sizeFactor) {
    focusBox_ = rect;
    peopleSize = std::max(std::min(sizeFactor * areaRoot(rect), largestPeople), smallestPeople);
    prePass_->set("hasResult", 1);
    prePass_->set("resultCenterX", centreOf(rect).x);
    prePass_->set("resultCenterY", centreOf(rect).y);
}

// Looks for a subject in the order face, pet, matting, and falls back to a fixed size. The flag
// for a second person and the focus box are cleared first, as they must not outlast the frame they
// were found in. Without an analysis result, peopleSize keeps its last value.
void TessoBokehBlur::findSubject() {
    prePass_->set("is_more_than_one_people", 0);
    focusBox_.reset();
    const auto result = host().currentAlgorithmResult();
    if (!result) return;

    const BackgroundMattingRecord* matting = result->backgroundMattingRecord();
    // Uploads only when the mask is another image than last time. The depth goes up along with it,
    // so a new depth needs a new mask to be noticed.
    if (matting != nullptr && matting->mask != subjectImage_) {
        subjectImage_ = matting->mask;
        subjectMask_->uploadImage(matting->mask);
        subjectDepth_->uploadImage(matting->depth);
    }

    if (const FaceBaseRecord* face = result->faceBaseRecord(0)) {
        if (passes(face->faceBox)) applyFace(face->faceBox, 2);
        const FaceBaseRecord* second = result->faceBaseRecord(1);
        // A second face has its centre passed on but changes neither the focus box nor peopleSize,
        // which follow the first.
        if (result->faceCount() > 1 && second != nullptr && passes(second->faceBox)) {
            prePass_->set("is_more_than_one_people", 1);
            prePass_->set("resultCenterX2", centreOf(second->faceBox).x);
            prePass_->set("resultCenterY2", centreOf(second->faceBox).y);
        }
    } else if (const PetFaceRecord* pet = result->petFaceRecord(0)) {
        // A pet's rectangle counts for more than a face's: factor 3 in place of 2.
        if (passes(pet->rect)) applyFace(pet->rect, 3);
    } else if (matting != nullptr) {
        const bool found = passes(matting->resultRect);
        if (found) focusBox_ = matting->resultRect;
        prePass_->set("hasResult", 0);
        getDepthFocus_->set("hasmatting", int{found});
        // Capped like a face but without a lower limit: a subject of 0.4 by 0.4 gives 0.3.
        peopleSize = found ? std::min(0.75 * areaRoot(matting->resultRect), largestPeople) : fallbackSize_;
    } else {
        prePass_->set("hasResult", 0);
        peopleSize = fallbackSize_;
    }
}

// Decides which depth the passes read and whether the subject's mask takes part. It needs the
// focus box and peopleSize of this frame, so findSubject must have run.
void TessoBokehBlur::wireDepth() {
    const bool editor = host().isEditorBuild();
    // Where the app gives no depth, the subject's distance stands in for it, and its mask keeps it sharp. A measured
    // depth knows better than the mask: it alone decides, and the mask is left out.
    TexturePtr depth = host().hostUserTexture(depthKey);
    // In the editor a depth texture never counts as measured, even if there is one.
    const bool measured = depth != nullptr && !editor;
    if (!depth) depth = subjectDepth_;
    if (variant_ == Variant::Live) {
        getDepthTex_->set("depthTex", depth);
        getDepthTex_->set("is_video", is_video);
    }
    for (Material* material : {prePass_.get(), getDepthFocus_.get()}) {
        // The live variant is left out here: its prePass reads the output of the getDepthTex pass,
        // which addBokeh has wired once.
        if (variant_ == Variant::Still) material->set("depthTex", editor ? InputTex : depth);
        material->set("isEditor", int{editor});
    }
    for (Material* material : {prePass_.get(), blur_[0].get(), in2out_.get()}) {
        material->set("u_subjectMask", measured ? noSubject_ : subjectMask_);
    }
    for (Material* material : {blurAmount_.get(), depthBlur_[0].get(), depthBlur_[1].get()}) {
        material->set("u_depthDecides", int{measured});
    }
    // The box only helps to read a measured depth, so it is off when the subject's distance stands
    // in for it.
    const bool boxed = measured && focusBox_.has_value();
    getDepthFocus_->set("u_inBox", int{boxed});
    if (boxed) getDepthFocus_->set("u_box", glm::vec4(focusBox_->x, focusBox_->y, focusBox_->width, focusBox_->height));
    prePass_->set("u_peopleSize", peopleSize);
}

// Turns the settings into the passes' uniforms. Everything scales with intensity: sample 79,
// peopleSize 0.3 and an adjustment of 1 give 0.3. It reads the shape's target size from the input
// on each call, so a new picture size takes effect at the next update.
void TessoBokehBlur::setStrength(const Shape& shape) {
    const double w = host().inputPixelWidth();
    const double h = host().inputPixelHeight();
    const double intensity = sample / sampleUnit * peopleSize * u_adjustSize;
    // A negative amount has no real power: it blurs nothing.
    const double exponentiated = intensity > 0 ? std::pow(intensity, blurExponent) : 0;
    // Only the shown shape's target is resized; addBokeh creates all three with a single pixel. At
    // least one pixel must remain on each side.
    shape.camera->target->resize(
        {std::max(roundToInt(shapeTargetScale * w), 1), std::max(roundToInt(shapeTargetScale * h), 1)});

    for (Material* blur : {blur_[0].get(), blur_[1].get()}) blur->set("u_sample", 0);
    for (Material* blur : {depthBlur_[0].get(), depthBlur_[1].get()}) {
        // The last factor eases the smoothing in for small samples: 5 gives a quarter, and from 20
        // on it is whole.
        blur->set("u_sample", 2 * exponentiated * std::min(sample / 20, 1.0));
        blur->set("smoothIns", smoothIns * peopleSize);
    }
    for (Material* material : {blur_[0].get(), blur_[1].get(), in2out_.get(), shape.material.get()}) {
        material->set("u_baseTexWidth", w);
        material->set("u_baseTexHeight", h);
    }
    const double blurSize = 7.5 * intensity * size;
    shape.material->set("u_blurSize", blurSize);
    shape.material->set("u_scaleX", scaleX);
    shape.material->set("u_scaleY", scaleY);
    shape.material->set("u_intensity", exponentiated);
    shape.material->set("u_noPowIntensity", intensity);
    shape.material->set("u_regionIns", regionIns);
    shape.material->set("u_quality", quality);
    // In radians, and with the same change of sign as in getRotPosVec.
    shape.material->set("u_angle", -angle * std::numbers::pi / 180);
    // The passes before the kernel weigh highlights as the kernel does.
    for (Material* material : {shape.material.get(), blur_[0].get(), blur_[1].get()}) {
        material->set("u_lightIns", lightIns);
        material->set("amount", amount);
        material->set("powIns", powIns);
        material->set("mulIns", mulIns);
        // A power of 1 changes nothing, so the flag is 0 for it.
        material->set("u_curvedHighlights", int{powIns != 1});
    }

    // In pixels of the kernel's working size.
    const double widest = std::max(blurSize, 0.0) * radiusPerBlurSize * std::min(w, h) * shapeTargetScale;
    // For blurSize 2, a picture of 1000 by 2000 and 48 taps, widest is 2 * 0.02 * 1000 * 0.7 = 28
    // and the spacing about 7.2 pixels. The spread pass then gets 14.3 and the settling pass 3.6.
    const double tapSpacing = widest * blur_[1]->real("u_tapSpacingShare");
    blur_[1]->set("u_tapSpacing", 2 * tapSpacing);
    settle_->set("u_tapSpacing", 0.5 * tapSpacing);
    // The compose pass works on the full picture, so the radius goes back to its pixels: 28 / 0.7
    // = 40.
    in2out_->set("u_blurRadius", widest / shapeTargetScale);
}

namespace {

// What one pass needs. The entity's name is the one by which onStart finds the material; the
// shader is only pointed to and must outlive the call.
struct PassPlace {
    std::string camera;
    std::string entity;
    const Shader* shader;
    TexturePtr target;
};

// Gives a pass its own camera, target and material. The material is returned so that the caller
// can wire the pass's inputs.
MaterialPtr addPass(SceneBuilder& scene, const TessoBokehBlur& bokeh, const PassPlace& place) {
    Camera& camera = addEffectCamera(scene, bokeh, place.camera);
    camera.target = place.target;
    MaterialPtr material = makeMaterial(*place.shader);
    scene.mesh(camera, place.entity, material);
    return material;
}

}  // namespace

// Wires the chain. The prepared depth gives the focus and, with it, the blur amount, which is
// smoothed along the width and then the height. Picture and amount form the source, which is
// spread, gathered by the kernel of a shape, settled and composed with the untouched input. Inputs
// that change while running are left to update.
TessoBokehBlur& addBokeh(SceneBuilder& scene, TessoBokehBlur::Variant variant) {
    auto& bokeh = scene.entity("TessoBokehBlur").attachComponent<TessoBokehBlur>(variant);
    bokeh.store("InputTex", scene.input());
    bokeh.store("OutputTex", scene.output());
    const TexturePtr smoothed = scene.renderTexture({.maxShortSide = depthShortSide});
    // The smoothed amount is both the component's shared texture and an input of the blur0 pass
    // below, so it must be the same texture in both places.
    bokeh.tessoSharedRt = {smoothed};

    const auto small = [&] { return scene.renderTexture({.maxShortSide = depthShortSide}); };
    const TexturePtr prepared = small();
    const TexturePtr amount = small();
    const TexturePtr amountAlongWidth = small();
    // A single pixel, since the whole picture has one focus.
    const TexturePtr focus = makeRenderTexture(Size{1, 1});
    const TexturePtr source = scene.renderTexture({.scale = shapeTargetScale});
    const TexturePtr spread = scene.renderTexture({.scale = shapeTargetScale});

    MaterialPtr depthSource;
    // The live variant puts a depth pass in front, and prePass reads its output instead of the
    // depth itself.
    if (variant == TessoBokehBlur::Variant::Live) {
        const TexturePtr depth = small();
        addPass(scene, bokeh, {"getDepthTexCam", "getDepthTex", &shaders::bokehDepth, depth});
        addPass(scene, bokeh, {"prePassCam", "prePass", &shaders::bokehPrepare, prepared})->set("depthTex", depth);
    } else {
        addPass(scene, bokeh, {"prePassCam", "prePass", &shaders::bokehPrepare, prepared});
    }
    addPass(scene, bokeh, {"getDepthFocusCam", "getDepthFocus", &shaders::bokehFocus, focus})
        ->set("u_inputTexture", prepared);
    const MaterialPtr blurAmount =
        addPass(scene, bokeh, {"getDepBlurInsCam", "getDepBlurIns", &shaders::bokehAmount, amount});
    blurAmount->set("u_inputTexture", prepared);
    blurAmount->set("u_focusTex", focus);
    const MaterialPtr alongWidth =
        addPass(scene, bokeh, {"depthBlur0Cam", "depthBlur0", &shaders::bokehAmountSmooth, amountAlongWidth});
    alongWidth->set("u_inputTexture", amount);
    const MaterialPtr alongHeight =
        addPass(scene, bokeh, {"depthBlur1Cam", "depthBlur1", &shaders::bokehAmountSmooth, smoothed});
    alongHeight->set("u_inputTexture", amountAlongWidth);
    // Both smoothing passes run the same shader; this switches the second one to the other
    // direction.
    alongHeight->set("u_alongHeight", 1);

    const MaterialPtr combine = addPass(scene, bokeh, {"blur0Cam", "blur0", &shaders::bokehSource, source});
    combine->set("u_inputTexture", scene.input());
    combine->set("u_amountTex", smoothed);
    addPass(scene, bokeh, {"blur1Cam", "blur1", &shaders::bokehSpread, spread})->set("u_inputTexture", source);

    // All three shapes read the same spread texture. Their targets start as one pixel, and
    // setStrength gives the shown one its real size, so the hidden ones take up next to no memory
    // until they are used.
    for (const std::string_view shape : shapeNames) {
        addPass(scene, bokeh,
                {std::string(shape) + "Cam", std::string(shape), &shaders::bokehKernel, makeRenderTexture(Size{1, 1})})
            ->set("u_inputTexture", spread);
    }
    const TexturePtr settled = scene.renderTexture({.scale = shapeTargetScale});
    // Its input is not set here, because it depends on the shown shape; showShape sets it in every
    // update.
    addPass(scene, bokeh, {"settleCam", "settle", &shaders::bokehSettle, settled});
    const MaterialPtr compose = addPass(scene, bokeh, {"in2outCam", "in2out", &shaders::bokehCompose, scene.output()});
    compose->set("u_inputTexture", scene.input());
    compose->set("u_bokehTex", settled);
    return bokeh;
}

namespace bokeh {

SeekModeScript::SeekModeScript(TessoBokehBlur::Variant variant) : variant_(variant) {
    fields.expose("startTime", &startTime);
    fields.expose("endTime", &endTime);
    fields.expose("curTime", &curTime);
    fields.expose("speed", &speed);
}

// The still variant needs only the picture's ratio and returns early, so bokehComponent_ is looked
// up for the live one alone.
void SeekModeScript::onStart() {
    if (variant_ == TessoBokehBlur::Variant::Still) {
        w_h_ratio = double(host().inputPixelWidth()) / host().inputPixelHeight();
        return;
    }
    bokehComponent_ = find<TessoBokehBlur>("TessoBokehBlur");
}

void SeekModeScript::onUpdate(double seconds) {
    curTime += seconds;
    // The clock is advanced before seeking, because seekToTime reads curTime and not its argument.
    seekToTime((curTime - startTime) * speed);
}

void SeekModeScript::seekToTime(double /*time*/) {
    if (variant_ == TessoBokehBlur::Variant::Still) {
        const Size input = host().hostInputSize();
        // The ratio is worked out again only when the input's size has changed.
        if (input.width == width && input.height == height) return;
        width = input.width;
        height = input.height;
        w_h_ratio = width / height;
        return;
    }
    if (first) {
        // The cast is done once, at the first seek. If the component was not found, it gives null,
        // and the check below skips the hand-over.
        bokeh_ = dynamic_cast<TessoBokehBlur*>(bokehComponent_);
        first = false;
    }
    if (bokeh_ != nullptr) bokeh_->curTime = curTime;
}

// Describes either variant as a package. They share the depth input, the analysis and the size
// slider; the live one adds `is_video`, which onEvent ignores for stills.
Package package(std::string name, TessoBokehBlur::Variant variant) {
    const bool live = variant == TessoBokehBlur::Variant::Live;
    // The variant is captured by value, because the feature keeps the builder after this call has
    // returned.
    const auto build = [variant](SceneBuilder& scene) {
        addBokeh(scene, variant);
        scene.entity("SeekModeScript").attachComponent<SeekModeScript>(variant);
    };
    std::vector<Control> controls{slider(std::string(TessoBokehBlur::sizeTag),
                                         "How far the background is thrown out of focus, around the subject")};
    if (live) controls.push_back(setting("is_video", "1 for a video, whose depth is then smoothed, else 0"));
    return {
        .name = std::move(name),
        .summary = live ? "Throws the background of a video out of focus, with round highlights"
                        : "Throws the background out of focus by depth, with highlights shaped like the lens",
        .controls = std::move(controls),
        .inputs = {{std::string(TessoBokehBlur::depthKey),
                    "The picture's depth map: grey, 0 near and 1 far, at any size. Without it, the distance "
                    "from the subject stands in for depth",
                    UserInput::Kind::Texture}},
        .analysis = {.needs = {.faces = true, .subject = true}},
        .features = {sceneFeature("Bokeh/", build)},
        .trial = {.copies = 25},
    };
}

}  // namespace bokeh
}  // namespace zelvo
