// The distance between the eyes in a usual portrait, as a share of the picture's shorter side.
const float assumedFaceUnit = 0.16;
