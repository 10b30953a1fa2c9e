#pragma once

#include "core/host/host_services.h"

namespace zelvo {

/// A package's copy of the structure statistics, in textures that structure_statistics.glsl reads. Both stay empty
/// until the node has delivered, and keep what it gave last.
class StructureStatistics {
public:
    static constexpr std::string_view node = "structzv_0";
    static constexpr std::string_view inputNode = "blit_0";
    static constexpr std::string_view histogramKey = "StereoH_image";
    static constexpr std::string_view baseKey = "StereoS_image";

    /// For a package's declaration.
    static std::vector<NodeDeclaration> nodes();

    /// The node's result in this frame, whatever it holds; null if there is none.
    static const NodeInfoMap* resultIn(const HostServices& host);
    // Both nodes together.
    static void pause(HostServices& host, bool paused);
    static void enable(HostServices& host, bool enabled);

    /// Returns whether this frame brought both images.
    bool takeOver(const HostServices& host);

    [[nodiscard]] const TexturePtr& texH() const { return texH_; }
    [[nodiscard]] const TexturePtr& texS() const { return texS_; }
    [[nodiscard]] int histogramWidth() const { return texH_->size().width; }

private:
    TexturePtr texH_ = makeTexture();
    TexturePtr texS_ = makeTexture();
};

}  // namespace zelvo
