/*
 * Scales seven attributes of three effects linearly with one level, whenever a control event bears
 * levelTag.
 */
#include "composition/detail_level_manager.h"

namespace zelvo::detailing {
namespace {

struct Target {
    std::string_view entity;
    std::string_view key;
    double atFullLevel;
};

// At level 0.5 the radius becomes 17.5, and level 0 writes 0 to all seven.
constexpr std::array<Target, 7> targets{{
    {surfaceBlur, "blurIntensity", 0.03},
    {unsharpMask, "radius", 35},
    {unsharpMask, "intensity", 0.4},
    {unsharpMask, "threshold", 0.1},
    {strongSharpen, "strength", 0.4},
    {strongSharpen, "range", 0.05},
    {strongSharpen, "quality", 0.2},
}};

}  // namespace

void LevelManager::onPackageEvent(EffectTree& tree, const Event& event) {
    const auto level = event.control();
    if (!level || level->tag != levelTag) return;
    for (const Target& target : targets) {
        tree.setSubEffectAttr(target.entity, target.key, level->value * target.atFullLevel);
    }
}

}  // namespace zelvo::detailing
