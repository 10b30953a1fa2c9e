// A colour cube holds, for a grid of colours, what a look adds to each. However long the look's formula, the picture
// then pays two taps for it, and a blank cube changes nothing. The blue slices lie side by side.

const float cubeLevels = 33.0;  // As colourCubeLevels in passes.h.

// The colour that the cube's pixel stands for.
vec3 cubeColour(vec2 pixel) {
    vec2 cell = floor(pixel);
    float slice = floor(pixel.x / cubeLevels);
    return vec3(cell.x - slice * cubeLevels, cell.y, slice) / (cubeLevels - 1.0);
}

vec4 cubeEntry(vec3 colour, vec3 changed) {
    return vec4(changed - colour, 0.0);
}

// Cube `index` of `count` that stand one above the other, for looks that differ from place to place.
vec3 throughStackedCube(sampler2D cubes, int index, int count, vec3 colour) {
    vec3 cell = clamp(colour, 0.0, 1.0) * (cubeLevels - 1.0);
    float slice = min(floor(cell.b), cubeLevels - 2.0);
    vec2 at = (cell.rg + vec2(slice * cubeLevels + 0.5, float(index) * cubeLevels + 0.5)) /
              vec2(cubeLevels * cubeLevels, cubeLevels * float(count));
    return colour + mix(texture(cubes, at).rgb, texture(cubes, at + vec2(1.0 / cubeLevels, 0.0)).rgb, cell.b - slice);
}

vec3 throughCube(sampler2D cube, vec3 colour) {
    return throughStackedCube(cube, 0, 1, colour);
}

// For a pass that draws such a stack: which cube a pixel belongs to, and the colour that it stands for there.
int cubeInStack(vec2 pixel) {
    return int(floor(pixel.y / cubeLevels));
}

vec3 cubeColourInStack(vec2 pixel) {
    return cubeColour(vec2(pixel.x, mod(pixel.y, cubeLevels)));
}
