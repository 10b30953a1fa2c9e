// Shows the corrected portrait, once there is one for a view wider than the narrowest. Until the view is first set
// there is nothing to show but the picture.
#pragma neutral(_MainTex)
#pragma neutral without(isOriginal)

strength sampler2D sceneNormalMask;
uniform int isOriginal;

void main() {
    fragColor = isOriginal > 1 ? pixelOf(sceneNormalMask) : pixelOf(_MainTex);
}
