#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/scene/renderer.h"
#include "reshape/offset_grid.h"

namespace zelvo {

/// A deformation of the whole picture that fingers push around, with named states to go back to.
class LiquifyMesh final : public Renderer {
public:
    struct Brush {
        /// In input pixels.
        double radius = 0;
        /// In quick mode, the share of the finger's way that the picture follows.
        double intensity = 0;
        double hardness = 0;
        /// Every tool pushes.
        double type = 0;
        bool classic = false;
    };
    Brush brush;

    LiquifyMesh();

    /// The ends run from -1 to 1 across and down the picture. The segment takes the brush as it is now, and is applied
    /// after the frame's updates, on top of whatever state they loaded.
    void addSegment(glm::dvec2 from, glm::dvec2 to);

    void saveState(const std::string& stateName);
    /// An unknown name is the undeformed mesh.
    void loadState(const std::string& stateName);
    void forgetState(const std::string& stateName) { states_.erase(stateName); }

    void advance(double seconds) override;
    void record(CommandBuffer& commands, const Camera& camera) override;
    void describe(ValueMap& state) const override;

private:
    struct Segment {
        glm::dvec2 from;
        glm::dvec2 to;
        Brush brush;
    };

    /// What a tile is drawn with, kept for as long as the tile stays the same.
    struct DrawnTile {
        OffsetGrid::TilePtr tile;
        PropertyBlockPtr block;
    };

    void apply(const Segment& segment);

    std::vector<Segment> segments_;
    std::optional<OffsetGrid> grid_;
    std::map<std::string, std::optional<OffsetGrid>> states_;
    std::vector<DrawnTile> drawn_;
    MeshPtr quad_ = makeFullScreenQuad();
};

}  // namespace zelvo
