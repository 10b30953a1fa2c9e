// Hides the steps of 8-bit output in smooth gradients. It stays under half a step, so a colour that was not changed
// rounds back to itself. The pattern is the R2 sequence (Roberts, "The Unreasonable Effectiveness of Quasirandom
// Sequences", 2018).
vec3 dithered(vec3 colour, vec2 pixel) {
    return colour + (fract(dot(pixel, vec2(0.75487767, 0.56984029))) - 0.5) * (0.9 / 255.0);
}

// Three numbers from 0 to 1 for a cell: pcg3d of Jarzynski and Olano, "Hash Functions for GPU Rendering", 2020.
vec3 hashOf(uvec3 cell) {
    uvec3 v = cell * 1664525u + 1013904223u;
    for (int pass = 0; pass < 2; ++pass) {
        v.x += v.y * v.z;
        v.y += v.z * v.x;
        v.z += v.x * v.y;
        v ^= v >> 16u;
    }
    return vec3(v >> 8u) / 16777216.0;
}
