#pragma once

#include <array>
#include <charconv>
#include <string>

#include <glm/glm.hpp>

namespace zelvo {

/// As "%.Nf" prints it, but whatever the process's locale. For up to 17 decimals.
inline std::string fixedText(double value, int decimals) {
    std::array<char, 330> text{};  // The largest double has 309 digits.
    return {text.data(),
            std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals).ptr};
}

/// Such as "(0.500000,0.250000,1.000000,0.000000)".
inline std::string listText(glm::vec4 reals) {
    return "(" + fixedText(reals.x, 6) + "," + fixedText(reals.y, 6) + "," + fixedText(reals.z, 6) + "," +
           fixedText(reals.w, 6) + ")";
}

/// By way of its shortest text, so that 0.3F becomes 0.3 and not 0.30000001192092896.
inline double widened(float value) {
    std::array<char, 32> text{};
    double wide = value;
    std::from_chars(text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr, wide);
    return wide;
}

}  // namespace zelvo
