#pragma once

#include "reshape/reshape_router.h"

namespace zelvo {

/// The 36 items of the full face panel.
std::vector<ReshapeItem> facePanelItems();
/// The same for one side of the face, whose tags end in "_L" or "_R".
RouterSetup oneSidedFacePanel(FaceSide side);

}  // namespace zelvo
