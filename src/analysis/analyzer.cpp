/*
 * Gathers faces, masks, subject and pets for one picture, taking what the app gave before
 * computing anything. Answers build on each other: the skin mask and the subject may ask for the
 * faces, and the skin records need both faces and mask. Computed answers are kept in members until
 * setPicture or setGiven drops them and raises the revision. The face finder is shared with a
 * background search, so faces() and findFacesAhead() look at the two futures before they use it.
 */
#include "analysis/analyzer.h"

#include <chrono>
#include <utility>

#include "analysis/matrices.h"
#include "analysis/skin/even_skin.h"
#include "analysis/skin/skin_mask.h"
#include "analysis/subject/subject_mask.h"

namespace zelvo {
namespace {

/// The picture's red channel, with what is transparent counted as outside.
ImagePtr maskFrom(const std::optional<Picture>& picture) {
    if (!picture) return nullptr;
    auto mask = std::make_shared<AlgorithmImage>(Size{picture->width, picture->height}, PixelFormat::Grey8);
    for (std::size_t at = 0; std::uint8_t & grey : mask->bytes()) {
        // Red 200 at alpha 128 gives 200 * 128 / 255, cut to 100.
        grey = static_cast<std::uint8_t>(picture->rgba[at] * picture->rgba[at + 3] / 255);
        at += 4;
    }
    return mask;
}

std::vector<PetFaceRecord> petRecordsOf(const std::vector<Pet>& pets) {
    std::vector<PetFaceRecord> records;
    for (const Pet& pet : pets) {
        PetFaceRecord& record = records.emplace_back(PetFaceRecord{.type = pet.type, .rect = pet.box});
        for (const Point& point : pet.points) record.points.emplace_back(point.x, point.y);
    }
    return records;
}

bool isEmpty(const Box& box) {
    return !(box.width > 0 && box.height > 0);
}

}  // namespace

void Analyzer::prepare(AlgorithmRequirement requirement) {
    const bool subjectNeedsFaces = requirement.subject && !givenSubjectMask_ && !given_.subject;
    const bool needsFaces = requirement.faces || (requirement.skinMask && !givenSkinMask_) || subjectNeedsFaces;
    if (needsFaces && given_.available && !given_.faces) faceFinder();
}

void Analyzer::setPicture(ImagePtr picture) {
    // What a search finds is of the picture before, and any error that it meets is of no concern now. It is not
    // waited for, where pictures come one after another, but no other search starts while it holds the finder.
    if (findingFaces_.valid()) outdatedSearch_ = std::move(findingFaces_);
    picture_ = std::move(picture);
    reductions_.clear();
    foundFaces_.reset();
    faces_.reset();
    foundSkinMask_.reset();
    skinUnify_.reset();
    subject_.reset();
    ++revision_;
}

void Analyzer::setGiven(Analysis given) {
    given_ = std::move(given);
    // foundFaces_ stays, since it depends on the picture alone; only the tracked list is made
    // anew.
    faces_.reset();
    foundSkinMask_.reset();
    skinUnify_.reset();
    // exchange leaves given_ without the mask, where a plain move would leave an optional that
    // still counts as filled.
    givenSkinMask_ = maskFrom(std::exchange(given_.skinMask, std::nullopt));
    givenHairMask_ = maskFrom(std::exchange(given_.hairMask, std::nullopt));
    givenSubjectMask_ = maskFrom(std::exchange(given_.subjectMask, std::nullopt));
    subject_.reset();
    pets_ = petRecordsOf(given_.pets);
    ++revision_;
}

ImagePtr Analyzer::reducedPicture(int longSide) {
    if (picture_->size().longSide() <= longSide) return picture_;
    ImagePtr& reduction = reductions_[longSide];
    if (!reduction) reduction = imageOf(reduced(viewOf(*picture_), longSide));
    return reduction;
}

FaceFinder& Analyzer::faceFinder() {
    return faceFinder_ ? *faceFinder_ : faceFinder_.emplace(faceModel_);
}

bool Analyzer::finderBusy() {
    if (!outdatedSearch_.valid()) return false;
    if (outdatedSearch_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return true;
    // Dropped without get(), which would throw what the search threw.
    outdatedSearch_ = {};
    return false;
}

void Analyzer::findFacesAhead() {
    // While the finder is busy the request is not queued: the caller has to ask again.
    if (given_.faces || foundFaces_ || findingFaces_.valid() || !picture_ || finderBusy()) return;
    // The finder is made here, before the thread starts, and the task holds its own pointer to the
    // picture, which setPicture may replace meanwhile. As outdatedSearch_ is empty by now,
    // setPicture can later move this future there without blocking on an older one.
    findingFaces_ =
        std::async(std::launch::async, [&finder = faceFinder(), picture = picture_] { return finder.find(*picture); });
}

const FaceListPtr& Analyzer::faces() {
    if (faces_) return faces_;
    if (!given_.faces && !foundFaces_) {
        // The outdated search still uses the finder, so a new one must not start beside it.
        if (!findingFaces_.valid() && outdatedSearch_.valid()) outdatedSearch_.wait();
        foundFaces_ = findingFaces_.valid() ? findingFaces_.get() : faceFinder().find(*picture_);
    }
    faces_ = faceTracker_.track(given_.faces ? *given_.faces : *foundFaces_, picture_->size());
    return faces_;
}

const ImagePtr& Analyzer::skinMask() {
    if (givenSkinMask_) return givenSkinMask_;
    if (!foundSkinMask_) foundSkinMask_ = findSkin(*reducedPicture(skinMaskSide), *faces());
    return foundSkinMask_;
}

const std::optional<BackgroundMattingRecord>& Analyzer::subject() {
    // The outer optional tells whether the question was answered, the inner one whether there is a
    // subject, so a search that found none is not repeated.
    if (subject_) return *subject_;
    const std::optional<Box>& box = given_.subject;
    // A box without area means that there is no subject, and it overrules a given mask.
    if (box && isEmpty(*box)) return subject_.emplace();
    if (givenSubjectMask_) {
        std::optional<BackgroundMattingRecord> record = subjectOfMask(givenSubjectMask_);
        if (record && box) record->resultRect = *box;
        return subject_.emplace(std::move(record));
    }
    // With a box the faces are not asked for, which spares a search.
    return subject_.emplace(findSubject(*picture_, box ? FaceList{} : *faces(), box));
}

std::optional<PictureFindings> Analyzer::findings(AlgorithmRequirement requirement) {
    if (!given_.available) return std::nullopt;
    PictureFindings findings;
    if (requirement.skinMask) findings.skinMask = skinMask();
    if (requirement.skinUnify) {
        if (!skinUnify_) skinUnify_ = unifySkin(*picture_, *faces(), *skinMask());
        findings.skinUnify = *skinUnify_;
    }
    // Faces already at hand are passed on unasked; this line starts a search only where they are
    // required.
    if (requirement.faces || given_.faces || foundFaces_) findings.faces = faces();
    findings.hairMask = givenHairMask_;
    if (requirement.subject) findings.subject = subject();
    findings.pets = pets_;
    return findings;
}

}  // namespace zelvo
