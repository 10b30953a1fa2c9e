/*
 * Splits a shader's source into common, vertex and fragment text while taking out its directives,
 * then assembles the GLSL of a variant from a prelude, the declarations of its switches and those
 * sections. The constructor reads and checks everything once, so the later calls can rely on it.
 * Settings are matched to switches by position, so callers must keep the order of switches(). A
 * shader that reads just its own pixel can also be rewritten to take that pixel from the target.
 */
#include "engine/shader_text.h"

#include <algorithm>
#include <sstream>

#include "zelvo/error.h"

namespace zelvo {
namespace {

// The text must begin with the version line, which GLSL wants first. glsl() relies on that line's
// end as the place for an extension.
constexpr std::string_view commonPrelude = R"(#version 300 es
precision highp float;
precision highp int;
precision highp sampler2D;
uniform vec2 targetSize;
uniform sampler2D _MainTex;
)";

// Textures hold their top row first, so device space is turned over on its way to the rasteriser.
constexpr std::string_view vertexPrelude = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 texCoord;
layout(location = 2) in vec3 normal;
uniform mat4 transform;
out vec2 uv;
void place(vec4 device) { gl_Position = vec4(device.x, -device.y, device.zw); }
)";

// Turns v over to match the rows of a texture: texCoord.y 1, the top, becomes uv.y 0, the first
// row.
constexpr std::string_view defaultVertex = R"(
void main() {
    uv = vec2(texCoord.x, 1.0 - texCoord.y);
    place(transform * vec4(position, 1.0));
}
)";

constexpr std::string_view fragmentPrelude = R"(
in vec2 uv;
out vec4 fragColor;
vec2 pictureUv() { return gl_FragCoord.xy / targetSize; }
vec4 pixelOf(sampler2D sameSize) { return texelFetch(sameSize, ivec2(gl_FragCoord.xy), 0); }
)";

// Matched letter by letter, so a main written with other spacing is not found.
constexpr std::string_view mainFunction = "void main()";

void replaceAll(std::string& text, std::string_view what, std::string_view with) {
    // The search goes on behind the inserted text. This matters where the replacement contains the
    // pattern, as "inout vec4 fragColor;" contains "out vec4 fragColor;": looking there again
    // would never end.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

std::size_t countOf(const std::string& text, std::string_view what) {
    std::size_t count = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
    return count;
}

/// The line up to its semicolon, with the punctuation of a directive turned into spaces.
std::istringstream wordsOf(std::string line) {
    // "constant(0, 3) int mode;" yields the words constant, 0, 3, int and mode.
    line = line.substr(0, line.find(';'));
    std::ranges::replace_if(
        line, [](char c) { return c == '(' || c == ',' || c == ')'; }, ' ');
    return std::istringstream(line);
}

std::string declarationOf(const ShaderSwitch& entry, int setting) {
    if (entry.kind == ShaderSwitch::Kind::Constant) {
        return "const int " + entry.name + " = " + std::to_string(setting) + ";\n";
    }
    const std::string flag = "const bool " + entry.name + "On = " + (setting != 0 ? "true;\n" : "false;\n");
    // A strength that is off becomes a constant zero, which lets the compiler drop the work that
    // depends on it: float glow gives "const float glow = float(0);". Arrays and samplers cannot
    // be made from such a zero, so they remain uniforms and the shader has to test the On flag.
    const bool foldable = setting == 0 && entry.extent.empty() && entry.type != "sampler2D";
    if (foldable) return flag + "const " + entry.type + " " + entry.name + " = " + entry.type + "(0);\n";
    return flag + "uniform " + entry.type + " " + entry.name + entry.extent + ";\n";
}

}  // namespace

