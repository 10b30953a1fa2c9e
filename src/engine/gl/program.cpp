/*
 * Compiles and links one variant of a shader, asks the driver which uniforms and samplers are
 * active in it, and later sends a flat list of floats to them. The order in which listUniforms
 * finds them fixes both the layout of the floats that use takes and the texture unit of each
 * sampler. A second program that draws over the main texture is built on demand, and kept only if
 * it agrees with that order.
 */
#include "engine/gl/program.h"

#include <algorithm>
#include <array>

#include "core/numbers.h"
#include "zelvo/error.h"

namespace zelvo::gl {
namespace {

[[noreturn]] void fail(std::string_view shader, std::string reason) {
    std::ranges::replace(reason, '\n', ' ');
    throw Error("shader " + std::string(shader) + ": " + reason);
}

// getText receives the room, a place for the length and the buffer, as OpenGL's text queries
// expect. Text beyond 2047 characters is cut off. The length leaves out the closing zero, so
// resize leaves just the text.
template <class GetText>
std::string textFrom(GetText getText) {
    std::string text(2048, '\0');
    GLsizei length = 0;
    getText(static_cast<GLsizei>(text.size()), &length, text.data());
    text.resize(static_cast<std::size_t>(length));
    return text;
}

void attachStage(GLuint program, GLenum stage, const std::string& source, std::string_view name) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // The program keeps it alive.
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // If this throws, program_ has already been made, so its destructor still deletes the program
    // and with it the shader.
    if (compiled == 0) fail(name, textFrom([&](auto... out) { glGetShaderInfoLog(shader, out...); }));
}

/// 0 for a type that materials cannot fill.
std::size_t floatsPerElement(GLenum type) {
    switch (type) {
        case GL_FLOAT:
        case GL_INT:
        case GL_BOOL: return 1;
        case GL_FLOAT_VEC2: return 2;
        case GL_FLOAT_VEC3: return 3;
        case GL_FLOAT_VEC4: return 4;
        case GL_FLOAT_MAT3: return 9;
        case GL_FLOAT_MAT4: return 16;
        default: return 0;
    }
}

void send(const Uniform& uniform, const float* values) {
    const GLint at = uniform.location;
    const GLsizei length = uniform.arrayLength;
    switch (uniform.type) {
        // One value is enough, since listUniforms refuses integer arrays. Booleans take the
        // default branch: OpenGL turns 0 into false and other floats into true.
        case GL_INT: return glUniform1i(at, floorToInt(*values));
        case GL_FLOAT_VEC2: return glUniform2fv(at, length, values);
        case GL_FLOAT_VEC3: return glUniform3fv(at, length, values);
        case GL_FLOAT_VEC4: return glUniform4fv(at, length, values);
        case GL_FLOAT_MAT3: return glUniformMatrix3fv(at, length, GL_FALSE, values);
        case GL_FLOAT_MAT4: return glUniformMatrix4fv(at, length, GL_FALSE, values);
        default: return glUniform1fv(at, length, values);
    }
}

}  // namespace

Program::Program(std::string_view name, const ShaderText& text, std::vector<int> settings, bool drawingOverMain)
    : name_(name), text_(text), settings_(std::move(settings)) {
    const GLuint program = program_.name();
    attachStage(program, GL_VERTEX_SHADER, text.glsl(ShaderText::Stage::Vertex, settings_), name);
    attachStage(program, GL_FRAGMENT_SHADER, text.glsl(ShaderText::Stage::Fragment, settings_, drawingOverMain), name);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == 0) fail(name, textFrom([&](auto... out) { glGetProgramInfoLog(program, out...); }));
    listUniforms(name);
}

void Program::listUniforms(std::string_view name) {
    const GLuint program = program_.name();
    // glUniform1i below writes to the program in use. Sampler units are set here once, and use
    // does not touch them.
    glUseProgram(program);
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLuint index = 0; index < static_cast<GLuint>(count); ++index) {
        Uniform uniform{};
        const std::string fullName = textFrom([&](GLsizei room, GLsizei* length, char* text) {
            glGetActiveUniform(program, index, room, length, &uniform.arrayLength, &uniform.type, text);
        });
        // OpenGL lists an array once, as `name[0]`, and it is stored as `name`. Three elements of
        // GL_FLOAT_VEC4 make 4 * 3 = 12 floats.
        uniform.name = fullName.substr(0, fullName.find('['));
        uniform.location = glGetUniformLocation(program, fullName.c_str());
        uniform.floatCount = floatsPerElement(uniform.type) * static_cast<std::size_t>(uniform.arrayLength);

        if (uniform.type == GL_SAMPLER_2D && uniform.arrayLength == 1) {
            glUniform1i(uniform.location, static_cast<GLint>(samplers_.size()));
            samplers_.push_back(uniform.name);
        } else if (uniform.floatCount == 0 || (uniform.type == GL_INT && uniform.arrayLength > 1)) {
            fail(name, "materials cannot fill the type of " + uniform.name);
        } else {
            uniforms_.push_back(std::move(uniform));
        }
    }
}

const Program* Program::drawingOverMain() const {
    // An empty optional means not tried yet, and a null pointer inside it means tried in vain, so
    // a failed compile is not repeated.
    if (!drawingOverMain_) drawingOverMain_ = makeDrawingOverMain();
    return drawingOverMain_->get();
}

std::unique_ptr<Program> Program::makeDrawingOverMain() const {
    std::unique_ptr<Program> over;
    try {
        over = std::make_unique<Program>(name_, text_, settings_, true);
    } catch (const Error&) {
        return nullptr;  // A driver that offers framebuffer fetch but cannot compile it still draws beside.
    }
    std::vector<std::string> samplers = samplers_;
    std::erase(samplers, std::string(mainTexture));
    const auto sameUniform = [](const Uniform& a, const Uniform& b) {
        return a.name == b.name && a.floatCount == b.floatCount;
    };
    // Order counts as well as names, since the same floats and the same list of sampled surfaces
    // serve either program.
    const bool alike = over->samplers_ == samplers && std::ranges::equal(over->uniforms_, uniforms_, sameUniform);
    return alike ? std::move(over) : nullptr;
}

void Program::use(std::span<const float> values) const {
    glUseProgram(program_.name());
    // The span must hold at least the sum of the float counts, since subspan does not check. With
    // a float followed by a GL_FLOAT_VEC3, the first gets values[0] and the second values[1] to
    // values[3].
    for (const Uniform& uniform : uniforms_) {
        send(uniform, values.data());
        values = values.subspan(uniform.floatCount);
    }
}

}  // namespace zelvo::gl
