#pragma once

#include <optional>

#include "adjust/pet_meshes.h"
#include "core/scene/script.h"

namespace zelvo {

/// Sizes the blur of the skin map to the output, maps the "unsharpen" slider onto the filter and the dehaze, and
/// lays a mesh over the face of the first pet, so that fur is not spared as skin would be.
class TempScriptVek final : public ScriptComponent {
public:
    static constexpr double MaxGaussianBlurSample = 30;
    static constexpr double GaussianBlurScale = 2;
    static constexpr double skinMapBlurIntensity = 0.1;

    void onStart() override;
    void onUpdate(double seconds) override;
    void onEvent(const Event& event) override;

    /// Parses a built-in mesh and keeps it.
    void parseMesh(std::string_view data);
    [[nodiscard]] const PetMesh& parsed() const { return parsed_; }

private:
    void updateBlur();
    void updatePet();

    MaterialPtr blurX_;
    MaterialPtr blurY_;
    MaterialPtr filter_;
    MaterialPtr dehaze_;
    MeshRenderer* pet_ = nullptr;
    PetMesh parsed_;
    std::string_view parsedText_;
    /// The pet last found too short of landmarks, so that it is reported once.
    std::optional<std::size_t> shortPet_;
};

}  // namespace zelvo
