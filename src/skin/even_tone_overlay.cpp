/*
 * Lays the patch that the graph makes for each face over the picture. The resource table has to
 * arrive in onComponentAdded before onStart, which records the mask pass from it. Each update then
 * switches all renderers off, fits the mesh, submits that recording and switches on the faces for
 * which the graph has both a transform and a patch. The strength comes in through onEvent and
 * counts from the next update.
 */
#include "skin/even_tone_overlay.h"

namespace zelvo {

void operateGanAlgorithm(AlgorithmGraph& graph, std::string_view graphName, bool on) {
    for (const char* node : {evenToneNode, evenToneAlignmentNode}) graph.enableGraphNode({graphName, node}, on);
}

void EvenToneOverlay::onComponentAdded(Component& component) {
    const auto* table = dynamic_cast<KeyValueTable*>(&component);
    if (table == nullptr || table->name != "resource") return;
    resources_ = PassResources(table);
    fitter_ = FaceMeshFitter(resources_.mesh("makeup_facemesh"));
    takeInputSize();
}

void EvenToneOverlay::onStart() {
    scene().scriptRunner().acceptOnly({EventKind::ApplicationParameter});
    // Recorded once; onUpdate submits the same buffer in each frame that has faces and a positive
    // strength.
    resources_.recordMask(*commandBufStatic_, "makeup_facemesh", "makeup_rt", "makeup_material", makeupMaterialBlock_);
    renderers_ = FaceRenderers(find<MeshRenderer>("ganSmooth"), FaceMeshFitter::maxFaces);
    for (int face = 0; face < renderers_.count(); ++face) {
        // Here it is the renderers alone that are switched.
        renderers_[face].entity().visible = true;
        setValues(*renderers_[face].material, makeTexture(), yunfuIntensity_);
    }
}

void EvenToneOverlay::onUpdate(double /*seconds*/) {
    // drawFace turns on only what is complete, so a face that has left keeps no patch from the
    // frame before.
    for (int face = 0; face < renderers_.count(); ++face) renderers_[face].enabled = false;
    const auto result = host().currentAlgorithmResult();
    if (!result || result->faceCount() == 0) {
        host().log(LogLevel::Error, result ? "face count is 0" : "no analysis result");
        return resources_.passThrough(scene());
    }

    operateGanAlgorithm(host().graph(), scene().name, true);
    // The matrix and the fitted points must share one size, so this comes before the fit.
    if (scene().input()->size() != size_) {
        host().log(LogLevel::Info, "the input size has changed");
        takeInputSize();
    }
    fitter_.fit(*result, size_);
    // The fit is done by now, so the mesh goes on following the faces while the strength is 0.
    if (yunfuIntensity_ <= 0) return;

    scene().submitCommands(commandBufStatic_);
    for (int face = 0; face < renderers_.count(); ++face) drawFace(*result, face);
}

void EvenToneOverlay::onEvent(const Event& event) {
    const auto control = event.control();
    if (control && control->tag == variant_.tag) yunfuIntensity_ = std::clamp(control->value, 0.0, 1.0);
}

void EvenToneOverlay::takeInputSize() {
    size_ = scene().input()->size();
    makeupMaterialBlock_->set("uMVPMatrix", pixelToClip(size_));
}

void EvenToneOverlay::setValues(Material& material, TexturePtr patch, double strength) const {
    material.set("ganTexture", std::move(patch));
    material.set("smoothIntensity", strength);
    // The step of one input pixel in texture coordinates: 1/720 across and 1/1280 down for a
    // picture of 720 by 1280.
    material.set("frameWidthOffset", 1.0 / size_.width);
    material.set("frameHeightOffset", 1.0 / size_.height);
}

void EvenToneOverlay::drawFace(const AlgorithmFrameResult& result, int face) {
    const auto transform = result.nodeFaceTransform({scene().name, evenToneAlignmentNode}, face);
    // Leaving here or at the missing patch below keeps the renderer off for this frame.
    if (!transform) return;
    MeshRenderer& renderer = renderers_[face];
    renderer.material->set("mvpMat", *transform);

    TexturePtr patch = result.nodeOutputTexture({scene().name, evenToneNode}, face);
    if (!patch || patch->size().empty()) return;
    const FaceAttributeRecord* attributes = result.faceAttributeRecord(face);
    // Without an attribute record the face gets the full strength. With a male factor of 0.5, a
    // strength of 0.8 becomes 0.4.
    const bool male = attributes != nullptr && attributes->gender == FaceAttributeRecord::male;
    setValues(*renderer.material, std::move(patch), yunfuIntensity_ * (male ? variant_.maleFactor : 1));
    renderer.enabled = true;
}

}  // namespace zelvo
