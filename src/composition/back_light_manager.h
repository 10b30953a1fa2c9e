#pragma once

#include "composition/manager.h"

namespace zelvo::backlight {

inline constexpr std::string_view strengthTag = "backlight_correct";
inline constexpr std::string_view strengthAlias = "effects_adjust_ct";
inline constexpr std::string_view estimateTag = "getSliderParam";
inline constexpr std::string_view estimateNode = "qv_script_0";

/// The entities of the four colour-adjust bundles, in the order of their chain.
inline constexpr std::array<std::string_view, 4> bundles{
    "TessoColorAdjustBundle_25-effect0", "TessoColorAdjustBundle_25-effect1", "TessoColorAdjustBundle_25-effect2",
    "TessoColorAdjustBundle_25-effect3"};

/// One slider scales the attributes of all four bundles.
class SliderManager final : public TessoManager {
public:
    explicit SliderManager(TessoExportData record) : TessoManager(std::move(record), RuntimeForm::Older) {}

private:
    void onPackageEvent(EffectTree& tree, const Event& event) override;
};

/// The same with gentler targets. Each move of the slider also has the picture analysed, and the strength that comes
/// back replaces the slider's.
class AutomaticManager final : public TessoManager {
public:
    explicit AutomaticManager(TessoExportData record) : TessoManager(std::move(record), RuntimeForm::Older) {}

    void onStart() override;
    void onUpdate(double seconds) override;

private:
    void onPackageEvent(EffectTree& tree, const Event& event) override;
    [[nodiscard]] std::optional<double> getSliderParam() const;
    void runEstimate(bool running);

    std::string graphName_;
};

}  // namespace zelvo::backlight
