#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/gl/object.h"
#include "engine/shader_text.h"

namespace zelvo::gl {

struct Uniform {
    std::string name;
    GLint location;
    GLenum type;
    GLsizei arrayLength;
    std::size_t floatCount;
};

/// One compiled variant of a shader. It lists only the uniforms and samplers that the variant really reads.
class Program {
public:
    /// Throws Error with the compiler's words. The text must outlive the program.
    Program(std::string_view name, const ShaderText& text, std::vector<int> settings, bool drawingOverMain = false);

    [[nodiscard]] const std::vector<Uniform>& uniforms() const { return uniforms_; }
    /// By texture unit.
    [[nodiscard]] const std::vector<std::string>& samplers() const { return samplers_; }

    /// `values` holds the floats of all uniforms, in their order.
    void use(std::span<const float> values) const;

    /// The same variant of a shader that reads its own pixel, drawing over `_MainTex` and reading that texture's
    /// pixel from its target, with the same uniforms and the same samplers less that one. Made when first asked for,
    /// and needs framebuffer fetch. Absent where the shader reads `_MainTex` in another way too.
    [[nodiscard]] const Program* drawingOverMain() const;

private:
    void listUniforms(std::string_view name);
    [[nodiscard]] std::unique_ptr<Program> makeDrawingOverMain() const;

    std::string_view name_;
    const ShaderText& text_;
    std::vector<int> settings_;
    mutable std::optional<std::unique_ptr<Program>> drawingOverMain_;
    ProgramObject program_;
    std::vector<Uniform> uniforms_;
    std::vector<std::string> samplers_;
};

/// A shader and the variants of it that have been needed so far.
class ShaderVariants {
public:
    explicit ShaderVariants(const Shader& shader) : name_(shader.name), text_(shader) {}

    [[nodiscard]] const ShaderText& text() const { return text_; }
    [[nodiscard]] std::size_t count() const { return programs_.size(); }

    const Program& program(const std::vector<int>& settings) {
        return programs_.try_emplace(settings, name_, text_, settings).first->second;
    }

private:
    std::string_view name_;
    ShaderText text_;
    std::map<std::vector<int>, Program> programs_;
};

}  // namespace zelvo::gl
