/*
 * Fetches a patch and a matrix for each face from the algorithm graph once, then keeps drawing
 * them from faceInfos_. While isAlgorithmEnabled_ is set, updates leave the patch node running;
 * the first one that knows the group count stores the patches and clears the flag, and later ones
 * pause the node. Events only record the selection and the strengths, which the next update reads.
 */
#include "skin/acne_removal.h"

#include "core/numbers.h"

namespace zelvo {
namespace {

constexpr double drawThreshold = 0.0001;
constexpr GraphNodeRef patches{AcneRemoval::graphName, AcneRemoval::patchNode};
constexpr GraphNodeRef alignment{AcneRemoval::graphName, AcneRemoval::alignmentNode};

// Absent for anything negative, not a number, or a boolean; 2.7 counts as 2.
std::optional<int> countIn(const Value& value) {
    const std::optional<double> number = value.number();
    if (!number || *number < 0 || value.as<bool>() != nullptr) return std::nullopt;
    return floorToInt(*number);
}

}  // namespace

void AcneRemoval::onStart() {
    renderers_ = FaceRenderers(find<MeshRenderer>("face_gan"), maxFaceNum);
}

void AcneRemoval::onUpdate(double /*seconds*/) {
    // Comes first, so that an early return or a face that has gone leaves no old patch on screen.
    renderers_.hideAll();
    const auto result = host().currentAlgorithmResult();
    if (!result) return logError(std::string("corvin result is null, graph_name: ") + graphName);
    if (result->faceCount() == 0) return logError("corvin face count is 0");

    host().graph().pauseGraphNode(patches, !isAlgorithmEnabled_);
    if (const NodeInfoMap* info = result->nodeResultOf(patches)) parseGANInfo(*info);
    // Returning here keeps isAlgorithmEnabled_ set, so the node goes on running until it reports a
    // usable count.
    if (!groupNum_) return;

    const FaceInfoBySize faces = facesBySize(*result);
    // Faces beyond the smallest of these three limits stay hidden.
    const int count = std::min({result->faceCount(), renderers_.count(), *groupNum_});
    for (const FaceSlot& face : std::span(faces).first(static_cast<std::size_t>(count))) {
        if (isAlgorithmEnabled_) keepPatch(*result, face.index);
        draw(face.index, strengthOf(*result, face));
    }
    isAlgorithmEnabled_ = false;
}

void AcneRemoval::onEvent(const Event& event) {
    const auto control = event.control();
    if (!control) return;
    if (control->tag == currentIndexTag) {
        currentIndex_ = floorToInt(control->value);
    } else if (control->tag == "currentTrackId") {
        currentTrackId_ = control->value;
    } else if (control->tag == intensityKey) {
        // Strengths are filed under the track id once one has been received, and under the index
        // before that. The lookup in strengthOf makes the same choice, so the two have to change
        // together.
        faceAdjustMaps_.store(intensityKey, currentTrackId_.value_or(currentIndex_), control->value);
    }
}

void AcneRemoval::parseGANInfo(const NodeInfoMap& info) {
    groupNum_ = countIn(info.get("groupNum"));
    globalTexNum_ = countIn(info.get("globalTexNum"));
    // Empty when the entry is missing or of another type; keepPatch then leaves the slots as they
    // are.
    groupTexNumList_ = info.get("groupTexNumList").valueOr<std::vector<float>>();
}

void AcneRemoval::keepPatch(const AlgorithmFrameResult& result, int face) {
    const auto slot = static_cast<std::size_t>(face);
    if (slot >= groupTexNumList_.size()) return;
    const double groupSize = groupTexNumList_[slot];
    // Textures shared by all groups come first, then those of each face: face 2 with groups of 3
    // after 1 shared texture takes output 7. Without valid counts the output is -1.
    const int output = groupSize >= 0 && globalTexNum_ ? floorToInt(face * groupSize + *globalTexNum_) : -1;
    faceInfos_[slot] = {getGanTexture(result, output), result.nodeFaceTransform(alignment, face)};
}

TexturePtr AcneRemoval::getGanTexture(const AlgorithmFrameResult& result, int output) const {
    TexturePtr texture = result.nodeOutputTexture(patches, output);
    if (texture && !texture->size().empty()) return texture;
    logError(texture ? "ganTex is invalid" : "corvin info is null");
    return nullptr;
}

double AcneRemoval::strengthOf(const AlgorithmFrameResult& result, const FaceSlot& face) const {
    const int id = currentTrackId_ ? result.trackIdOf(face.id) : face.index;
    // A face without a track id, or without a stored strength, gets 0 and is therefore not drawn.
    return id == -1 ? 0 : faceAdjustMaps_.getValue(id, intensityKey).value_or(0);
}

void AcneRemoval::draw(int face, double strength) {
    const Patch& patch = faceInfos_[static_cast<std::size_t>(face)];
    // Returning leaves the renderer hidden, as onUpdate has already hidden them all.
    if (strength <= drawThreshold || !patch.texture || !patch.matrix) return;
    Material& material = *renderers_[face].material;
    material.set("mvpMat", *patch.matrix);
    material.set("ganTexture", patch.texture);
    material.set("u_intensity", strength);
    renderers_.show(face);
}

void AcneRemoval::logError(const std::string& text) const {
    // Readers of this package's log know each line with a blank at its end.
    host().log(LogLevel::Error, text + " ");
}

}  // namespace zelvo
