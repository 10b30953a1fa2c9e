// For the vertex stage of a pass that draws a face mesh given in input pixels. The fragment stage then has the
// standard face's uv in `uv`, and its own place in the picture in pictureUv().
void placeFaceVertex(vec2 inputSize) {
    uv = texCoord.xy;
    vec2 inPicture = position.xy / max(inputSize, 1.0);
    place(vec4(2.0 * inPicture.x - 1.0, 1.0 - 2.0 * inPicture.y, 0.0, 1.0));
}
