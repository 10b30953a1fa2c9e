#pragma neutral(u_dstTex)

// How much of the snapshot shows: what "u_blend" leaves, for as long as the snapshot belongs to the picture.
strength float snapshotShare;
uniform sampler2D u_srcTex;
uniform sampler2D u_dstTex;

void main() {
    fragColor = mix(pixelOf(u_dstTex), pixelOf(u_srcTex), snapshotShare);
}