ShaderText::ShaderText(const Shader& shader) {
    std::string* section = &common_;
    std::istringstream lines{std::string(shader.source)};
    for (std::string line; std::getline(lines, line);) {
        if (line == "#pragma vertex") {
            section = &vertex_;
        } else if (line == "#pragma fragment") {
            section = &fragment_;
        } else if (line.starts_with("#pragma neutral without(")) {
            auto words = wordsOf(line);
            std::string keyword;
            words >> keyword >> keyword >> keyword;
            std::vector<std::string>& group = factors_.emplace_back();
            for (std::string name; words >> name;) group.push_back(std::move(name));
            if (group.empty()) throw Error("shader " + std::string(shader.name) + ": cannot read \"" + line + '"');
        } else if (line.starts_with("#pragma own_pixel")) {
            ownPixel_ = true;
            auto words = wordsOf(line);
            std::string keyword;
            words >> keyword >> keyword;
            if (words >> keyword && keyword != "unless") {
                throw Error("shader " + std::string(shader.name) + ": cannot read \"" + line + '"');
            }
            for (std::string name; words >> name;) ownPixelUnless_.push_back(std::move(name));
        } else if (line.starts_with("#pragma neutral")) {
            hasNeutral_ = true;
            std::string keyword;
            // With no third word, the texture's name stays empty.
            wordsOf(line) >> keyword >> keyword >> neutralTexture_;
        } else if (line.starts_with("strength ") || line.starts_with("constant(")) {
            if (!readSwitch(line)) throw Error("shader " + std::string(shader.name) + ": cannot read \"" + line + '"');
        } else {
            // A plain text search, so the word in a comment counts as well. That errs towards
            // saying that pixels may be left unwritten.
            discards_ |= line.find("discard;") != std::string::npos;
            section->append(line).push_back('\n');
        }
    }
    // glsl() renames main() and wraps it, which works only if there is exactly one.
    if (ownPixel_ && (!vertex_.empty() || countOf(common_ + fragment_, mainFunction) != 1)) {
        throw Error("shader " + std::string(shader.name) + ": own_pixel needs the full-screen quad and one main()");
    }
    // Checked after the last line, so a strength may be declared below the directive that names
    // it. readsOwnPixel() depends on every name being found.
    for (const std::string& name : ownPixelUnless_) {
        if (std::ranges::find(switches_, name, &ShaderSwitch::name) == switches_.end()) {
            throw Error("shader " + std::string(shader.name) + ": own_pixel names " + name + ", which is no strength");
        }
    }
    if (!factors_.empty() && !hasNeutral_) {
        throw Error("shader " + std::string(shader.name) + ": a factor needs a neutral to fall back to");
    }
}

bool ShaderText::readSwitch(const std::string& line) {
    auto words = wordsOf(line);
    std::string keyword;
    words >> keyword;
    ShaderSwitch entry{keyword == "constant" ? ShaderSwitch::Kind::Constant : ShaderSwitch::Kind::Strength};
    if (entry.kind == ShaderSwitch::Kind::Constant) words >> entry.min >> entry.max;
    // Fails if the type or name is missing, or if the range is empty, as in constant(3, 1).
    if (!(words >> entry.type >> entry.name) || entry.min > entry.max) return false;
    if (const auto bracket = entry.name.find('['); bracket != std::string::npos) {
        // "tint[8]" is split into the name tint and the extent [8], because the On flag and the
        // lookups need the bare name.
        entry.extent = entry.name.substr(bracket);
        entry.name.resize(bracket);
    }
    switches_.push_back(std::move(entry));
    return true;
}

bool ShaderText::readsOwnPixel(std::span<const int> settings) const {
    if (!ownPixel_) return false;
    return std::ranges::none_of(ownPixelUnless_, [&](const std::string& name) {
        const auto entry = std::ranges::find(switches_, name, &ShaderSwitch::name);
        // With switches glow and blur and "unless(blur)", settings 1, 0 give true and 1, 1 give
        // false.
        return settings[std::size_t(entry - switches_.begin())] != 0;
    });
}

std::string ShaderText::glsl(Stage stage, std::span<const int> settings, bool drawingOverMain) const {
    std::string text(commonPrelude);
    text += stage == Stage::Vertex ? vertexPrelude : fragmentPrelude;
    // The default vertex stage uses no switches and no common text, so it is the same for all
    // settings.
    if (stage == Stage::Vertex && vertex_.empty()) return text.append(defaultVertex);
    // Declarations go ahead of the common section, whose functions may use them.
    for (std::size_t i = 0; i < switches_.size(); ++i) text += declarationOf(switches_[i], settings[i]);
    std::string body = common_ + (stage == Stage::Vertex ? vertex_ : fragment_);
    if (stage == Stage::Vertex || !drawingOverMain) return text + body;

    // The target holds the main texture's pixels, which each fragment reads before it writes its own.
    text.insert(commonPrelude.find('\n') + 1, "#extension GL_EXT_shader_framebuffer_fetch : require\n");
    // As inout, fragColor holds the target's pixel when the shader starts.
    replaceAll(text, "out vec4 fragColor;", "inout vec4 fragColor;\nvec4 drawnOverPixel;");
    replaceAll(body, "pixelOf(_MainTex)", "drawnOverPixel");
    // The shader's own main becomes a function, called by a new main that first saves fragColor.
    // Without that copy, a pixelOf(_MainTex) after the shader's first write would see the new
    // colour instead of the old one.
    replaceAll(body, mainFunction, "void drawnOverMain()");
    return text + body + "void main() {\n    drawnOverPixel = fragColor;\n    drawnOverMain();\n}\n";
}

}  // namespace zelvo
