/*
 * Reads the JSON record of a composition into TessoExportData, or throws an Error that names the
 * offending place. A Place pairs a JSON value with its path; the read functions descend through it
 * from the record to lists, maps and single values, and are passed to listOf and mapOf to read the
 * members. Absent parts mostly become empty or keep their defaults, whereas a part of the wrong
 * kind refuses the whole record.
 */
#include "composition/export_data.h"

#include "core/json.h"
#include "core/numbers.h"
#include "zelvo/error.h"

namespace zelvo {
namespace {

/// A place in the record. Reading it as something that it is not refuses the record.
class Place {
public:
    // Keeps a reference, so the parsed document must outlive its places.
    Place(const Json& json, std::string path) : json_(json), path_(std::move(path)) {}

    // The path grows on the way down, which gives messages such as "composition:
    // record.ae_fadeinInfos.time must be a number".
    [[noreturn]] void refuse(std::string_view expected) const {
        throw Error("composition: " + path_ + " must be " + std::string(expected));
    }

    [[nodiscard]] const Json& json() const { return json_; }
    // An explicit null counts as absent.
    [[nodiscard]] bool present() const { return !json_.isNull(); }
    [[nodiscard]] double number() const { return required(json_.number(), "a number"); }
    [[nodiscard]] bool flag() const { return required(json_.flag(), "true or false"); }
    [[nodiscard]] std::string text() const { return std::string(required(json_.text(), "a text")); }

    Place operator[](std::string_view key) const {
        // An absent map lets the lookup through, so optional parts can be read in a chain without
        // testing each step.
        if (present() && !json_.isObject()) refuse("a map");
        return {json_[key], path_ + "." + std::string(key)};
    }

    /// An absent list is an empty one.
    [[nodiscard]] std::vector<Place> list(std::size_t atLeast = 0) const {
        if (present() && !json_.isArray()) refuse("a list");
        // An absent list therefore passes with the default of 0 but is refused where a minimum is
        // asked for.
        if (json_.items().size() < atLeast) refuse("a list of at least " + std::to_string(atLeast));
        std::vector<Place> places;
        for (const Json& item : json_.items()) {
            places.emplace_back(item, path_ + "[" + std::to_string(places.size()) + "]");
        }
        return places;
    }

    template <class T>
    [[nodiscard]] std::vector<T> listOf(T (*read)(const Place&)) const {
        std::vector<T> items;
        for (const Place& place : list()) items.push_back(read(place));
        return items;
    }

    template <class Read>
    [[nodiscard]] auto mapOf(Read read) const {
        if (present() && !json_.isObject()) refuse("a map");
        ByName<decltype(read(*this))> members;
        // The member is looked up again by its key so that its path ends in the key, not in an
        // index.
        for (const Json& item : json_.items()) members[item.key()] = read((*this)[item.key()]);
        return members;
    }

private:
    template <class T>
    T required(std::optional<T> value, std::string_view expected) const {
        // refuse() does not return, so the value is there on the next line.
        if (!value) refuse(expected);
        return *value;
    }

