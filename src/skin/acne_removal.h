#pragma once

#include "core/face/face_values.h"
#include "core/scene/script.h"
#include "skin/face_renderers.h"

namespace zelvo {

/// Lays each face's patch without blemishes over a still picture, at that face's own strength. The graph runs until it
/// has delivered once; from then on the script draws what it kept.
class AcneRemoval final : public ScriptSystem {
public:
    static constexpr const char* intensityKey = "acne_removal_intensity";
    static constexpr const char* graphName = "acne_removal_graph";
    static constexpr const char* patchNode = "script_10";
    static constexpr const char* alignmentNode = "FaceAlign";

    void onStart() override;
    void onUpdate(double seconds) override;
    void onEvent(const Event& event) override;

private:
    struct Patch {
        TexturePtr texture;
        std::optional<glm::mat4> matrix;
    };

    void parseGANInfo(const NodeInfoMap& info);
    void keepPatch(const AlgorithmFrameResult& result, int face);
    [[nodiscard]] TexturePtr getGanTexture(const AlgorithmFrameResult& result, int output) const;
    [[nodiscard]] double strengthOf(const AlgorithmFrameResult& result, const FaceSlot& face) const;
    void draw(int face, double strength);
    void logError(const std::string& text) const;

    FaceRenderers renderers_;
    std::array<Patch, maxFaceNum> faceInfos_;
    bool isAlgorithmEnabled_ = true;

    FaceAdjustMaps faceAdjustMaps_;
    int currentIndex_ = allFaces;
    /// Once set, faces are selected by track id for good.
    std::optional<double> currentTrackId_;

    // How the node lays out its textures. A count that is no count is absent.
    std::optional<int> groupNum_;
    std::optional<int> globalTexNum_;
    std::vector<float> groupTexNumList_;
};

}  // namespace zelvo
