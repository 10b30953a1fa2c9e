/*
 * Describes three face sliders and leaves the scene and the events to the reshape router.
 */
#include "reshape/reshape_router.h"

namespace zelvo::packages {

Package bigeye() {
    using enum FaceItem;
    // With everyFrame the sliders rest at 0, there are no controls to choose a face, and values
    // are applied on each update.
    return routerPackage("bigeye", "Larger eyes and a finer nose for every face",
                         {.nameMap =
                              {
                                  {"fd_nose_bridge", "NoseBridge", NoseBridgeNarrow, "Narrows the bridge of the nose"},
                                  {"fd_nose_wing", "NoseWing", NoseWingsNarrow, "Narrows the wings of the nose"},
                                  {"fd_eye", "EyeSize", EyesLarge, "Enlarges the eyes"},
                              },
                          .everyFrame = true});
}

}  // namespace zelvo::packages
