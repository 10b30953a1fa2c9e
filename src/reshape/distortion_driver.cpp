/*
 * Drives one distortion feature whose slots each add up two shares: one from the slot's own slider
 * and one from the whole-face slider. The two share lists hold a single face at a time, while
 * slider values for selected faces are stored by face index. Selecting a face, or new face info,
 * clears the lists and replays the stored values. A face's id is sent to the feature ahead of its
 * values, because the feature applies values to the id it was given last.
 */
#include "reshape/distortion_driver.h"

#include <utility>

#include "core/face/face_keys.h"
#include "core/numbers.h"
#include "reshape/face_selection.h"

namespace zelvo {
namespace {

using WholeFace = DistortionSetup::WholeFace;

constexpr std::string_view naturalFeaturePath = "v6";
/// The highest face index that is read from the bundle.
constexpr int maxFaceCount = 10;

// The largest degree in either direction for each slot, in the same order as organs. It limits the
// sum of both shares, not each share.
constexpr std::array<double, 24> organMaxInEigine{3,   0.2, 3,   0.2, 0.2, 0.28, 0.36, 0.2, 0.2, 0.2, 3, 0.2,
                                                  0.2, 0.2, 0.2, 0.2, 0.2, 3,    0.2,  3,   3,   2,   2, 2};

double validatePercentage(double value) {
    return std::clamp(value, 0.0, 1.0);
}

double getSmallItemValueBy(double value, const DistortionItem& item) {
    if (!item.centred) return remap(validatePercentage(value), item.a, item.b);
    // The distance from the middle has no sign, so a and b bring their own. At half the distance,
    // a of -2 and b of 3 give -1 below the middle and 1.5 above it.
    return std::abs(twoSided(value)) * (value < 0.5 ? item.a : item.b);
}

double getBasicFaceValueBy(double value, WholeFace kind) {
    // A natural value goes through unclamped; the other kinds are first brought into 0 to 1.
    if (kind == WholeFace::Natural) return value;
    return kind == WholeFace::TwoSided ? twoSided(validatePercentage(value)) : validatePercentage(value);
}

/// The second feature has one intensity for the whole picture, and costs nothing at 0.
void driveNaturalFeature(HostContext& context, double value) {
    FeatureHandle* feature = context.findFeature(naturalFeaturePath);
    if (feature == nullptr) return;
    const bool on = value != 0;
    feature->setKeyIntensity(NaturalDistortion::key, value);
    feature->setStatusFlag(FeatureStatus::Enabled, on);
    // Changed together with the flag, so that the feature asks for no analysis while it is off.
    context.services().assignFeatureAlgorithms(feature->absolutePath(),
                                               on ? feature->algorithmRequirement() : AlgorithmRequirement());
}

}  // namespace

// At least degreeCount slots, since the whole-face slider walks that many whether or not the setup
// has an item for each. Slots without an item keep an empty tag.
DistortionDriver::DistortionDriver(DistortionSetup setup)
    : setup_(std::move(setup)),
      items_(std::max(degreeCount, setup_.organParamPercentageInit.size())),
      organParamSpecific(items_.size()),
      organParamCurrent(items_.size()) {
    // Numbers count from 1 and slots from 0, so item 1 lands in slot 0. A number outside the list
    // makes at() throw.
    for (const DistortionItem& item : setup_.items) items_.at(item.number - 1) = item;
}

void DistortionDriver::initSystem(HostContext& context) {
    if (std::exchange(initialised_, true)) return;
    FeatureHandle* feature = featureIn(context);
    if (feature == nullptr) return;
    // The starting values take the same path as slider values, one slot after another.
    for (std::size_t slot = 0; const double value : setup_.organParamPercentageInit)
        setIntensityForSmallItem(*feature, value, slot++);

    auto* distortion = dynamic_cast<DistortionFeature*>(feature);
    const FeatureHandle* natural = context.findFeature(naturalFeaturePath);
    if (distortion != nullptr && natural != nullptr) distortion->drawAlso(*natural);
}

FeatureHandle* DistortionDriver::featureIn(const HostContext& context) const {
    FeatureHandle* feature = context.findFeature(setup_.featurePath);
    if (feature == nullptr) context.print("the distortion feature " + setup_.featurePath + " is missing");
    return feature;
}

HandlerResult DistortionDriver::onEffectEvent(HostContext& context, int /*code*/) {
    initSystem(context);
    return true;
}

HandlerResult DistortionDriver::onComposerUpdate(HostContext& context, std::string_view tag, double value) {
    // Comes before the value is applied, as the starting values would otherwise overwrite it on
    // the first call.
    initSystem(context);
    FeatureHandle* feature = featureIn(context);
    if (feature == nullptr) return {};
    if ((tag == currentIndexTag || tag == currentIdTag) && !select(context, *feature, tag, value)) return {};

    // Slots without an item have an empty tag, so searching for an empty one would match such a
    // slot.
    const auto item = tag.empty() ? items_.end() : std::ranges::find(items_, tag, &DistortionItem::tag);
    // Without a match this is one past the last slot, so it may be used only after item has been
    // tested.
    const auto slot = static_cast<std::size_t>(item - items_.begin());
    if (currentIndex >= 0) {
        StoredFace& face = stored_[currentIndex];
        // Stored before the id is looked up, so a value for a face that is out of sight is kept
        // and replayed once the face is back.
        if (item != items_.end()) face.tempIntensitys[slot] = value;
        if (tag == setup_.wholeFaceTag) face.basicIntensity = value;
        const auto id = currentId();
        if (!id) {
            context.print("face " + std::to_string(currentIndex) + " has no id");
            return {};
        }
        feature->setKeyIntensity(faceIdIntensity, *id);
    }

    if (item != items_.end()) {
        setIntensityForSmallItem(*feature, value, slot);
        return setup_.organParamPercentageInit.empty() ? HandlerResult() : true;
    }
    if (tag != setup_.wholeFaceTag) return true;
    setIntensityForBasicFace(*feature, value);
    if (setup_.wholeFace != WholeFace::Natural) return {};
    driveNaturalFeature(context, value);
    return true;
}

bool DistortionDriver::select(HostContext& context, FeatureHandle& feature, std::string_view tag, double value) {
    // Read afresh, so that the index or id is matched against the faces in the current bundle.
    updateFaceId(context.services().frameBundle());
    currentIndex = floorToInt(value);
    if (tag == currentIdTag) {
        // Until here currentIndex holds the id that was sent. With ids 7 and 12, a value of 12
        // becomes index 1, and an unknown id becomes allFaces.
        const auto match = std::ranges::find(faceDetIDArray, currentIndex);
        currentIndex = match != faceDetIDArray.end() ? static_cast<int>(match - faceDetIDArray.begin()) : allFaces;
    }
    const auto id = currentId();
    if (!id) {
        if (tag == currentIndexTag) context.print("face " + std::to_string(currentIndex) + " has no id");
        return false;
    }
    resetIntensity(feature, *id, currentIndex);
    // A selection ends with the face's id, so that whatever is sent next belongs to that face.
    feature.setKeyIntensity(faceIdIntensity, *id);
    return true;
}

HandlerResult DistortionDriver::onFaceInfo(HostContext& context, const FaceInfo& faces) {
    faceDetIDArray.clear();
    for (const FaceInfo::Entry& face : faces.faces) faceDetIDArray.push_back(face.trackId);
    FeatureHandle* feature = featureIn(context);
    if (feature == nullptr) return {};
    for (const auto& [index, face] : stored_) {
        // A stored face beyond the current count is skipped but stays stored. The selected one is
        // left for the end.
        if (index < faces.faceCount() && index != currentIndex)
            resetIntensity(*feature, faces.faceTrackId(index), index);
    }
    // The selected face comes last, so that the feature and the two lists of contributions are left with it.
    if (const auto id = currentId()) {
        feature->setKeyIntensity(faceIdIntensity, *id);
        resetIntensity(*feature, *id, currentIndex);
    }
    return {};
}

void DistortionDriver::updateFaceId(const FrameBundle& bundle) {
    faceDetIDArray.clear();
    // Stops at the first index without points, so a position in the list is also the face's index.
    // With the limit of 10 included, there are at most 11 ids.
    for (int face = 0; face <= maxFaceCount && facePointsIn(bundle, face); ++face) {
        faceDetIDArray.push_back(bundle.readInteger(faceIdKey(face)));
    }
}

std::optional<int> DistortionDriver::currentId() const {
    // The index may be negative, or point past the list after a selected face has left. Both give
    // no id.
    if (currentIndex < 0 || currentIndex >= std::ssize(faceDetIDArray)) return std::nullopt;
    return faceDetIDArray[static_cast<std::size_t>(currentIndex)];
}

void DistortionDriver::resetIntensity(FeatureHandle& feature, int id, int index) {
    // What is left from the previous face would otherwise be added to this one's degrees.
    std::fill_n(organParamSpecific.begin(), degreeCount, 0);
    std::fill_n(organParamCurrent.begin(), degreeCount, 0);
    feature.setKeyIntensity(faceIdIntensity, id);
    const auto face = stored_.find(index);
    // For a face without stored values, only the id is sent.
    if (face == stored_.end()) return;
    if (face->second.basicIntensity) setIntensityForBasicFace(feature, *face->second.basicIntensity);
    for (const auto& [slot, value] : face->second.tempIntensitys) setIntensityForSmallItem(feature, value, slot);
}

void DistortionDriver::setIntensityForSmallItem(FeatureHandle& feature, double value, std::size_t slot) {
    organParamSpecific[slot] = getSmallItemValueBy(value, items_[slot]);
    send(feature, slot);
}

void DistortionDriver::setIntensityForBasicFace(FeatureHandle& feature, double value) {
    for (std::size_t slot = 0; slot < degreeCount; ++slot) {
        // The whole-face share of this slot stays 0, so only its own slider moves it.
        if (slot == eyeTypeSlot) continue;
        // A converted whole-face value of 0.5 and an organParam of 0.3 give a share of 0.15.
        organParamCurrent[slot] = getBasicFaceValueBy(value, setup_.wholeFace) * items_[slot].organParam;
        send(feature, slot);
    }
}

void DistortionDriver::send(FeatureHandle& feature, std::size_t slot) const {
    // Changing one share sends the full sum again. In a slot with a limit of 0.2, shares of 0.15
    // and 0.1 make 0.25 and are sent as 0.2.
    const double degree = organParamSpecific[slot] + organParamCurrent[slot];
    const double limit = organMaxInEigine[slot];
    feature.setKeyIntensity(organs[slot].name,
                            setup_.wholeFace == WholeFace::Natural ? degree : std::clamp(degree, -limit, limit));
}

Package distortionPackage(std::string name, std::string summary, const DistortionSetup& setup) {
    Package package{
        .name = std::move(name),
        .summary = std::move(summary),
        .controls = faceSelectionControls(),
        .analysis = onFaces(),
        .features = {distortionFeature<FaceDistortion>(setup.featurePath)},
        .handlers = handlers<DistortionDriver>(setup),
        .trial = faceWarpTrial(),
    };
    // A two-sided slider rests in its middle, the other kinds at 0.
    const double neutral = setup.wholeFace == WholeFace::TwoSided ? 0.5 : 0;
    package.controls.push_back(slider(setup.wholeFaceTag, setup.wholeFaceSummary, {.neutral = neutral}));
    for (const DistortionItem& item : setup.items) {
        // An item without a tag has no slider, but its slot still takes its share of the
        // whole-face value.
        if (item.tag.empty()) continue;
        // An item with equal ends gets an idle control. The others rest at 0 if a is 0, and
        // otherwise at 0.5.
        const bool moves = item.a != item.b;
        package.controls.push_back(moves ? slider(item.tag, item.summary, {.neutral = item.a == 0 ? 0 : 0.5})
                                         : idleControl(item.tag));
    }
    // Added under the path that the driver looks up, both to link the two features when it is set
    // up and to pass on the whole-face value.
    if (setup.wholeFace == WholeFace::Natural) {
        package.features.push_back(feature<DistortionFeature>(std::string(naturalFeaturePath), [](SceneBuilder& scene) {
            scene.entity("distortion").attachComponent<NaturalDistortion>();
        }));
    }
    return package;
}

}  // namespace zelvo
