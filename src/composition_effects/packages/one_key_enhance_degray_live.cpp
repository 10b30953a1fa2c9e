/*
 * Passes on the degray package unchanged, with no settings of its own.
 */
#include "composition_effects/degray.h"

namespace zelvo::packages {

Package one_key_enhance_degray_live() {
    return degray::package();
}

}  // namespace zelvo::packages
