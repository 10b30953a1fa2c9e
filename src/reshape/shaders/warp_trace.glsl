// Follows the velocity backwards to find where each cell's content comes from. Flowing along a smooth field can
// squeeze the picture but never fold it, however many pulls add up (as in Arsigny et al., "A Log-Euclidean Framework
// for Statistics on Diffeomorphisms", 2006).

uniform vec4 region;  // The field's corner and size, in picture space.
uniform vec2 margin;  // How far from the picture's edges movement across them dies down, likewise.

const float steps = 8.0;
// Movement across an edge dies down over at least this many times its own length, so that the last pixels before the
// edge are stretched to no more than about twice their width instead of repeating the edge's own pixel.
const float fadeLengths = 4.0;

void main() {
    vec2 cell = region.zw / targetSize;
    vec2 moved = vec2(0.0);
    for (float i = 0.0; i < steps; ++i) {
        vec2 at = (gl_FragCoord.xy + moved) / targetSize;
        vec2 inPicture = region.xy + at * region.zw;
        vec2 velocity = textureLod(_MainTex, at, 0.0).xy;
        vec2 fade = max(margin, fadeLengths * abs(velocity) * cell);
        vec2 freedom = clamp(min(inPicture, 1.0 - inPicture) / fade, 0.0, 1.0);
        moved -= freedom * (2.0 - freedom) * velocity / steps;
    }
    fragColor = vec4(moved, 0.0, 1.0);
}
