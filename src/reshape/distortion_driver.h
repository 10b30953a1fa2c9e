#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/face/face_values.h"
#include "reshape/face_warps.h"

namespace zelvo {

/// What one package does with one of the organs. Items that a package does not list have all of this at 0.
struct DistortionItem {
    /// From 1.
    std::size_t number;
    /// The share of the whole-face slider.
    double organParam = 0;
    /// The item's own slider, if it has one, and its degrees at 0 and at 1.
    std::string tag;
    double a = 0;
    double b = 0;
    std::string summary;
    /// Whether the slider passes through no deformation at 0.5 even if its two ends are not alike.
    bool centred = false;
};

struct DistortionSetup {
    enum class WholeFace {
        TwoSided,
        OneSided,
        /// Unclamped, without item sliders, and with the feature "v6" following it.
        Natural,
    };

    std::string featurePath;
    std::string wholeFaceTag;
    std::string wholeFaceSummary;
    WholeFace wholeFace;
    std::vector<DistortionItem> items;
    /// Slider values for all items, sent once at the start. A package that has them reports item tags as handled.
    std::vector<double> organParamPercentageInit;
};

/// Turns sliders into the degrees of a distortion feature, face by face. Values belong to a face's index, and go out
/// under whatever tracked id that index has when they are sent.
class DistortionDriver final : public HostEventHandlers {
public:
    explicit DistortionDriver(DistortionSetup setup);

    HandlerResult onEffectEvent(HostContext& context, int code) override;
    HandlerResult onComposerUpdate(HostContext& context, std::string_view tag, double value) override;
    HandlerResult onFaceInfo(HostContext& context, const FaceInfo& faces) override;

private:
    struct StoredFace {
        std::optional<double> basicIntensity;
        /// By slot.
        std::map<std::size_t, double> tempIntensitys;
    };

    void initSystem(HostContext& context);
    [[nodiscard]] FeatureHandle* featureIn(const HostContext& context) const;
    void updateFaceId(const FrameBundle& bundle);
    [[nodiscard]] std::optional<int> currentId() const;
    /// Returns whether there is such a face.
    bool select(HostContext& context, FeatureHandle& feature, std::string_view tag, double value);

    void resetIntensity(FeatureHandle& feature, int id, int index);
    void setIntensityForSmallItem(FeatureHandle& feature, double value, std::size_t slot);
    void setIntensityForBasicFace(FeatureHandle& feature, double value);
    void send(FeatureHandle& feature, std::size_t slot) const;

    DistortionSetup setup_;
    /// By slot.
    std::vector<DistortionItem> items_;
    std::vector<double> organParamSpecific;
    std::vector<double> organParamCurrent;

    bool initialised_ = false;
    int currentIndex = allFaces;
    std::vector<int> faceDetIDArray;
    std::map<int, StoredFace> stored_;
};

Package distortionPackage(std::string name, std::string summary, const DistortionSetup& setup);

}  // namespace zelvo