    const Json& json_;
    std::string path_;
};

Components readComponents(const Place& place) {
    Components components;
    for (const Place& item : place.list(1)) {
        const double number = item.number();
        // Numbers past the fourth are still checked and counted but not kept: a list of five gives
        // a count of 5, by which callers can tell that it was too long.
        if (components.count < Components::capacity) components.at[components.count] = number;
        ++components.count;
    }
    return components;
}

TimeRange readRange(const Place& place) {
    const Components pair = readComponents(place);
    // A range of no length, such as [2, 2], is accepted; [3, 2] is not.
    if (pair.count != 2 || pair.at.x > pair.at.y) place.refuse("a start and an end");
    return {pair.at.x, pair.at.y};
}

TimeRanges readRanges(const Place& place) {
    // listOf would take an absent list for an empty one. Here the list must be given, though it
    // may be empty.
    if (!place.present()) place.refuse("a list of ranges");
    return place.listOf(readRange);
}

DurationEntry readDuration(const Place& place) {
    // nodeDuration is thus required, while texDuration may be missing.
    return {readRanges(place["nodeDuration"]), place["texDuration"].mapOf(readRanges)};
}

Value readAttribute(const Place& place) {
    if (const auto flag = place.json().flag()) return *flag;
    if (const auto text = place.json().text()) return *text;
    // Whatever is no flag, text or list must be a number, so a map or a null is refused here.
    if (!place.json().isArray()) return place.number();
    const Components vector = readComponents(place);
    if (vector.count > Components::capacity) place.refuse("a vector or a colour");
    // A list of one number becomes a plain real.
    return vector.value();
}

ValueMap readAttributes(const Place& place) {
    ValueMap attributes;
    for (const auto& [key, value] : place.mapOf(readAttribute)) attributes.set(key, value);
    return attributes;
}

std::vector<glm::dvec4> readEases(const Place& place) {
    const std::vector<Place> numbers = place.list();
    if (numbers.size() != 4 && numbers.size() != 12) place.refuse("4 or 12 numbers");
    std::vector<glm::dvec4> eases(numbers.size() / 4);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // Twelve numbers are three eases stored coordinate by coordinate: the first three are the
        // first coordinates of the three eases. Number 7, counted from 0, goes to ease 1,
        // coordinate 2. With four numbers there is one ease, in plain order.
        eases[i % eases.size()][static_cast<int>(i / eases.size())] = numbers[i].number();
    }
    return eases;
}

KeyframeSegment readSegment(const Place& place) {
    const std::vector<Place> fields = place.list(3);
    // The codes are optional trailing fields, each a list whose first number counts and is rounded
    // down.
    const auto code = [&](std::size_t field) -> std::optional<int> {
        if (field >= fields.size() || !fields[field].present()) return std::nullopt;
        return floorToInt(fields[field].list(1).front().number());
    };
    // The segment is filled in first because spatial() then decides how many values the third
    // field must hold.
    KeyframeSegment segment{
        .eases = readEases(fields[0]), .span = readRange(fields[1]), .valueType = code(3), .interpolation = code(4)};
    const std::vector<Place> values = fields[2].list(segment.spatial() ? 4 : 2);
    segment.startValue = readComponents(values[0]);
    segment.endValue = readComponents(values[1]);
    // Start and end must have equally many components, so a start of two numbers with an end of
    // three is refused.
    if (segment.endValue.count != segment.startValue.count) values[1].refuse("as long as the start value");
    if (segment.spatial()) {
        segment.outPoint = readComponents(values[2]);
        segment.inPoint = readComponents(values[3]);
    }
    return segment;
}

TransitionBinding readBinding(const Place& place) {
    const std::vector<Place> fields = place.list(3);
    return {fields[0].text(), fields[1].text(), fields[2].number() != 0};
}

// Needs at least three fields, which the callers ensure by the minimum that they give to list().
AttributeRef readAttributeRef(const std::vector<Place>& fields) {
    return {fields[0].text(), fields[1].text(), fields[2].text()};
}

SliderDescriptor readSlider(const Place& place) {
    // Fields are taken by position, so all ten must be present, though the one at index 7 is not
    // read.
    const std::vector<Place> fields = place.list(10);
    const std::vector<Place> listed = fields[3].list();
    if (listed.size() > Components::capacity) fields[3].refuse("at most four flags");
    // Flags that are not listed stay false, also when the list is absent.
    glm::bvec4 flags{false};
    for (int i = 0; const Place& flag : listed) flags[i++] = flag.flag();
    return {readAttributeRef(fields),    flags,
            fields[4].number(),          fields[5].number(),
            fields[6].number(),          readComponents(fields[8]).at,
            readComponents(fields[9]).at};
}

Fade::Entry readFadeEntry(const Place& place) {
    const std::vector<Place> fields = place.list(4);
    return {readAttributeRef(fields), readComponents(fields[3])};
}

Fade readFade(const Place& place) {
    // An absent fade comes out with time 0 and no entries.
    return {place["time"].present() ? place["time"].number() : 0, place["infos"].listOf(readFadeEntry)};
}

AnimationInfos readAnimation(const Place& place) {
    // Members that the record lacks keep the defaults of AnimationInfos.
    AnimationInfos infos;
    if (const Place mode = place["animationMode"]; mode.present()) infos.animationMode = floorToInt(mode.number());
    if (const Place start = place["loopStart"]; start.present()) infos.loopStart = start.number();
    if (const Place speedInfo = place["speedInfo"]; speedInfo.present()) {
        // The three speeds come together or not at all; a shorter list is refused.
        const std::vector<Place> speeds = speedInfo.list(3);
        infos.speed = speeds[0].number();
        infos.minSpeed = speeds[1].number();
        infos.maxSpeed = speeds[2].number();
    }
    return infos;
}

EffectType readEffectType(const Place& place) {
    const ByName<EffectType> types{{"effect", EffectType::Effect},
                                   {"transition", EffectType::Transition},
                                   {"videoAnimation", EffectType::VideoAnimation},
                                   {"zvFilter", EffectType::Still},
                                   {"zvEffect", EffectType::Still}};
    const auto type = types.find(place.text());
    // An unknown name is accepted as Other, but a value that is not a text is refused.
    return type != types.end() ? type->second : EffectType::Other;
}

}  // namespace

TessoExportData readExportData(std::string_view json) {
    // Has to live until the end of the function, since the places refer into it.
    const std::optional<Json> parsed = Json::parse(json);
    if (!parsed) throw Error("composition: the record is not valid JSON");
    const Place record(*parsed, "record");

    TessoExportData data{
        .durations = record["ae_durations"].mapOf(readDuration),
        .attributes = record["ae_attribute"].mapOf(readAttributes),
        .keyframes = record["ae_keyframes"].mapOf([](const Place& place) { return place.listOf(readSegment); }),
        .transitionInputIndex = record["ae_transitionInputIndex"].listOf(readBinding),
        .sliderInfos = record["ae_sliderInfos"].mapOf([](const Place& place) { return place.listOf(readSlider); }),
        .fadeinInfos = readFade(record["ae_fadeinInfos"]),
        .fadeoutInfos = readFade(record["ae_fadeoutInfos"]),
    };
    // The remaining parts are assigned only when present, which leaves the defaults of
    // TessoExportData in place otherwise.
    if (const Place span = record["ae_compDurations"]; span.present()) data.compDurations = readRange(span);
    if (const Place type = record["ae_effectType"]; type.present()) data.effectType = readEffectType(type);
    if (const Place infos = record["ae_animationInfos"]; infos.present()) data.animationInfos = readAnimation(infos);
    if (const Place reverse = record["ae_reverseKeyframes"]; reverse.present()) data.reverseKeyframes = reverse.flag();
    return data;
}

}  // namespace zelvo
