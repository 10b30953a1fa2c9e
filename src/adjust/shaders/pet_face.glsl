// The face of a pet, which is not skin however much its fur looks like it. Positions are in picture space.

uniform float u_face_pet_type;  // 1 for a cat and 2 for a dog; the mesh already follows it.

#pragma vertex
void main() {
    place(vec4(2.0 * position.x - 1.0, 1.0 - 2.0 * position.y, 0.0, 1.0));
}

#pragma fragment
void main() {
    fragColor = vec4(0.0, 0.0, 0.0, 1.0);
}
