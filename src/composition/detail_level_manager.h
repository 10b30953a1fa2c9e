/*
 * Names the event and the entities through which one level drives three effects; the names must
 * match the scene's exactly, since setting an attribute on an unknown name does nothing.
 */
#pragma once

#include "composition/manager.h"

namespace zelvo::detailing {

inline constexpr std::string_view levelTag = "detail_level";

// The entities of the effects that the level drives.
inline constexpr std::string_view surfaceBlur = "TessoSurfaceBlur_101-effect0";
inline constexpr std::string_view unsharpMask = "UsmSharpen_101-effect1";
inline constexpr std::string_view strongSharpen = "VekStrongSharpen_101-effect2";

class LevelManager final : public TessoManager {
public:
    explicit LevelManager(TessoExportData record) : TessoManager(std::move(record), RuntimeForm::Newer) {}

private:
    void onPackageEvent(EffectTree& tree, const Event& event) override;
};

}  // namespace zelvo::detailing
