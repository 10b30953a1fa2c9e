#pragma once

#include <string_view>

namespace zelvo {

/// An embedded .glsl file. docs/shaders.md describes the few things that it may say beyond GLSL ES 3.00.
struct Shader {
    std::string_view name;
    std::string_view source;
};

/// The sampler under which a shader finds the picture that its pass works on.
inline constexpr std::string_view mainTexture = "_MainTex";

}  // namespace zelvo
