#pragma once

#include "core/face/face_values.h"
#include "core/scene/scene_builder.h"
#include "makeup/looks.h"

namespace zelvo::makeup {

/// Draws one look on every face, as strongly as that face's uniforms "intensity" and "opacity" say together.
class FaceMakeupLayer final : public Renderer {
public:
    enum class Type { Plain, Pupil };

    explicit FaceMakeupLayer(Look look);

    Type type = Type::Plain;
    double femaleOpacity = 1;
    double maleOpacity = 1;
    /// For the faces that have no "intensity" of their own. It starts at the look's neutral.
    double intensity;

    /// Faces from the eleventh on have no uniforms, and lose the layer once the others have opacities.
    void setUniformForFace(std::string_view uniform, int face, double value);
    /// Lets the app replace the look's colour through the material's uniforms.
    void offerColour();

    void record(CommandBuffer& commands, const Camera& camera) override;
    void describe(ValueMap& state) const override;

private:
    using PerFace = std::array<std::optional<double>, maxFaceNum>;

    [[nodiscard]] double uniformOf(std::string_view uniform, int face, double unset) const;
    /// From 0, or -1 for a look that works both ways, to 1.
    [[nodiscard]] double amountOn(int face) const;
    [[nodiscard]] glm::vec3 tint() const;
    void fitTo(const FaceListPtr& faces);

    Look look_;
    std::map<std::string, PerFace, std::less<>> uniforms_;
    FaceListPtr fitted_;
    /// One sub-mesh and one block for each of the fitted faces.
    MeshPtr mesh_;
    std::vector<PropertyBlockPtr> blocks_;
};

/// An entity of that name below the camera's, with a layer.
FaceMakeupLayer& addLayer(SceneBuilder& scene, const Camera& camera, std::string name, Look look);

}  // namespace zelvo::makeup
