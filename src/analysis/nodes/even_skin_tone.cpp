/*
 * Builds a face patch node that runs evenOutSkin with its own crop side and face limit.
 */
#include "analysis/skin/even_skin.h"
#include "analysis/skin/face_patch_node.h"

namespace zelvo::nodes {

std::unique_ptr<Node> even_skin_tone() {
    return std::make_unique<FacePatchNode>(evenOutSkin, evenSkinCropSide, evenSkinMaxFaces);
}

}  // namespace zelvo::nodes
