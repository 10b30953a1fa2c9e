/*
 * Three slider values are stored as events arrive and turned, on each update, into degrees written
 * to the adjusters that onStart looked up. The faces share the same values, and an adjuster is
 * hidden while all three are near zero.
 */
#include "reshape/face_adjust.h"

namespace zelvo {
namespace {

/// Anything up to this counts as zero.
constexpr double EPSC = 0.001;

// Positions in the organs table, which the adjuster's degrees follow one for one; reordering that
// table would send these values to other organs.
enum Slot : std::size_t { eyeDistance = 0, mouthPosition = 6, faceSize = 10, smallFace = 12, temple = 19 };

/// `a` is the degree at an input of -1, and `b` at 1.
double getSmallItemValueBy(double input, double a, double b) {
    return input < 0 ? -input * a : input * b;
}

}  // namespace

void reshape::onStart() {
    scene().scriptRunner().acceptOnly({EventKind::ApplicationParameter});
    for (int face = 0; FaceShapeAdjuster * &adjuster : adjusters_) adjuster = find<FaceShapeAdjuster>(entityOf(face++));
}

void reshape::onEvent(const Event& event) {
    const auto control = event.control();
    if (!control) return;
    if (control->tag == totalFaceKey) totalFace_ = control->value;
    // Doubled, so a slider at 1 gives a degree of -0.72, twice the mouth's full degree of -0.36.
    if (control->tag == moveMouthKey) moveMouth_ = 2 * control->value;
    if (control->tag == smallFaceKey) smallFace_ = control->value;
}

void reshape::onUpdate(double /*seconds*/) {
    const auto result = host().currentAlgorithmResult();
    if (!result) return host().log(LogLevel::Error, "result is nil");
    if (result->faceCount() == 0) return host().log(LogLevel::Error, "faceCount is 0");

    const bool active = std::max({std::abs(totalFace_), std::abs(moveMouth_), std::abs(smallFace_)}) > EPSC;
    for (FaceShapeAdjuster* adjuster : adjusters_) {
        if (adjuster == nullptr) continue;
        adjuster->entity().visible = active;
        if (!active) continue;
        auto& degrees = adjuster->degrees;
        degrees[eyeDistance] = 0.08 * totalFace_;
        degrees[mouthPosition] = getSmallItemValueBy(moveMouth_, 0.36, -0.36);
        degrees[faceSize] = -0.2 * totalFace_;
        // With both values at 1 this is -0.01 - 0.07 = -0.08, the organ's full degree. A negative
        // smallFace_ adds nothing.
        degrees[smallFace] = -0.01 * totalFace_ + getSmallItemValueBy(smallFace_, 0, -0.07);
        degrees[temple] = -0.2 * totalFace_;
    }
}

}  // namespace zelvo
