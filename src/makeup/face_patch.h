#pragma once

#include "core/face/face_records.h"
#include "core/geometry.h"
#include "core/scene/mesh.h"

namespace zelvo::makeup {

/// The piece of a face that a layer is drawn on. Its vertices are in picture space, and carry what a shader needs to
/// follow the feature at any tilt, size and expression: a place, and up to four heights with y pointing down.
struct FacePatch {
    enum class Kind {
        /// The face mesh. The place is in face units.
        Skin,
        /// In eye widths from the inner corner, with the outer one at (1, 0). Heights: both lids and the brow.
        Eyes,
        /// In iris radii from the pupil, with x to the right. Heights: both lids.
        Irises,
        /// From 0 by the nose to 1 at the tail, and in face units from the brow's middle. Height: half its thickness.
        Brows,
        /// In mouth widths from the left corner. Heights: the four edges of the lips.
        Lips,
    };

    Kind kind;
    /// The places to cover.
    glm::vec2 min;
    glm::vec2 max;
};

/// Appends one face's patch as a sub-mesh.
void addPatch(Mesh& mesh, const FacePatch& patch, const FaceRecords& face, Size picture);

/// Where a face shows its own colours, in picture space: four places on bare skin, then three on the lips.
std::vector<glm::vec2> colourProbesOf(const FaceRecords& face);

}  // namespace zelvo::makeup
