// Shows the corrected portrait, once there is one for a view wider than the narrowest.
#pragma neutral(_MainTex)

strength sampler2D sceneNormalMask;
uniform int isOriginal;

void main() {
    fragColor = isOriginal > 1 ? pixelOf(sceneNormalMask) : pixelOf(_MainTex);
}
