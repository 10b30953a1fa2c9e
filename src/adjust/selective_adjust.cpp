/*
 * Turns the JSON description of up to eight regions into uniform values for the passes of the
 * localadjust scene. Description::read fills one list of eight amounts for each property, and the
 * table of routes says which passes receive which list. SeekModeScript collects the materials once
 * in onStart, reads the description again when the announcement arrives, and sends all lists in
 * every update. Mask textures are the exception: they are bound directly when the description is
 * read.
 */
#include "adjust/selective_adjust.h"

#include <cmath>
#include <span>

#include "core/json.h"
#include "core/scene/key_value_table.h"

namespace zelvo::localadjust {
namespace {

using List = Description::List;
using Entities = std::span<const std::string_view>;

// The order carries meaning: onStart halves the position to find the group, so the two passes of
// slots 0 to 3 come first and those of slots 4 to 7 second.
constexpr std::array<std::string_view, 4> maskPasses{"mask1234", "mask1234_S", "mask5678", "mask5678_S"};
constexpr std::array<std::string_view, 8> blurPasses{"mask1234BlurX",   "mask1234BlurY",   "mask5678BlurX",
                                                     "mask5678BlurY",   "mask1234_SBlurX", "mask1234_SBlurY",
                                                     "mask5678_SBlurX", "mask5678_SBlurY"};
constexpr std::array<std::string_view, 1> finalPass{"final"};
constexpr std::array<std::string_view, 1> structurePass{"structure"};
// The structure pass weights its slots as the final pass does.
constexpr std::array<std::string_view, 2> weightingPasses{"final", "structure"};
// The colour adjustments are baked into a cube for each slot first.
constexpr std::array<std::string_view, 2> colourPasses{"final", "colourMaps"};

// Sends one list, under one property name, to the materials of the named entities.
struct Route {
    List list;
    std::string_view property;
    Entities entities;
};

// Each row names its list, so the order of rows is free. A list added to the enum without a row
// still compiles, since the spare element is value-initialised, but its amounts then reach no
// pass.
constexpr std::array<Route, Description::ListCount> routes{{
    {List::PtX, "ptXVector", maskPasses},
    {List::PtY, "ptYVector", maskPasses},
    {List::Select, "selectVector", maskPasses},
    {List::Scale, "scaleVector", maskPasses},
    {List::BlurSize, "blurSizeVector", blurPasses},
    {List::LocalMaskIntensity, "localMaskIntensityVector", weightingPasses},
    {List::Structure, "structureVector", structurePass},
    {List::Brightness, "brightnessVector", colourPasses},
    {List::Contrast, "contrastVector", colourPasses},
    {List::Saturation, "saturationVector", colourPasses},
    {List::Shine, "shineVector", colourPasses},
    {List::Temp, "tempVector", colourPasses},
    {List::Tone, "toneVector", colourPasses},
    {List::Exposure, "exposureVector", colourPasses},
    {List::Highlight, "highlightVector", colourPasses},
    {List::Shadow, "shadowVector", colourPasses},
    {List::Vibrance, "vibranceVector", colourPasses},
    {List::Sharpness, "sharpnessVector", finalPass},
    {List::Grain, "grainVector", finalPass},
}};

// Tells a strength of 0 that was sent from one that was never sent.
constexpr std::string_view givenProperty = "localMaskGivenVector";
/// The slots that need a mask, for the mask passes, and the blur sizes of those slots alone, for the blur passes.
constexpr std::string_view activeProperty = "activeVector";
constexpr std::string_view softenedProperty = "softenedVector";

struct Adjustment {
    std::string_view type;
    List list;
    // True if the middle of the range from 0 to 100 means no change, false if 0 does.
    bool twoSided;
};

constexpr std::array<Adjustment, 13> adjustments{{
    {"structure", List::Structure, true},
    {"brightness", List::Brightness, true},
    {"contrast", List::Contrast, true},
    {"saturation", List::Saturation, true},
    {"shine", List::Shine, true},
    {"temp", List::Temp, true},
    {"tone", List::Tone, true},
    {"exposure", List::Exposure, true},
    {"highlight", List::Highlight, true},
    {"shadow", List::Shadow, true},
    {"vibrance", List::Vibrance, true},
    {"sharpness", List::Sharpness, false},
    {"grain", List::Grain, false},
}};

/// The screen fraction of the working textures makes their shorter side this long.
constexpr double workingShortSide = 720 * 0.5;
// As many as the scene puts in the table "vek", under the keys rt0 to rt4.
constexpr int workingTextureCount = 5;

/// Nothing for a number that names no slot, which the app may send for a slot that it does not show.
std::optional<std::size_t> slotOf(double index) {
    // NaN fails the first comparison and infinity the last, so the cast sees only whole numbers in
    // range. 7 gives slot 7; 2.5, -1 and 8 give nothing.
    if (index != std::floor(index) || index < 0 || index >= slotCount) return std::nullopt;
    return static_cast<std::size_t>(index);
}

std::string joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) text.append(part);
    return text;
}

