#pragma once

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
/// 1920 x 1080, with a face that covers a tenth of it.
Subject benchmarkPortrait();

}  // namespace zelvo::test
