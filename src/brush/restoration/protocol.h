#pragma once

#include "brush/pen.h"

// The names that the scripts of the restoration brush share with each other, the app and the node.
namespace zelvo::restoration {

inline constexpr std::string_view protocolPrefix = "ZVManualSkinRestorationPen";
inline constexpr std::string_view graphName = "6b1d0c84e27f4a39b5c8d3f09a7e5214";
inline constexpr std::string_view nodeName = "qv_script_0";
inline constexpr GraphNodeRef node{graphName, nodeName};
inline constexpr std::string_view resultRevisionKey = "corvin_result_revision";

/// The key of a parameter's tag; empty for any other tag. Some apps send the prefix twice.
inline std::string_view keyOf(std::string_view tag) {
    const std::string_view key = penKeyOf(tag, protocolPrefix);
    const std::string_view inner = penKeyOf(key, protocolPrefix);
    return inner.empty() ? key : inner;
}

}  // namespace zelvo::restoration
