/*
 * Wraps values of many types in one variant and keeps them in maps by name. Readers ask for an
 * exact type, or go through number() and appendFloats(), which flatten what they can and pass over
 * the rest. The map compares before it stores, so its callers learn whether a value really
 * changed.
 */
#include "core/value.h"

#include "core/numbers.h"
#include "core/overloaded.h"

namespace zelvo {

Value::Value() = default;
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

Value::Value(bool flag) : variant_(flag) {}
Value::Value(int integer) : variant_(integer) {}
Value::Value(double real) : variant_(real) {}
// Without this overload a literal would become a bool, since the built-in pointer conversion beats
// one to a string class. The text must not be null.
Value::Value(const char* text) : variant_(std::string(text)) {}
Value::Value(std::string_view text) : variant_(std::string(text)) {}
Value::Value(std::string text) : variant_(std::move(text)) {}
Value::Value(glm::vec2 vector) : variant_(vector) {}
Value::Value(glm::vec3 vector) : variant_(vector) {}
Value::Value(glm::vec4 vector) : variant_(vector) {}
Value::Value(const glm::mat4& matrix) : variant_(matrix) {}
Value::Value(std::vector<float> reals) : variant_(std::move(reals)) {}
Value::Value(std::vector<glm::vec2> points) : variant_(std::move(points)) {}
Value::Value(TexturePtr texture) : variant_(std::move(texture)) {}
Value::Value(MaterialPtr material) : variant_(std::move(material)) {}
Value::Value(MeshPtr mesh) : variant_(std::move(mesh)) {}
Value::Value(ImagePtr image) : variant_(std::move(image)) {}
Value::Value(ValueList list) : variant_(std::move(list)) {}

Value Value::fromDatum(const Datum& datum) {
    const auto narrow = [](const std::vector<double>& list) {
        std::vector<float> reals(list.size());
        std::transform(list.begin(), list.end(), reals.begin(), toFiniteFloat);
        return Value(std::move(reals));
    };
    // For a list of doubles the exact overload wins over the generic one. Any other alternative
    // picks its constructor by its own type.
    return std::visit(Overloaded{narrow, [](const auto& other) { return Value(other); }}, datum);
}

std::optional<double> Value::number() const {
    if (const auto* real = as<double>()) return *real;
    if (const auto* integer = as<int>()) return *integer;
    if (const auto* flag = as<bool>()) return *flag ? 1 : 0;
    return std::nullopt;
}

std::string_view Value::text() const {
    const auto* text = as<std::string>();
    return text != nullptr ? std::string_view(*text) : std::string_view();
}

// Adds to what `floats` already holds. A list is flattened recursively: {true, vec2(2, 3)} appends
// 1, 2, 3.
void Value::appendFloats(std::vector<float>& floats) const {
    const auto append = [&](double real) { floats.push_back(toFiniteFloat(real)); };
    const auto appendVector = [&]<int Length>(const glm::vec<Length, float>& vector) {
        for (int i = 0; i < Length; ++i) append(vector[i]);
    };
    // Numbers have to leave here, because the catch-all below would drop them.
    if (const auto real = number()) return append(*real);
    std::visit(Overloaded{
                   appendVector,
                   [&](const glm::mat4& matrix) {
                       for (int column = 0; column < 4; ++column) appendVector(matrix[column]);
                   },
                   [&](const std::vector<float>& reals) { std::for_each(reals.begin(), reals.end(), append); },
                   [&](const std::vector<glm::vec2>& list) { std::for_each(list.begin(), list.end(), appendVector); },
                   [&](const ValueList& list) {
                       for (const Value& item : list) item.appendFloats(floats);
                   },
                   [](const auto&) {},
               },
               variant_);
}

// Type and content must both match, so the integer 1 differs from the real 1.0. Textures,
// materials, meshes and images compare by pointer, so new pixels in the same texture do not count
// as a change. A NaN never equals itself.
bool Value::operator==(const Value& other) const {
    return variant_ == other.variant_;
}

ValueMap::ValueMap(std::initializer_list<Entries::value_type> entries) : entries_(entries) {}

// A new name counts as a change even if the value is absent, though has() stays false for it.
bool ValueMap::set(std::string_view name, Value value) {
    const auto entry = entries_.find(name);
    if (entry == entries_.end()) {
        entries_.emplace(name, std::move(value));
        return true;
    }
    if (entry->second == value) return false;
    entry->second = std::move(value);
    return true;
}

// Names that `other` lacks keep their values.
void ValueMap::setAll(const ValueMap& other) {
    for (const auto& [name, value] : other) set(name, value);
}

const Value& ValueMap::get(std::string_view name) const {
    // Shared by all maps, so that a miss can return a reference too. A reference to a real entry
    // shows what a later set() stores under that name.
    static const Value absent;
    const auto entry = entries_.find(name);
    return entry != entries_.end() ? entry->second : absent;
}

// The fallback also stands in for a value that is no number, such as a text.
double ValueMap::real(std::string_view name, double fallback) const {
    return get(name).number().value_or(fallback);
}

}  // namespace zelvo
