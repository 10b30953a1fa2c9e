#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelvo {

/// Decoded JSON for scripts. Reading never fails: a missing member is null, and the wrong type gives nothing.
class Json {
public:
    enum class Type { Null, Flag, Number, Text, Array, Object };

    /// Nothing if the text is malformed or nested unreasonably deep.
    static std::optional<Json> parse(std::string_view text);

    [[nodiscard]] Type type() const { return type_; }
    [[nodiscard]] bool isNull() const { return type_ == Type::Null; }
    [[nodiscard]] bool isArray() const { return type_ == Type::Array; }
    [[nodiscard]] bool isObject() const { return type_ == Type::Object; }

    [[nodiscard]] std::optional<bool> flag() const;
    /// Always within the range of a float.
    [[nodiscard]] std::optional<double> number() const;
    [[nodiscard]] std::optional<std::string_view> text() const;
    /// An array that holds numbers only.
    [[nodiscard]] std::optional<std::vector<float>> reals() const;

    /// The elements of an array or the members of an object, in the order written.
    [[nodiscard]] std::span<const Json> items() const { return items_; }
    /// The name of a member of an object.
    [[nodiscard]] const std::string& key() const { return key_; }
    const Json& operator[](std::string_view key) const;

private:
    friend class JsonBuilder;

    Type type_ = Type::Null;
    double number_ = 0;
    std::string text_;
    std::string key_;
    std::vector<Json> items_;
};

}  // namespace zelvo
