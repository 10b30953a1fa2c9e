#pragma once

#include "core/value.h"

namespace zelvo {

/// The one store that all packages of a player share. A value stays until it is overwritten or erased.
class FrameBundle {
public:
    /// Null if there is none. Valid until the key is written again.
    [[nodiscard]] const std::vector<float>* readFloats(std::string_view key) const {
        return values_.get(key).as<std::vector<float>>();
    }
    [[nodiscard]] bool readFlag(std::string_view key) const { return values_.get(key).valueOr(false); }
    [[nodiscard]] int readInteger(std::string_view key) const { return values_.get(key).valueOr(0); }

    void writeFloats(std::string_view key, std::vector<float> floats) { write(key, std::move(floats)); }
    void writeFlag(std::string_view key, bool flag) { write(key, flag); }
    void writeInteger(std::string_view key, int integer) { write(key, integer); }
    void erase(std::string_view key) { write(key, {}); }

    [[nodiscard]] const ValueMap& values() const { return values_; }
    /// Grows whenever a value changes.
    [[nodiscard]] std::uint64_t revision() const { return revision_; }

private:
    void write(std::string_view key, Value value) {
        if (values_.set(key, std::move(value))) ++revision_;
    }

    ValueMap values_;
    std::uint64_t revision_ = 0;
};

}  // namespace zelvo
