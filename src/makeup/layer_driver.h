#pragma once

#include "makeup/products.h"

namespace zelvo::makeup {

/// The opacity of makeup on a man, while the app's male-makeup switch is on.
inline constexpr double usualMaleFactor = 0.4;

/// Turns a product's slider into the intensity of its layers, or into their opacity on the selected face.
class PerFaceDriver final : public HostEventHandlers {
public:
    enum class Gender { Ignored, CheckOnly, Factor };

    struct Options {
        Gender gender = Gender::Ignored;
        Complaint complaint = Complaint::Print;
        bool logsUpdates = false;
    };

    PerFaceDriver(Product product, Options options);

    HandlerResult onEffectEvent(HostContext& /*context*/, int /*code*/) override { return true; }
    HandlerResult onComposerUpdate(HostContext& context, std::string_view tag, double value) override;
    HandlerResult onGenderInfo(HostContext& context, const GenderInfo& genders) override;

private:
    static constexpr int maxFaceCount = maxFaceNum;
    /// The feature is sent one entry more than there are faces to select.
    using Opacities = std::array<double, maxFaceCount + 1>;

    [[nodiscard]] Opacities ownOpacities() const;
    void setAllOpacity(MakeupFeature& feature, const Opacities& opacities) const;

    Product product_;
    Options options_;
    int currentIndex = allFaces;
    Opacities tempOpacitys{};
    Opacities tempMaleOpacitys{};
};

/// Turns the sliders of its products into the intensities of their layers, for all faces at once.
class PlainDriver final : public HostEventHandlers {
public:
    struct Options {
        /// The keys of the layers that are toned down on men, which need not be the products'.
        std::vector<std::string> genderSet;
        double male_factor = usualMaleFactor;
        Complaint complaint = Complaint::Print;
    };

    PlainDriver(std::vector<Product> products, Options options)
        : products_(std::move(products)), options_(std::move(options)) {}

    HandlerResult onComposerUpdate(HostContext& context, std::string_view tag, double value) override;
    HandlerResult onGenderInfo(HostContext& context, const GenderInfo& genders) override;

private:
    std::vector<Product> products_;
    Options options_;
};

/// The gender set that the plain eye packages share.
inline std::vector<std::string> eyeGenderSet() {
    return {"eye_part_ovix+2991", "eye_part_ovix+2992", "jiemao_ovix+2990"};
}

Package perFacePackage(std::string name, std::string summary, const Product& product,
                       PerFaceDriver::Options options = {});
Package plainPackage(std::string name, std::string summary, const std::vector<Product>& products,
                     const PlainDriver::Options& options = {});

}  // namespace zelvo::makeup
