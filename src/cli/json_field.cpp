/*
 * Parses JSON and reads typed values from it, turning whatever does not fit into an error that
 * names the place. A field is a pointer to its value and a place in words; `find` and `items` make
 * child fields with a longer place, so a fault deep inside still tells where it is. The parsed
 * document must outlive its fields, as they point into it.
 */
#include "cli/json_field.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "zelvo/catalogue.h"
#include "zelvo/error.h"

namespace zelvo::cli {

nlohmann::json parseJson(const std::string& text) {
    constexpr int maxDepth = 100;
    // The parser calls this as it goes, so the limit ends the parse early instead of leaving a
    // very deep value for later code to walk.
    const auto limitDepth = [](int depth, nlohmann::json::parse_event_t, const nlohmann::json&) {
        if (depth > maxDepth) throw Error("the JSON is nested more than " + std::to_string(maxDepth) + " deep");
        return true;
    };
    try {
        return nlohmann::json::parse(text, limitDepth);
    } catch (const nlohmann::json::exception& error) {
        const std::string words = error.what();
        throw Error("it is not valid JSON: " + words.substr(words.find("] ") + 2));
    }
}

void JsonField::refuse(const std::string& reason) const {
    throw Error(place_.empty() ? reason : place_ + ": " + reason);
}

bool JsonField::flag() const {
    if (!value_->is_boolean()) refuse("give true or false");
    return value_->get<bool>();
}

double JsonField::number() const {
    // The limit is that of a float, so that the cast in `real` cannot overflow: 1e39 is refused
    // here although a double holds it.
    if (!value_->is_number() || std::abs(value_->get<double>()) > std::numeric_limits<float>::max()) {
        refuse("give a finite number");
    }
    return value_->get<double>();
}

std::int64_t JsonField::integer(std::int64_t min, std::int64_t max) const {
    // Anything but a number becomes 0.5, which is never whole and so meets the same refusal. 3.0
    // passes as 3.
    const double value = value_->is_number() ? value_->get<double>() : 0.5;
    if (value != std::floor(value) || value < double(min) || value > double(max)) {
        refuse("give a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    }
    return static_cast<std::int64_t>(value);
}

int JsonField::integer() const {
    return static_cast<int>(integer(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string JsonField::text() const {
    if (!value_->is_string()) refuse("give a text in double quotes");
    return value_->get<std::string>();
}

std::string JsonField::textOrJson() const {
    return value_->is_string() ? text() : value_->dump();
}

std::vector<double> JsonField::numbers() const {
    std::vector<double> list;
    for (const JsonField& item : items()) list.push_back(item.number());
    return list;
}

Datum JsonField::datum() const {
    if (value_->is_number()) return number();
    if (value_->is_boolean()) return flag();
    // An empty list counts as numbers, since the test holds for no items. A list with anything
    // else in it goes on as JSON text.
    if (value_->is_array() && std::ranges::all_of(*value_, &nlohmann::json::is_number)) return numbers();
    return textOrJson();
}

std::vector<JsonField> JsonField::items() const {
    if (!value_->is_array()) refuse("give a list");
    std::vector<JsonField> list;
    // The list's size before the insertion is the item's index, so the third item's place ends in
    // "[2]".
    for (const nlohmann::json& item : *value_)
        list.emplace_back(item, place_ + "[" + std::to_string(list.size()) + "]");
    return list;
}

std::vector<JsonField> JsonField::items(std::size_t count, std::string_view shape) const {
    if (!value_->is_array() || value_->size() != count) refuse("give " + std::string(shape));
    return items();
}

std::vector<std::pair<std::string, JsonField>> JsonField::members() const {
    if (!value_->is_object()) refuse("give an object in braces");
    std::vector<std::pair<std::string, JsonField>> list;
    for (const auto& member : value_->items()) list.emplace_back(member.key(), require(member.key()));
    return list;
}

std::optional<JsonField> JsonField::find(const std::string& key) const {
    if (!value_->is_object()) refuse("give an object in braces");
    const auto member = value_->find(key);
    if (member == value_->end()) return std::nullopt;
    // Keys are joined by commas: "seed" inside "host" has the place "host", "seed", each in its
    // quotes.
    return JsonField(*member, (place_.empty() ? "\"" : place_ + ", \"") + key + '"');
}

JsonField JsonField::require(const std::string& key) const {
    const auto member = find(key);
    if (!member) refuse("add the missing \"" + key + '"');
    return *member;
}

void JsonField::allowOnly(const std::vector<std::string>& keys) const {
    for (const auto& [key, member] : members()) {
        if (std::ranges::find(keys, key) == keys.end()) {
            refuse("unknown key \"" + key + "\": did you mean \"" + nearestName(key, keys) + "\"?");
        }
    }
}

}  // namespace zelvo::cli
