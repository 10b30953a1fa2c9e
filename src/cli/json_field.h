#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "zelvo/analysis.h"

namespace zelvo::cli {

/// Throws Error with the line and column of the fault.
nlohmann::json parseJson(const std::string& text);

/// A value in a file that a person wrote, with its place. Whatever does not fit throws an Error that names the place.
class JsonField {
public:
    JsonField(const nlohmann::json& value, std::string place) : value_(&value), place_(std::move(place)) {}

    [[nodiscard]] const nlohmann::json& raw() const { return *value_; }
    [[nodiscard]] const std::string& place() const { return place_; }
    [[noreturn]] void refuse(const std::string& reason) const;

    [[nodiscard]] bool flag() const;
    [[nodiscard]] double number() const;
    [[nodiscard]] float real() const { return static_cast<float>(number()); }
    [[nodiscard]] std::int64_t integer(std::int64_t min, std::int64_t max) const;
    [[nodiscard]] int integer() const;
    [[nodiscard]] std::string text() const;
    /// A string as it is, anything else as its JSON text.
    [[nodiscard]] std::string textOrJson() const;
    [[nodiscard]] std::vector<double> numbers() const;
    [[nodiscard]] Datum datum() const;

    [[nodiscard]] std::vector<JsonField> items() const;
    /// A list of just that length; `shape` shows the user what it should look like.
    [[nodiscard]] std::vector<JsonField> items(std::size_t count, std::string_view shape) const;

    [[nodiscard]] std::vector<std::pair<std::string, JsonField>> members() const;
    [[nodiscard]] std::optional<JsonField> find(const std::string& key) const;
    [[nodiscard]] JsonField require(const std::string& key) const;
    /// Refuses a key that is not listed, which is nearly always a typing error.
    void allowOnly(const std::vector<std::string>& keys) const;

private:
    const nlohmann::json* value_;
    std::string place_;
};

}  // namespace zelvo::cli
