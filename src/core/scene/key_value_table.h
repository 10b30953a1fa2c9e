#pragma once

#include "core/scene/component.h"

namespace zelvo {

/// Named values on an entity, through which a scene hands its scripts their resources and scripts share state.
class KeyValueTable final : public Component, public ValueMap {
public:
    explicit KeyValueTable(ValueMap entries = {}) : ValueMap(std::move(entries)) {}

    void describe(ValueMap& state) const override { state.setAll(*this); }
};

}  // namespace zelvo
