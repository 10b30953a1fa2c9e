#pragma once

#include "zelvo/analysis.h"
#include "zelvo/events.h"
#include "zelvo/picture.h"

namespace zelvo {

// The gate between the app and the scripts, which can rely on what passes it. Each throws Error.

void validate(const Picture& picture, const std::string& what);
void validate(const events::Any& event);
void validate(const Analysis& analysis);

}  // namespace zelvo
