#pragma once

#include "composition/export_data.h"
#include "core/scene/script.h"

namespace zelvo {

enum AnimationMode { offsetMode, loopMode, stretchMode, stretchLoopMode };

/// How a composition is laid over a clip.
struct CompositionPlayback {
    RuntimeForm form = RuntimeForm::Newer;
    TimeRange compDurations{0, 6};
    int animationMode = offsetMode;
    /// Where the looping modes go on from after their first pass.
    double loopStart = 0;
    double speed = 1;

    /// The composition time at the clip's current time. Past the clip's end it runs on beyond the composition's.
    [[nodiscard]] double aeTime(const Clock& clip) const;
    /// The composition in an endless loop, as the editor plays it.
    [[nodiscard]] double editorTime(const Clock& clip) const;
};

}  // namespace zelvo
