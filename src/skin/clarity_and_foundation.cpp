/*
 * Records two command buffers at the start and submits them in turn, one for each drawn frame.
 * Each recording names the gradients it reads as the last ones and those it writes as new, and a
 * copy of the refined mask carries over to the next frame as well. Values that change, such as
 * sizes, ratios and intensities, go through the material blocks, so nothing is recorded again.
 * When there is nothing to draw, the input is passed through.
 */
#include "skin/clarity_and_foundation.h"

#include <utility>

namespace zelvo {
namespace {

constexpr double settlingRatio = 0.05;
constexpr double settledRatio = 0.5;

}  // namespace

void ClarityAndFoundation::onStart() {
    resources_ = PassResources(find<KeyValueTable>(tableEntity));
    fitter_ = FaceMeshFitter(resources_.mesh("facewarp_mesh"));
    takeInputSize();
    // A further kind of event handled in onEvent has to be added here too, or it would not arrive.
    scene().scriptRunner().acceptOnly({EventKind::ComposerParameter, EventKind::Exclusive});

    // These inputs are the same for both recordings; the gradients differ and are bound apart from
    // them.
    resources_.bind("maskrefine_material", "maskbefore", "lastfinalmask_rt");
    resources_.bind("maskrefinefinal_material", "binary", "blur_rt.rt");
    resources_.bind("fusion_material", "faceMask", "facewarp_rt");
    resources_.bind("fusion_material", "skinMask", "blur2_rt.rt");
    record(odd_);
    record(even_);
}

// The order follows the data: facewarp_rt is filled before the mask is refined from it, and
// blur_rt before maskrefinefinal_material reads it as its binary input.
void ClarityAndFoundation::record(const Recording& recording) {
    bindGradients(recording);
    CommandBuffer& commands = *recording.commands;
    resources_.recordMask(commands, "facewarp_mesh", "facewarp_rt", "facewarp_material", facewarpMaterialBlock_);
    resources_.recordFilter(commands, "input_texture", recording.newGradients, "prefusion_material",
                            prefusionMaterialBlock_);
    resources_.recordFilter(commands, "facewarp_rt", "maskrefine_rt", "maskrefine_material", maskrefineMaterialBlock_);
    resources_.recordFilter(commands, "input_texture", "skinestimate_rt", "skinestimate_material");
    resources_.recordFilter(commands, "skinestimate_rt", "blur_rt.rt", "horizontalblur_material");
    resources_.recordFilter(commands, "maskrefine_rt", "blur2_rt.rt", "maskrefinefinal_material");
    resources_.recordFilter(commands, "input_texture", "output_rt", "fusion_material", fusionMaterialBlock_);
    // Stays last, so that the refinement above still reads the previous frame's mask from
    // lastfinalmask_rt.
    commands.copy(resources_.texture("maskrefine_rt"), resources_.texture("lastfinalmask_rt"));
}

// Both recordings share these materials, so draw binds the textures again before each submission;
// otherwise those of the other recording would still be set.
void ClarityAndFoundation::bindGradients(const Recording& recording) const {
    resources_.bind("prefusion_material", "lastGradimage", recording.lastGradients);
    resources_.bind("fusion_material", "newGradimage", recording.newGradients);
}

void ClarityAndFoundation::takeInputSize() {
    size_ = scene().input()->size();
    facewarpMaterialBlock_->set("uMVPMatrix", pixelToClip(size_));
    // One pixel in texture coordinates: 0.001 across for a width of 1000.
    prefusionMaterialBlock_->set("imagestep", 1.0F / size_.vec());
    fusionMaterialBlock_->set("imagestep", 1.0F / size_.vec());
}

void ClarityAndFoundation::onUpdate(double /*seconds*/) {
    if (exclusiveFlag_) return resources_.passThrough(scene());
    if (scene().input()->size() != size_) {
        host().log(LogLevel::Info, "the input size has changed");
        takeInputSize();
    }
    // Runs even when both intensities are 0, so the fitted mesh and the countdown keep up with the
    // faces.
    maskrefineMaterialBlock_->set("ratio", followFaces());
    prefusionMaterialBlock_->set("frameindex", isFirstFrame_ ? 0.0 : 1.0);
    isFirstFrame_ = false;
    fusionMaterialBlock_->set("clearIntensity", clearIntensity_);
    fusionMaterialBlock_->set("foundationIntensity", foundationIntensity_);

    if (clearIntensity_ > 0 || foundationIntensity_ > 0) return draw();
    resources_.passThrough(scene());
}

double ClarityAndFoundation::followFaces() {
    std::vector<int> ids;
    if (const auto result = host().currentAlgorithmResult()) {
        for (int face = 0; face < result->faceCount(); ++face) ids.push_back(result->faceBaseRecord(face)->trackedId);
        fitter_.fit(*result, size_);
    }
    // Any difference restarts the countdown, including a new order or the loss of all faces. The
    // step below already counts this update: were blurframe 5, the values would be 4, 3, 2, 1, 0,
    // so four updates would get settlingRatio.
    if (ids != lastfaceid_) lastblurnum_ = blurframe;
    lastfaceid_ = std::move(ids);
    lastblurnum_ = std::max(lastblurnum_ - 1, 0);
    return lastblurnum_ > 0 ? settlingRatio : settledRatio;
}

void ClarityAndFoundation::draw() {
    // A still picture has nothing to steady. Leaving the history unread there lets an unchanged frame draw nothing.
    const std::uint64_t picture = host().inputPicture()->revision();
    // Stores the new revision and compares it with the old one: 7 after 7 gives 0, 8 after 7 gives
    // 1.
    const int pictureIsNew = std::exchange(drawnPicture_, picture) != picture ? 1 : 0;
    prefusionMaterialBlock_->set("pictureIsNew", pictureIsNew);
    maskrefineMaterialBlock_->set("pictureIsNew", pictureIsNew);

    const Recording& recording = isOddFrame_ ? odd_ : even_;
    // Flips only when something is drawn, so updates that pass the input through do not disturb
    // the alternation.
    isOddFrame_ = !isOddFrame_;
    bindGradients(recording);
    scene().submitCommands(recording.commands);
}

void ClarityAndFoundation::onEvent(const Event& event) {
    if (event.kind == EventKind::Exclusive) {
        // An argument that is missing or not a boolean counts as false and ends the exclusive
        // state.
        if (event.tag() == exclusiveAllParam) exclusiveFlag_ = event.argument(1).valueOr(false);
    } else if (const auto control = event.control()) {
        if (control->tag == "Clear_ALL") clearIntensity_ = control->value;
        if (control->tag == "Foundation_ALL") foundationIntensity_ = control->value;
    }
}

}  // namespace zelvo
