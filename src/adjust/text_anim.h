#pragma once

#include <optional>
#include <string>
#include <vector>

#include "adjust/distance_field_text.h"
#include "core/scene/script.h"

namespace zelvo {

/// The property "anim_params", as docs/descriptions.md gives it.
struct TextAnimParams {
    struct Entry {
        glm::vec2 translate{0};
        float rotation = 0;
        glm::vec2 scale{1};
        /// Absent in an empty entry, which only takes its character's turn.
        std::optional<glm::vec4> color;
    };

    double intensity = 0;
    double offset = 0;
    std::vector<Entry> desc_begin;
    std::vector<Entry> desc_end;
    std::vector<Entry> desc_loop;

    /// Whatever is missing, incomplete or malformed counts as empty.
    static TextAnimParams parse(std::string_view json);
};

/// Bends the text of its entity onto an arc, then moves, turns, scales and colours single characters.
class TextAnim final : public ScriptComponent {
public:
    void onStart() override;
    void onSetProperty(std::string_view key, const Value& value) override;

    /// Lays the text out from the parameters as they are now. It looks the same at every time.
    void seek(double time);
    /// Draws nothing until the next seek.
    void clear();

private:
    void curve();
    void trsc();

    DistanceFieldText* text_ = nullptr;
    MaterialPtr materials_;
    std::vector<DistanceFieldText::Character> cached_chars;
    TextAnimParams params_;
    std::optional<double> curveAngle;
    std::optional<double> offsetOnCurve;
};

/// The app's side of a text animation: hands it the user's text and the overrides, and seeks in every frame.
class TextAnimDriver final : public ScriptComponent {
public:
    void onStart() override;
    void onUpdate(double seconds) override;
    void onEvent(const Event& event) override;

private:
    PlainText* plain_ = nullptr;
    DistanceFieldText* text_ = nullptr;
    TextAnim* animation_ = nullptr;
    std::string givenParams_;
};

}  // namespace zelvo
