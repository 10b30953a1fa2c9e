#pragma once

#include <vector>

#include "core/geometry.h"
#include "zelvo/analysis.h"

namespace zelvo::test {

/// A picture with its analysis given, for running any package on.
struct Subject {
    Picture picture;
    Analysis analysis;
};

/// The sample portrait, at about half its size.
Subject portrait();
/// The same at its own size, 512 x 600.
Subject fullSizePortrait();
/// That portrait twice, side by side.
Subject twoPortraits();
/// 1920 x 1080, with a face that covers a tenth of it.
Subject benchmarkPortrait();

/// The face of the sample portrait, with its points, where the whole portrait fills `place`.
Face portraitFace(Box place = {0, 0, 1, 1});
/// Standard faces in those boxes, with the ids 10, 11 and so on.
Analysis facesIn(const std::vector<Box>& boxes);
/// Such faces in a row, all of one size.
Analysis rowOfFaces(int count);

}  // namespace zelvo::test
