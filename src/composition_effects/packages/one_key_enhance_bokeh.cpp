/*
 * Builds the common bokeh package in its Still variant.
 */
#include "composition_effects/bokeh.h"

namespace zelvo::packages {

Package one_key_enhance_bokeh() {
    return bokeh::package("one_key_enhance_bokeh", TessoBokehBlur::Variant::Still);
}

}  // namespace zelvo::packages
