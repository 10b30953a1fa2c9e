#pragma once

#include "core/face/face_values.h"
#include "core/package.h"

namespace zelvo::makeup {

/// Completes a declaration with what holds for all makeup: it needs a face, and has one speed target.
inline Package makeupPackage(Package package) {
    package.analysis = onFaces(std::move(package.analysis.nodes));
    package.trial.copies = 3;
    return package;
}

inline Control faceSelection(const std::string& atFirst, std::size_t slots = maxFaceNum) {
    return setting(std::string(currentIndexTag),
                   "The face that the following values belong to, from 0, or -1 for all. At first " + atFirst,
                   {.min = allFaces, .max = double(slots - 1)});
}

}  // namespace zelvo::makeup
