/*
 * Turns JSON text into a tree of Json nodes and answers typed questions about it. The nlohmann
 * event parser reports each piece of the text to a JsonBuilder, which adds nodes to the innermost
 * open container; a callback that returns false ends the parse. A finished tree is moved out to
 * the caller, while a failed parse drops what was built. The getters check the node's type first
 * and give nothing on a mismatch.
 */
#include "core/json.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

namespace zelvo {

/// Builds the tree while the text is read, so that a hostile depth is refused before anything recurses into it.
class JsonBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json root;

    bool null() override { return add(Json::Type::Null) != nullptr; }
    bool boolean(bool flag) override { return addNumber(Json::Type::Flag, flag ? 1 : 0); }
    bool number_integer(number_integer_t number) override { return addNumber(Json::Type::Number, double(number)); }
    bool number_unsigned(number_unsigned_t number) override { return addNumber(Json::Type::Number, double(number)); }
    bool number_float(double number, const string_t& /*text*/) override {
        return addNumber(Json::Type::Number, number);
    }
    bool string(string_t& text) override {
        add(Json::Type::Text)->text_ = std::move(text);
        return true;
    }
    bool key(string_t& key) override {
        key_ = std::move(key);
        return true;
    }
    bool start_object(std::size_t /*size*/) override { return open(Json::Type::Object); }
    bool start_array(std::size_t /*size*/) override { return open(Json::Type::Array); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool binary(binary_t& /*bytes*/) override { return false; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

private:
    static constexpr std::size_t maxDepth = 64;

    // Becomes the root when no container is open. Taking the name leaves key_ empty, so the
    // elements of an array get no name.
    Json* add(Json::Type type) {
        Json& item = open_.empty() ? root : open_.back()->items_.emplace_back();
        item.type_ = type;
        item.key_ = std::exchange(key_, {});
        return &item;
    }

    // The clamp lets reals() narrow a number without overflow: 1e300 is stored as about 3.4e38.
    bool addNumber(Json::Type type, double number) {
        constexpr double highest = std::numeric_limits<float>::max();
        add(type)->number_ = std::clamp(number, -highest, highest);
        return true;
    }

    // The new container counts too, so 64 nested arrays pass and the 65th ends the parse.
    bool open(Json::Type type) {
        open_.push_back(add(type));
        return open_.size() <= maxDepth;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    // The path from the root to the innermost open container. Only that last one gains items, so a
    // vector that reallocates never moves a node on this path.
    std::vector<Json*> open_;
    std::string key_;
};

std::optional<Json> Json::parse(std::string_view text) {
    JsonBuilder builder;
    if (!nlohmann::json::sax_parse(text, &builder)) return std::nullopt;
    return std::move(builder.root);
}

std::optional<bool> Json::flag() const {
    return type_ == Type::Flag ? std::optional(number_ != 0) : std::nullopt;
}

std::optional<double> Json::number() const {
    return type_ == Type::Number ? std::optional(number_) : std::nullopt;
}

std::optional<std::string_view> Json::text() const {
    return type_ == Type::Text ? std::optional<std::string_view>(text_) : std::nullopt;
}

// One element of another type refuses the whole array; an empty array gives an empty vector.
std::optional<std::vector<float>> Json::reals() const {
    if (!isArray()) return std::nullopt;
    std::vector<float> reals;
    for (const Json& item : items_) {
        if (item.type_ != Type::Number) return std::nullopt;
        reals.push_back(static_cast<float>(item.number_));
    }
    return reals;
}

// A miss gives a shared null node, so lookups can be chained through absent members.
const Json& Json::operator[](std::string_view key) const {
    static const Json null;
    if (!isObject()) return null;
    // Of two members with one name, the later counts.
    const auto member =
        std::find_if(items_.rbegin(), items_.rend(), [&](const Json& item) { return item.key_ == key; });
    return member != items_.rend() ? *member : null;
}

}  // namespace zelvo
