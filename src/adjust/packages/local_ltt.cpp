/*
 * Gives localPointPackage three adjustments and the shader that applies them in the final pass.
 * The package goes by the name "localLTT", which differs from the name of the function.
 */
#include "adjust/local_points.h"
#include "adjust/shaders.h"

namespace zelvo::packages {

Package local_ltt() {
    return localPointPackage({
        .name = "localLTT",
        .summary = "Light, temperature and tone around points",
        .adjustments =
            {
                {"localLightSensation", "light_sensation_alpha", "Less or more light around points"},
                {"localTemperature", "temperature_alpha", "Cooler or warmer around points"},
                {"localTone", "tone_alpha", "Greener or more magenta around points"},
            },
        .finalPass = shaders::localLtt,
    });
}

}  // namespace zelvo::packages
