#pragma once

#include "core/host/host_event_handlers.h"

namespace zelvo {

/// Hands the faces to older-generation packages: as events at once, and through the bundle one frame later.
class FaceFeed {
public:
    /// Once a frame, after the analysis.
    void advance(Host& host);
    /// Whether the scripts have yet to take the newest faces from the bundle.
    [[nodiscard]] bool pending() const { return framesSinceChange_ < framesToArrive; }

    /// Null in a frame without a face analysis.
    [[nodiscard]] const FaceInfo* faceInfo() const { return faces_ ? &faceInfo_ : nullptr; }
    /// Null as well until the app has given some face a gender.
    [[nodiscard]] const GenderInfo* genderInfo() const { return faces_ && gendersKnown_ ? &genderInfo_ : nullptr; }

private:
    /// One to reach the bundle, and one for scripts that act a step after they have read it.
    static constexpr int framesToArrive = 2;

    void describeFaces();

    FaceListPtr faces_;
    Size pictureSize_;
    int framesSinceChange_ = framesToArrive;
    FaceInfo faceInfo_;
    GenderInfo genderInfo_;
    bool gendersKnown_ = false;
};

}  // namespace zelvo
