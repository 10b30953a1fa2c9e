/*
 * Lists four face proportions for the reshape router to turn into sliders and meshes.
 */
#include "reshape/reshape_router.h"

namespace zelvo::packages {

// The second string of a row is the stem of two entity names, UpperAtrium_Neg_entity and
// UpperAtrium_Pos_entity for instance, so it must differ between rows.
Package face_ratio() {
    using enum FaceItem;
    return routerPackage(
        "face_ratio", "The proportions of the face's three thirds, and the spacing of the eyes",
        {{
            {"fd_proportion_upper_atrium", "UpperAtrium", ForeheadTall, "A shorter or taller forehead"},
            {"fd_proportion_mid_atrium", "MidAtrium", MidFaceLong, "A shorter or longer middle third"},
            {"fd_proportion_lower_atrium", "LowerAtrium", LowerFaceLong, "A shorter or longer lower third"},
            {"fd_proportion_eye_wide", "EyeWide", EyesApart, "Eyes closer together or further apart"},
        }});
}

}  // namespace zelvo::packages
