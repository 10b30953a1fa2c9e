#pragma once

#include "core/scene/script.h"
#include "skin/face_mesh_fitter.h"
#include "skin/pass_resources.h"

namespace zelvo {

/// Clarity for the whole picture and foundation for its skin. Both steady their masks with those of the frame before,
/// so there are two recordings, which take turns with two gradient images.
class ClarityAndFoundation final : public ScriptSystem {
public:
    static constexpr const char* tableEntity = "ClarityAndFoundation";

    void onStart() override;
    void onUpdate(double seconds) override;
    void onEvent(const Event& event) override;

private:
    /// For how many frames after a change of faces the old mask counts for little.
    static constexpr int blurframe = 60;

    struct Recording {
        std::string_view newGradients;
        std::string_view lastGradients;
        CommandBufferPtr commands = std::make_shared<CommandBuffer>();
    };

    void record(const Recording& recording);
    void bindGradients(const Recording& recording) const;
    void takeInputSize();
    /// Fits the mesh, and returns the weight of the last frame's mask.
    double followFaces();
    void draw();

    PassResources resources_;
    FaceMeshFitter fitter_;
    Recording odd_{"prefusion_rt", "lastprefusion_rt"};
    Recording even_{"lastprefusion_rt", "prefusion_rt"};
    PropertyBlockPtr facewarpMaterialBlock_ = makePropertyBlock();
    PropertyBlockPtr prefusionMaterialBlock_ = makePropertyBlock();
    PropertyBlockPtr maskrefineMaterialBlock_ = makePropertyBlock();
    PropertyBlockPtr fusionMaterialBlock_ = makePropertyBlock();
    Size size_;

    double clearIntensity_ = 0;
    double foundationIntensity_ = 0;
    bool exclusiveFlag_ = false;
    bool isFirstFrame_ = true;
    bool isOddFrame_ = true;
    int lastblurnum_ = blurframe;
    /// By detection index.
    std::vector<int> lastfaceid_;
    std::uint64_t drawnPicture_ = 0;
};

}  // namespace zelvo
