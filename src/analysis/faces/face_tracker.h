#pragma once

#include <span>

#include "core/face/face_records.h"
#include "core/geometry.h"

namespace zelvo {

/// Turns the faces of successive pictures into full records. A face without an id takes that of the face which was in
/// its place before, or else a new one.
class FaceTracker {
public:
    /// Further faces are ignored.
    static constexpr std::size_t maxFaces = 100;

    FaceListPtr track(std::span<const Face> faces, Size picture);

private:
    [[nodiscard]] std::vector<int> idsFor(std::span<const Face> faces);

    std::vector<std::pair<int, Box>> last_;
    int nextId_ = 0;
};

}  // namespace zelvo
