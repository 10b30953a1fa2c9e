#pragma once

#include "brush/host_brush.h"
#include "brush/stroke_vek.h"

namespace zelvo::cutout {

inline constexpr GraphNodeRef mattingNode{GraphNodeRef::defaultGraph, "interactive_matting_0"};
/// The node's parameter that restarts its sequence.
inline constexpr std::string_view reinitKey = "interactive_matting_reinit";
/// In the table of the canvas's entity, the index of the next step; as the node's parameter, that of the step sent.
inline constexpr std::string_view stepCountKey = "interactive_matting_step_count";

/// Restarts the matting sequence, if the canvas's entity has a table to keep count in.
void reinitInteractiveMatting(BrushCanvas& canvas, int value);

/// The stroke of the brushes whose mask is just what was painted.
class stroke_vek final : public zelvo::stroke_vek {
public:
    using zelvo::stroke_vek::stroke_vek;

    void onStrokeStart(StrokeRenderer& stroke, BrushCanvas& canvas) override;
};

struct CutoutPackage {
    std::string name;
    std::string summary;
    StrokeScriptFactory script;
    /// Whether the mask starts full and strokes take from it.
    bool erases = false;
    /// Of the matting node; empty where strokes only reset it.
    std::string mattingMethod;
};

/// Multiplies a canvas's mask into the picture's alpha. `attachDriver` gives the canvas its strokes.
Package cutoutPackage(const CutoutPackage& declared, std::function<void(BrushCanvas&)> attachDriver);
/// The same for a canvas that is painted with the finger.
Package paintedCutoutPackage(const CutoutPackage& declared);

}  // namespace zelvo::cutout
