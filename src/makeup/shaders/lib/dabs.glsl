// The soft ovals of a layer on the skin: each one's centre and radii, and its lean and weight.
constant(1, 8) int dabCount;
uniform vec4 dabOvals[8];
uniform vec2 dabStrokes[8];

// Their sum, which keeps off everything but skin.
float dabbed(vec3 pixel) {
    float sum = 0.0;
    for (int i = 0; i < dabCount; ++i) {
        sum += dabStrokes[i].y * blob(mirrored(uv), dabOvals[i].xy, dabOvals[i].zw, dabStrokes[i].x);
    }
    float features = min(eyeDistance(uv) - 0.02, mouthDistance(uv) - 0.01);
    return sum * within(faceDistance(uv) + 0.05, 0.06) * (1.0 - within(features, 0.02)) * onSkin(pixel, skin);
}
