#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "core/image.h"
#include "zelvo/analysis.h"

namespace zelvo {

class Material;
class Mesh;
class Texture;
using MaterialPtr = std::shared_ptr<Material>;
using MeshPtr = std::shared_ptr<Mesh>;
using TexturePtr = std::shared_ptr<Texture>;

class Value;
using ValueList = std::vector<Value>;

/// Anything that is passed by name: an event argument, a material property, a table entry, a node's output.
class Value {
public:
    using Variant =
        std::variant<std::monostate, bool, int, double, std::string, glm::vec2, glm::vec3, glm::vec4, glm::mat4,
                     std::vector<float>, std::vector<glm::vec2>, TexturePtr, MaterialPtr, MeshPtr, ImagePtr, ValueList>;

    // Out of line, since the variant's are long and every script would compile them again.
    Value();
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    // NOLINTBEGIN(google-explicit-constructor): values are written as plain literals.
    Value(bool flag);
    Value(int integer);
    Value(double real);
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(glm::vec2 vector);
    Value(glm::vec3 vector);
    Value(glm::vec4 vector);
    Value(const glm::mat4& matrix);
    Value(std::vector<float> reals);
    Value(std::vector<glm::vec2> points);
    Value(TexturePtr texture);
    Value(MaterialPtr material);
    Value(MeshPtr mesh);
    Value(ImagePtr image);
    Value(ValueList list);
    // NOLINTEND(google-explicit-constructor)

    static Value fromDatum(const Datum& datum);

    /// The value if it is exactly a T, else null.
    template <class T>
    [[nodiscard]] const T* as() const {
        return std::get_if<T>(&variant_);
    }

    /// The value if it is exactly a T, else the fallback.
    template <class T>
    [[nodiscard]] T valueOr(T fallback = {}) const {
        const T* value = as<T>();
        return value != nullptr ? *value : fallback;
    }

    [[nodiscard]] bool present() const { return variant_.index() != 0; }
    /// A real, an integer or a flag (as 1 or 0).
    [[nodiscard]] std::optional<double> number() const;
    /// Empty unless the value is a text.
    [[nodiscard]] std::string_view text() const;
    /// Appends a number, vector, matrix (column by column) or list as finite floats; anything else appends nothing.
    void appendFloats(std::vector<float>& floats) const;

    [[nodiscard]] const Variant& variant() const { return variant_; }
    bool operator==(const Value& other) const;

private:
    Variant variant_;
};

/// Values by name.
class ValueMap {
public:
    using Entries = std::map<std::string, Value, std::less<>>;

    ValueMap() = default;
    ValueMap(std::initializer_list<Entries::value_type> entries);

    /// Returns whether that changed anything. Replacing a value does not allocate a new entry.
    bool set(std::string_view name, Value value);
    void setAll(const ValueMap& other);

    /// An absent value for a name that was never set.
    [[nodiscard]] const Value& get(std::string_view name) const;
    [[nodiscard]] bool has(std::string_view name) const { return get(name).present(); }
    [[nodiscard]] double real(std::string_view name, double fallback = 0) const;
    [[nodiscard]] TexturePtr texture(std::string_view name) const { return get(name).valueOr<TexturePtr>(); }

    [[nodiscard]] Entries::const_iterator begin() const { return entries_.begin(); }
    [[nodiscard]] Entries::const_iterator end() const { return entries_.end(); }
    [[nodiscard]] bool empty() const { return entries_.empty(); }

private:
    Entries entries_;
};

}  // namespace zelvo
