#pragma once

#include "core/face/face_values.h"
#include "core/package.h"

namespace zelvo {

/// The tag that selects a face by its tracked id.
inline constexpr std::string_view currentIdTag = "currentID";

/// The two ways to say which face the following values belong to.
inline std::vector<Control> faceSelectionControls() {
    return {setting(std::string(currentIndexTag), "The face that the following values belong to, from 0; -1 for all",
                    {.min = allFaces, .max = maxFaceNum - 1}),
            setting(std::string(currentIdTag), "The same by the face's tracked id", {.max = 1'000'000})};
}

inline Trial faceWarpTrial() {
    return {.copies = 3, .copiesWithAll = 6};
}

}  // namespace zelvo
