#pragma once

#include "cli/files.h"
#include "zelvo/analysis.h"

namespace zelvo::cli {

class JsonField;

/// Reads the masks too, from paths relative to `folder`. Both throw Error.
Analysis parseAnalysis(const JsonField& field, const Path& folder);
Analysis readAnalysis(const Path& path);

}  // namespace zelvo::cli
