#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/scene/shader.h"

namespace zelvo {

/// A value that is compiled into a shader, so that the work it switches off is not there at all. Software GL runs
/// both sides of every branch, so nothing less than that makes a neutral control free.
struct ShaderSwitch {
    enum class Kind {
        Strength,  ///< 1 unless the value is all zero, or the texture blank.
        Constant,  ///< The whole number itself, from min to max.
    };

    Kind kind;
    std::string type;
    std::string name;
    /// Such as "[8]"; empty for a single value.
    std::string extent;
    int min = 0;
    int max = 1;
};

/// A shader's source with the directives of docs/shaders.md read, from which the GLSL of each variant is made.
class ShaderText {
public:
    enum class Stage { Vertex, Fragment };

    /// Throws Error for a directive that it cannot read.
    explicit ShaderText(const Shader& shader);

    [[nodiscard]] const std::vector<ShaderSwitch>& switches() const { return switches_; }
    /// Whether the shader says what it does with all strengths off: nothing, or a copy of neutralTexture().
    [[nodiscard]] bool hasNeutral() const { return hasNeutral_; }
    [[nodiscard]] const std::string& neutralTexture() const { return neutralTexture_; }
    /// Groups of uniforms that everything the shader does is in proportion to: while all of one group are zero, it is
    /// at neutral whatever its strengths say.
    [[nodiscard]] const std::vector<std::vector<std::string>>& factors() const { return factors_; }
    /// Whether, with these settings of the switches, the full-screen quad is said to read `_MainTex` only with
    /// `pixelOf`.
    [[nodiscard]] bool readsOwnPixel(std::span<const int> settings) const;
    /// Whether drawing the full-screen quad is sure to write every pixel.
    [[nodiscard]] bool fillsItsMesh() const { return vertex_.empty() && !discards_; }

    /// `settings` holds one number for each switch. `drawingOverMain`, for a shader that reads its own pixel, makes
    /// the variant that draws over `_MainTex` and reads that texture's pixel from the target instead.
    [[nodiscard]] std::string glsl(Stage stage, std::span<const int> settings, bool drawingOverMain = false) const;

private:
    bool readSwitch(const std::string& line);

    std::vector<ShaderSwitch> switches_;
    std::string common_;
    std::string vertex_;
    std::string fragment_;
    std::string neutralTexture_;
    std::vector<std::vector<std::string>> factors_;
    /// The strengths that, when on, make the shader read `_MainTex` around the pixel.
    std::vector<std::string> ownPixelUnless_;
    bool ownPixel_ = false;
    bool hasNeutral_ = false;
    bool discards_ = false;
};

}  // namespace zelvo
