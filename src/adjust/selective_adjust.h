#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/analysis/structure_statistics.h"
#include "core/scene/script.h"

namespace zelvo::localadjust {

inline constexpr int slotCount = 8;
using Slots = std::array<double, slotCount>;

/// Everything that one selective-adjustment description says, by slot. What it does not say is 0.
struct Description {
    enum List {
        PtX,
        PtY,
        Select,
        Scale,
        BlurSize,
        LocalMaskIntensity,
        Structure,
        Brightness,
        Contrast,
        Saturation,
        Shine,
        Temp,
        Tone,
        Exposure,
        Highlight,
        Shadow,
        Vibrance,
        Sharpness,
        Grain,
        ListCount
    };

    std::array<Slots, ListCount> lists{};
    /// Whether a "localMask" item named the slot. Without one its adjustments show in full.
    Slots localMaskGiven{};
    /// Whether the slot has an adjustment that is not neutral. Only those need a mask.
    Slots adjusted{};
    /// The user texture that a mask selection names, by slot; the last item for a slot wins.
    std::array<std::optional<std::string>, slotCount> maskKeys;
    /// What was left out: how much, and why the first part was. A hostile text may hold millions of such parts.
    struct Skipped {
        std::size_t count = 0;
        std::string first;

        void add(std::string reason) {
            if (count++ == 0) first = std::move(reason);
        }
    } skipped;

    /// A text that is not a JSON object says nothing. Items that lack a field that they need, or hold a value of the
    /// wrong type, are skipped; so are items for a slot outside 0 to 7.
    static Description read(std::string_view text);
};

/// Keeps the eight slots of the selective adjustment, sends them to the passes in every frame, and gives the structure
/// pass the statistics once.
class SeekModeScript final : public ScriptComponent {
public:
    static constexpr std::string_view descriptionKey = "selective_adjust_json";
    static constexpr std::string_view announcement = "selective_adjust";

    void onStart() override;
    void onUpdate(double seconds) override;
    void onEvent(const Event& event) override;

private:
    void readDescription();
    void bindMask(int slot, const std::string& key);

    Description description_;
    /// By list, the materials that it goes to.
    std::array<std::vector<MaterialPtr>, Description::ListCount> receivers_;
    std::vector<MaterialPtr> givenReceivers_;
    std::vector<MaterialPtr> activeReceivers_;
    std::vector<MaterialPtr> softenedReceivers_;
    /// The mask passes of slots 0 to 3 and of 4 to 7.
    std::array<std::vector<MaterialPtr>, 2> maskPasses_;
    MaterialPtr structurePass_;
    StructureStatistics statistics_;
};

}  // namespace zelvo::localadjust
