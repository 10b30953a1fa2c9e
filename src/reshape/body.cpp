/*
 * Turns body sliders into warps in two steps that meet only in the intensity keys. BodySliders
 * scales a slider's value and stores it on the feature under a key, and addPulls later looks up
 * the same key for each row of parts. The rows are measured in head heights from the chin, so
 * findFigure first settles where the chin is and how tall a head is. A key spelt differently in
 * the two tables would cut a slider off from its warp.
 */
#include "reshape/body.h"

#include "core/face/face_values.h"
#include "core/numbers.h"
#include "reshape/face_items.h"

namespace zelvo {
namespace {

constexpr std::string_view featurePath = "bodyDistortion";
constexpr std::string_view hipTag = "SLIM_HIP_";

struct Slider {
    /// Empty for the head, whose tag differs between the packages.
    std::string_view tag;
    std::string_view key;
    // The intensity at a slider value of 1: the waist's 0.3 turns a slider at 0.5 into 0.15.
    double factor;
    /// Empty where the row before has the same tag.
    std::string_view summary;
};

// The two rows for STRETCH_LEG_ hang on one slider, which at 1 sets 0.25 for the legs and 0.20 for
// the waist. The hips are missing here because their slider works in two directions.
constexpr std::array<Slider, 9> sliders{{
    {"All_SLIM_BODY_", "All_SLIM_BODY", 0.12, "Slims the whole body"},
    {"", "SMALL_HEAD", 0.40, "Makes the head smaller"},
    {"STRETCH_LEG_", "STRETCH_LEG", 0.25, "Lengthens the legs"},
    {"STRETCH_LEG_", "STRETCH_LEG_WAIST", 0.20, ""},
    {"SLIM_LEG_", "SLIM_LEG", 0.25, "Slims the legs"},
    {"SLIM_WAIST_", "SLIM_WAIST", 0.3, "Slims the waist"},
    {"SLIM_BREAST_", "SLIM_BREAST", 0.4, "Makes the bust fuller"},
    {"SLIM_ARM_", "SLIM_ARM", 0.5, "Slims the arms"},
    {"SLIM_SHO_", "SLIM_SHO", 0.3, "Narrows the shoulders"},
}};

/// A pull in head heights from the chin, for an intensity of 1. One that is off the middle is mirrored.
struct BodyPart {
    std::string_view key;
    PullShape shape;
};

constexpr auto box = Pull::Shape::Box;

// clang-format off
const BodyPart parts[]{
    {"All_SLIM_BODY",     {.offset = {0, 3.4}, .radius = {2.3, 4}, .plateau = 0.45, .growth = {-0.9, 0}, .shape = box}},
    {"SMALL_HEAD",        {.offset = {0, -0.45}, .radius = {1, 1.1}, .plateau = 0.45, .shift = {0, 0.08}, .growth = {-0.27, -0.27}}},
    {"STRETCH_LEG",       {.offset = {0, 6.6}, .radius = {4.5, 3.8}, .plateau = 0.2, .shift = {0, 1.3}, .shape = box}},
    {"STRETCH_LEG_WAIST", {.offset = {0, 2.6}, .radius = {3, 1.9}, .plateau = 0.15, .shift = {0, -0.7}, .shape = box}},
    {"SLIM_LEG",          {.offset = {0, 4.8}, .radius = {1.4, 2.3}, .plateau = 0.45, .growth = {-0.55, 0}, .shape = box}},
    {"SLIM_WAIST",        {.offset = {0, 1.85}, .radius = {1.4, 0.95}, .plateau = 0.3, .growth = {-0.6, 0}, .shape = box}},
    {"SLIM_BREAST",       {.offset = {-0.36, 1.1}, .radius = {0.6, 0.55}, .plateau = 0.25, .growth = {0.45, 0.45}}},
    {"SLIM_HIP",          {.offset = {0, 2.8}, .radius = {1.6, 1.1}, .plateau = 0.3, .growth = {-0.65, 0}, .shape = box}},
    {"STRETCH_HIP",       {.offset = {0, 2.8}, .radius = {1.4, 1}, .plateau = 0.2, .shift = {0, -0.25}}},
    {"SLIM_ARM",          {.offset = {-0.95, 1.6}, .radius = {0.5, 1.35}, .plateau = 0.35, .growth = {-0.4, 0}, .shape = box}},
    {"SLIM_SHO",          {.offset = {-0.95, 0.6}, .radius = {0.8, 0.8}, .plateau = 0.15, .shift = {0.36, 0}}},
};
// clang-format on

constexpr double maxIntensity = 1;
// Multiplies the length of the face frame's down vector: a length of 40 gives a head 140 high.
constexpr float faceUnitsPerHead = 3.5F;
/// Of a figure that fills the picture.
constexpr float headsPerPictureHeight = 8.3F;
constexpr float headsAboveChin = 1.4F;

// The origin and the unit for the rows of parts, in the coordinates of the field.
struct Figure {
    glm::vec2 chin;
    float headHeight;
};

Figure findFigure(const HostServices& host, WarpField& field) {
    if (const auto result = host.currentAlgorithmResult(); result && result->faceCount() > 0) {
        // The face count was tested first, so front() has a face to return. A face without a base
        // record falls through to the estimate from the picture.
        if (const FaceBaseRecord* largest = result->faceBaseRecord(facesBySize(*result).front().index)) {
            const FaceWarp face(*largest, field);
            return {face.point(landmark::chin), faceUnitsPerHead * glm::length(face.frame().down)};
        }
    }
    const glm::vec2 picture = field.pictureSize().vec();
    // A picture 600 wide and 830 high gives a head of 100 and a chin at (300, 140).
    const float head = picture.y / headsPerPictureHeight;
    return {{picture.x / 2, headsAboveChin * head}, head};
}

}  // namespace

void BodyDistortion::addPulls(WarpField& field) const {
    const auto [chin, head] = findFigure(host(), field);
    for (const auto& [key, shape] : parts) {
        // Limits what a key can do whoever sets it, since setIntensity stores values as they come.
        const auto amount = static_cast<float>(std::clamp(intensities_.real(key), -maxIntensity, maxIntensity));
        // The matrix makes one head height the unit on both axes. With a head of 100, an offset of
        // 6.6 lies 660 below the chin.
        field.add(shape.placed(chin, {{head, 0}, {0, head}}, amount));
        // Negating the first axis flips offset and shift together, so both shoulders move towards
        // the middle. A part on the middle line is added just once, as a mirrored copy would
        // double it.
        if (shape.offset.x != 0) field.add(shape.placed(chin, {{-head, 0}, {0, head}}, amount));
    }
}

HandlerResult BodySliders::onComposerUpdate(HostContext& context, std::string_view tag, double value) {
    FeatureHandle* feature = context.findFeature(featurePath);
    if (feature == nullptr) {
        context.print("the feature bodyDistortion is missing");
        return false;
    }
    // Runs through the whole table without stopping at a match, because one tag may drive several
    // rows.
    for (const Slider& row : sliders) {
        if (tag == (row.tag.empty() ? std::string_view(headTag_) : row.tag))
            feature->setKeyIntensity(row.key, row.factor * value);
    }
    if (tag == hipTag) {
        const double side = twoSided(value);
        // The sides differ in strength: a side of 1 gives SLIM_HIP -0.15, which widens, and a side
        // of -1 gives 0.28, which narrows. STRETCH_HIP is 0.16 at both ends.
        feature->setKeyIntensity("SLIM_HIP", -side * (side > 0 ? 0.15 : 0.28));
        feature->setKeyIntensity("STRETCH_HIP", std::abs(side * 0.16));
    }
    return true;
}

Package bodyPackage(std::string name, std::string summary, const std::string& headTag) {
    Package package{
        .name = std::move(name),
        .summary = std::move(summary),
        .analysis = {.needs = {.faces = true}},
        .features = {distortionFeature<BodyDistortion>(std::string(featurePath))},
        .handlers = handlers<BodySliders>(headTag),
        // Below the portrait's face there would be no legs in the picture.
        .trial = {.before = R"({"analysis": {"faces": []}})", .copies = 8},
    };
    // Nine rows give eight sliders, as the second leg row has no summary. The hips add the ninth
    // control below.
    for (const Slider& row : sliders) {
        if (!row.summary.empty())
            package.controls.push_back(
                slider(row.tag.empty() ? headTag : std::string(row.tag), std::string(row.summary)));
    }
    package.controls.push_back(centredSlider(std::string(hipTag), "Narrower or fuller hips"));
    return package;
}

}  // namespace zelvo