/// Reads the items of one array of the description; `apply` says what an item lacks.
template <class Apply>
void readItems(const Json& root, std::string_view array, Description::Skipped& skipped, Apply apply) {
    // A missing array is normal and passes without a word; one of the wrong type counts as a
    // single skipped part.
    const Json& items = root[array];
    if (items.isNull()) return;
    if (!items.isArray()) {
        skipped.add(joined({"\"", array, "\" is no array"}));
        return;
    }
    // A faulty item is counted and left out, and the items after it are still read.
    for (std::size_t position = 0; position < items.items().size(); ++position) {
        const char* lack = apply(items.items()[position]);
        if (lack == nullptr) continue;
        // Only the first reason is kept, so only that one is worth the words.
        if (skipped.count > 0) {
            ++skipped.count;
        } else {
            skipped.add(joined({"\"", array, "\" item ", std::to_string(position), " lacks ", lack}));
        }
    }
}

/// What an item lacks; null if nothing.
using Lack = const char*;

// An index that names no slot is ignored but does not count as a lack, so it causes no warning.
// The other two readers do the same.
Lack readLocalMask(const Json& item, Description& description) {
    const auto index = item["index"].number();
    const auto intensity = item["intensity"].number();
    if (!index || !intensity) return "a number \"index\" or \"intensity\"";
    if (const auto slot = slotOf(*index)) {
        // An intensity of 100 is stored as 1 and 25 as 0.25, with no clamping.
        description.lists[List::LocalMaskIntensity][*slot] = *intensity / 100;
        description.localMaskGiven[*slot] = 1;
    }
    return nullptr;
}

Lack readData(const Json& item, Description& description) {
    const auto type = item["type"].text();
    const auto index = item["index"].number();
    const auto intensity = item["intensity"].number();
    if (!type || !index || !intensity) return "a text \"type\" or a number \"index\" or \"intensity\"";
    const auto* adjustment = std::ranges::find(adjustments, *type, &Adjustment::type);
    const auto slot = slotOf(*index);
    // A type that the table does not know is ignored in the same way as an unknown slot.
    if (adjustment == adjustments.end() || !slot) return nullptr;
    const double share = *intensity / 100;
    // Two-sided amounts run from -1 to 1: 0 gives -1, 50 gives 0 and 75 gives 0.5. One-sided ones
    // run from 0 to 1, so 75 gives 0.75. If two items name the same type and slot, the later one
    // wins.
    description.lists[adjustment->list][*slot] = adjustment->twoSided ? share * 2 - 1 : share;
    return nullptr;
}

