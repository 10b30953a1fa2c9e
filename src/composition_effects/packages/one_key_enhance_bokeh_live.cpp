/*
 * Builds the common bokeh package in its Live variant.
 */
#include "composition_effects/bokeh.h"

namespace zelvo::packages {

Package one_key_enhance_bokeh_live() {
    return bokeh::package("one_key_enhance_bokeh_live", TessoBokehBlur::Variant::Live);
}

}  // namespace zelvo::packages
