/*
 * Drives makeup layers from the host's tagged values and builds the packages that pair such a
 * driver with its layers. A slider's value becomes the intensity of whole layers or, once the
 * per-face driver has a face selected, an opacity for that face. Gender information becomes
 * factors on the opacities, and colour values go straight to the materials of coloured layers. The
 * per-face driver keeps the selection, values and factors between calls, so a selection must
 * arrive before the value meant for it.
 */
#include "makeup/layer_driver.h"

#include "core/numbers.h"
#include "makeup/makeup_package.h"

namespace zelvo::makeup {
namespace {

constexpr double female_factor = 1;
constexpr double inputColor = 1;

struct ColourChannel {
    const char* tag;
    const char* uniform;
    const char* summary;
};

constexpr ColourChannel colourChannels[]{
    {"R", "colorR", "The red of the colour"},
    {"G", "colorG", "The green of the colour"},
    {"B", "colorB", "The blue of the colour"},
};

void setAllIntensity(MakeupFeature& feature, const Product& product, double value) {
    for (const KeyedLayer& layer : product.layers) feature.setKeyIntensity(layer.key, product.intensityOf(value));
}

// The inputColor uniform goes out with each update, whatever its tag, while a colour uniform is
// set only when the tag is R, G or B.
void sendColour(MakeupFeature& feature, const Product& product, std::string_view tag, double value) {
    for (const KeyedLayer& layer : product.layers) {
        if (!layer.coloured) continue;
        const std::string material = materialNameOf(layer.key);
        feature.setLayerUniform(material, "inputColor", inputColor);
        for (const ColourChannel& channel : colourChannels) {
            if (tag == channel.tag) feature.setLayerUniform(material, channel.uniform, value);
        }
    }
}

// Entry i belongs to face i. With male at 0.4 and the switch on, a man followed by a woman gives
// 0.4 and 1; with the switch off, both get 1.
void fillGenderFactors(std::span<double> factors, HostContext& context, const GenderInfo& genders, double male) {
    const bool tonedDown = context.services().maleMakeupEnabled();
    for (int face = 0; double& factor : factors) factor = genders.isMale(face++) && tonedDown ? male : female_factor;
}

/// Adds the controls and the feature that the products make.
Package withProducts(Package package, const std::vector<Product>& products) {
    std::vector<KeyedLayer> layers;
    for (const Product& product : products) {
        package.controls.push_back(slider(product.tag, product.summary));
        layers.insert(layers.end(), product.layers.begin(), product.layers.end());
    }
    // One set of colour settings serves all coloured layers of the package, so it is added once,
    // after the sliders.
    if (std::ranges::any_of(layers, &KeyedLayer::coloured)) {
        for (const ColourChannel& channel : colourChannels)
            package.controls.push_back(setting(channel.tag, channel.summary));
    }
    package.features = {makeupFeature(std::move(layers))};
    return makeupPackage(std::move(package));
}

}  // namespace

PerFaceDriver::PerFaceDriver(Product product, Options options) : product_(std::move(product)), options_(options) {
    // Zeros here would cancel the values of selected faces until the first gender information
    // came.
    tempMaleOpacitys.fill(female_factor);
}

HandlerResult PerFaceDriver::onComposerUpdate(HostContext& context, std::string_view tag, double value) {
    MakeupFeature* feature = findMakeupFeature(context, options_.complaint);
    if (feature == nullptr) return false;
    if (options_.logsUpdates) context.hostLog(LogLevel::Warning, std::string(tag) + " " + std::to_string(value));

    if (tag == currentIndexTag) currentIndex = floorToInt(value);
    // An index of maxFaceCount or more fits neither branch, and the slider's value is then
    // dropped.
    if (tag == product_.tag && currentIndex < 0) {
        setAllIntensity(*feature, product_, value);
    } else if (tag == product_.tag && currentIndex < maxFaceCount) {
        // The value now travels in the opacities, so the intensity is set as for 1. Faces that
        // have had no value of their own count as 0.
        setAllIntensity(*feature, product_, 1);
        tempOpacitys[static_cast<std::size_t>(currentIndex)] = value;
        setAllOpacity(*feature, ownOpacities());
    }
    sendColour(*feature, product_, tag, value);
    return {};
}

HandlerResult PerFaceDriver::onGenderInfo(HostContext& context, const GenderInfo& genders) {
    if (options_.gender == Gender::Ignored) return {};
    MakeupFeature* feature = findMakeupFeature(context, Complaint::Warning);
    if (feature == nullptr) return false;
    if (options_.gender == Gender::Factor) {
        fillGenderFactors(tempMaleOpacitys, context, genders, usualMaleFactor);
        // While all faces are selected, the intensity already holds the slider's value, so the
        // factors go out alone.
        setAllOpacity(*feature, currentIndex < 0 ? tempMaleOpacitys : ownOpacities());
    }
    return {};
}

PerFaceDriver::Opacities PerFaceDriver::ownOpacities() const {
    Opacities opacities{};
    // The factor applies before the conversion: 0.5 on a man with factor 0.4 gives
    // intensityOf(0.2). The last entry lies past the selectable faces, so its own value stays 0.
    std::ranges::transform(tempOpacitys, tempMaleOpacitys, opacities.begin(),
                           [&](double own, double factor) { return product_.intensityOf(own * factor); });
    return opacities;
}

void PerFaceDriver::setAllOpacity(MakeupFeature& feature, const Opacities& opacities) const {
    for (const KeyedLayer& layer : product_.layers) feature.setLayerOpacities(layer.key, opacities);
}

HandlerResult PlainDriver::onComposerUpdate(HostContext& context, std::string_view tag, double value) {
    MakeupFeature* feature = findMakeupFeature(context, options_.complaint);
    if (feature == nullptr) return false;
    for (const Product& product : products_) {
        if (tag == product.tag) setAllIntensity(*feature, product, value);
        sendColour(*feature, product, tag, value);
    }
    return {};
}

HandlerResult PlainDriver::onGenderInfo(HostContext& context, const GenderInfo& genders) {
    if (options_.genderSet.empty()) return {};
    MakeupFeature* feature = findMakeupFeature(context, Complaint::Warning);
    if (feature == nullptr) return false;
    std::array<double, 5> factors{};
    fillGenderFactors(factors, context, genders, options_.male_factor);
    // Each call replaces the earlier factors and leaves the intensities from the sliders as they
    // are.
    for (const std::string& key : options_.genderSet) feature->setLayerOpacities(key, factors);
    return {};
}

Package perFacePackage(std::string name, std::string summary, const Product& product, PerFaceDriver::Options options) {
    // The driver and the feature get the same product, so the keys that the driver sends are those
    // of the layers that the feature builds.
    return withProducts({.name = std::move(name),
                         .summary = std::move(summary),
                         .controls = {faceSelection("all")},
                         .handlers = handlers<PerFaceDriver>(product, options)},
                        {product});
}

Package plainPackage(std::string name, std::string summary, const std::vector<Product>& products,
                     const PlainDriver::Options& options) {
    return withProducts(
        {.name = std::move(name), .summary = std::move(summary), .handlers = handlers<PlainDriver>(products, options)},
        products);
}

}  // namespace zelvo::makeup