// Everything the item needs is checked before the first write, so an item that lacks something
// leaves its slot as it was.
Lack readMaskData(const Json& item, Description& description) {
    const auto index = item["index"].number();
    const auto select = item["select"].number();
    const auto blurSize = item["blurSize"].number();
    if (!index || !select || !blurSize) return "a number \"index\", \"select\" or \"blurSize\"";
    // Only 1 means a point; any other number is taken as a selection by mask and then needs
    // "mask_key".
    const bool byPoint = *select == 1;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scale;
    std::optional<std::string_view> maskKey;
    if (byPoint) {
        const auto point = item["pt"].items();
        // Both coordinates stay empty unless "pt" is an array of exactly two values, and the check
        // below then reports the lack.
        if (item["pt"].isArray() && point.size() == 2) {
            x = point[0].number();
            y = point[1].number();
        }
        scale = item["scale"].number();
        if (!x || !y || !scale) return "the point \"pt\" or the number \"scale\" of a point selection";
    } else {
        maskKey = item["mask_key"].text();
        if (!maskKey) return "the text \"mask_key\" of a mask selection";
    }

    const auto slot = slotOf(*index);
    if (!slot) return nullptr;
    auto& lists = description.lists;
    lists[List::Select][*slot] = *select;
    // From here on the units change. A point [0.15, 0.15] with scale 0.5 and blurSize 20 is stored
    // as x 0.15, y 0.85, scale 1 and blur size 1.
    lists[List::BlurSize][*slot] = *blurSize / 20;
    if (byPoint) {
        lists[List::PtX][*slot] = *x;
        // The passes count y from the opposite edge to the description.
        lists[List::PtY][*slot] = 1 - *y;
        lists[List::Scale][*slot] = 2 * *scale;
    } else {
        // Clears what an earlier point item for the same slot may have left.
        lists[List::PtX][*slot] = lists[List::PtY][*slot] = lists[List::Scale][*slot] = 0;
        // Kept as a string of its own, because the description outlives the parsed JSON.
        description.maskKeys[*slot] = std::string(*maskKey);
    }
    return nullptr;
}

std::vector<float> floatsOf(const Slots& slots) {
    return {slots.begin(), slots.end()};
}

}  // namespace

// Starts from a fresh description, so nothing of an earlier text survives. Empty text gives that
// blank description without a warning, while text that is no JSON object gives it with one skipped
// part.
Description Description::read(std::string_view text) {
    Description description;
    const auto root = text.empty() ? std::nullopt : Json::parse(text);
    if (!root || !root->isObject()) {
        if (!text.empty()) description.skipped.add("the whole text, which is no JSON object");
        return description;
    }
    auto& skipped = description.skipped;
    readItems(*root, "localMask", skipped, [&](const Json& item) { return readLocalMask(item, description); });
    readItems(*root, "data", skipped, [&](const Json& item) { return readData(item, description); });
    readItems(*root, "maskData", skipped, [&](const Json& item) { return readMaskData(item, description); });
    // Runs after all items are read, when the amounts are final. A slot counts as adjusted if one
    // of the thirteen amounts is not 0; a two-sided intensity of 50 becomes 0 and does not count,
    // and neither does a mask strength alone.
    for (const Adjustment& adjustment : adjustments) {
        const Slots& amounts = description.lists[adjustment.list];
        for (std::size_t slot = 0; slot < amounts.size(); ++slot) {
            if (amounts[slot] != 0) description.adjusted[slot] = 1;
        }
    }
    return description;
}

// Resolves entity names to materials once, so that updates need no lookups. An entity without a
// material is left out of its lists.
void SeekModeScript::onStart() {
    for (const Route& route : routes) {
        for (const std::string_view entity : route.entities) {
            if (MaterialPtr material = materialOf(entity)) receivers_[route.list].push_back(std::move(material));
        }
    }
    // These three properties go to the same passes as an existing route, so the receivers are
    // copied, which works only after the loop above has filled them.
    givenReceivers_ = receivers_[List::LocalMaskIntensity];
    activeReceivers_ = receivers_[List::Select];
    softenedReceivers_ = receivers_[List::BlurSize];
    for (std::size_t pass = 0; pass < maskPasses.size(); ++pass) {
        // Positions 0 and 1 go to group 0, positions 2 and 3 to group 1.
        if (MaterialPtr material = materialOf(maskPasses[pass])) maskPasses_[pass / 2].push_back(std::move(material));
    }

    const TexturePtr& input = scene().input();
    const auto [width, height] = input->size();
    structurePass_ = materialOf("structure");
    if (structurePass_) structurePass_->setAll({{"imageWidth", width}, {"imageHeight", height}});
    if (const MaterialPtr final = materialOf("final")) {
        final->setAll(
            {{"imageWidth", width}, {"imageHeight", height}, {"baseTexWidth", width}, {"baseTexHeight", height}});
    }

    const auto* table = find<KeyValueTable>("vek");
    // Never larger than the picture: a picture one pixel high would otherwise get masks 360 times its length.
    const double fraction = std::min(workingShortSide / std::max(input->size().shortSide(), 1), 1.0);
    // Without the table the loop does not run at all; a single missing texture is logged and the
    // others are still sized.
    for (int index = 0; table != nullptr && index < workingTextureCount; ++index) {
        const std::string key = "rt" + std::to_string(index);
        if (const auto texture = table->get(key).valueOr<TexturePtr>()) {
            // The fraction brings the shorter side to 360 pixels: 1080 gives a third, while 200
            // keeps its size because the fraction stops at 1.
            texture->follow(input, {.scale = fraction});
        } else {
            logMissing("vek/" + key);
        }
    }
}

