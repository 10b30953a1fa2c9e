#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <optional>

#include "analysis/faces/face_finder.h"
#include "analysis/faces/face_tracker.h"
#include "core/analysis/frame_result.h"
#include "zelvo/analysis.h"
#include "zelvo/settings.h"

namespace zelvo {

/// Answers questions about the input picture: from what the app gave if it can, else by computing the answer when it
/// is first asked for and keeping it until the picture changes.
class Analyzer {
public:
    explicit Analyzer(std::string faceModel = Settings().faceModel) : faceModel_(std::move(faceModel)) {}

    /// Starts loading, in the background, the models that the requirement is going to need.
    void prepare(AlgorithmRequirement requirement);

    void setPicture(ImagePtr picture);
    void setGiven(Analysis given);

    /// Grows whenever an answer may have changed.
    [[nodiscard]] std::uint64_t revision() const { return revision_; }
    [[nodiscard]] const Analysis& given() const { return given_; }
    /// Always Rgba8.
    [[nodiscard]] const AlgorithmImage& picture() const { return *picture_; }

    /// The picture scaled down until its longer side is at most `longSide`, as Rgba8.
    ImagePtr reducedPicture(int longSide);

    /// Starts finding the faces on a thread of its own, where they are neither given nor found, for a node that will
    /// ask for them only once the user has acted and should not keep them waiting then.
    void findFacesAhead();
    /// Never null. Throws Error if they have to be found and the model cannot be read.
    const FaceListPtr& faces();
    /// Grey8, white on skin, and covering the picture at a size of its own. Never null. It may have to find the faces.
    const ImagePtr& skinMask();

    /// What the app gave, else what the cut finds. Nothing where there is no subject. It may have to find the faces.
    const std::optional<BackgroundMattingRecord>& subject();

    /// Nothing while the app has switched the analysis off.
    std::optional<PictureFindings> findings(AlgorithmRequirement requirement);

private:
    FaceFinder& faceFinder();
    /// Whether a search for the faces of a picture before still holds the finder.
    bool finderBusy();

    ImagePtr picture_;
    std::map<int, ImagePtr> reductions_;
    Analysis given_;
    ImagePtr givenSkinMask_;
    ImagePtr givenHairMask_;
    ImagePtr givenSubjectMask_;
    std::uint64_t revision_ = 0;

    std::string faceModel_;
    std::optional<FaceFinder> faceFinder_;
    std::optional<std::vector<Face>> foundFaces_;
    /// Each uses the face finder, and is waited for before it goes.
    std::future<std::vector<Face>> findingFaces_;
    std::future<std::vector<Face>> outdatedSearch_;
    FaceTracker faceTracker_;
    FaceListPtr faces_;
    ImagePtr foundSkinMask_;
    std::optional<std::vector<SkinUnifyRecord>> skinUnify_;
    std::optional<std::optional<BackgroundMattingRecord>> subject_;
    std::vector<PetFaceRecord> pets_;
};

}  // namespace zelvo