// Sends the lists whether or not they changed, so a newly read description takes effect at the
// next update without further steps. The statistics are taken over before the analysis is switched
// off at the end.
void SeekModeScript::onUpdate(double /*seconds*/) {
    // Without a structure pass the statistics are not even asked for; otherwise they are passed on
    // only when takeOver reports success.
    if (structurePass_ && statistics_.takeOver(host())) {
        structurePass_->setAll({{"stereoH", statistics_.texH()},
                                {"stereoS", statistics_.texS()},
                                {"histWidth", statistics_.histogramWidth()}});
    }
    for (const Route& route : routes) {
        for (const MaterialPtr& material : receivers_[route.list])
            material->set(route.property, floatsOf(description_.lists[route.list]));
    }
    for (const MaterialPtr& material : givenReceivers_)
        material->set(givenProperty, floatsOf(description_.localMaskGiven));
    for (const MaterialPtr& material : activeReceivers_) material->set(activeProperty, floatsOf(description_.adjusted));
    // Works on a copy, since the full blur sizes are still sent under their own property.
    Slots softened = description_.lists[List::BlurSize];
    // `adjusted` holds 0 or 1, so this keeps the blur size of an adjusted slot and sets that of
    // the others to 0.
    for (std::size_t slot = 0; slot < softened.size(); ++slot) softened[slot] *= description_.adjusted[slot];
    for (const MaterialPtr& material : softenedReceivers_) material->set(softenedProperty, floatsOf(softened));
    // Once is enough: a video keeps the statistics of its first frame.
    if (StructureStatistics::resultIn(host()) != nullptr) StructureStatistics::enable(host(), false);
}

void SeekModeScript::onEvent(const Event& event) {
    // The value that comes with the announcement is not looked at; its arrival is the signal.
    if (event.tag() == announcement) readDescription();
}

// Replaces the whole description. If the host has no text, an empty one is read, which sets every
// amount back to its default. However many parts were skipped, there is one warning, with the
// count and the first reason.
void SeekModeScript::readDescription() {
    const std::string* text = host().hostUserText(descriptionKey);
    description_ = Description::read(text != nullptr ? std::string_view(*text) : std::string_view());
    if (description_.skipped.count > 0) {
        host().log(LogLevel::Warning, "the selective adjustment skipped " + std::to_string(description_.skipped.count) +
                                          " parts of its description, the first: " + description_.skipped.first);
    }
    // Only slots chosen by a mask have a key; for the others no texture is bound.
    for (int slot = 0; slot < slotCount; ++slot) {
        if (const auto& key = description_.maskKeys[static_cast<std::size_t>(slot)]) bindMask(slot, *key);
    }
}

void SeekModeScript::bindMask(int slot, const std::string& key) {
    // A key that names no texture selects nothing, rather than what an earlier texture selected.
    const TexturePtr texture = host().hostUserTexture(key);
    // Slots count from 0 and the shader's textures from 1. Slot 5 sets "algorithmTex6" on the two
    // passes of group 1, as 5 / 4 is 1.
    const std::string property = "algorithmTex" + std::to_string(slot + 1);
    for (const MaterialPtr& material : maskPasses_[static_cast<std::size_t>(slot / 4)])
        material->set(property, texture);
}

}  // namespace zelvo::localadjust
