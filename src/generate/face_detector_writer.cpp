// dlib keeps its face detector compressed in its headers and unpacks it each time it is asked for it, which takes a
// few hundred milliseconds; the library carries the unpacked bytes instead, written by this program at build time.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <dlib/image_processing/frontal_face_detector.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " OUTPUT.cpp\n";
        return 2;
    }
    std::ostringstream serialized;
    dlib::serialize(dlib::get_frontal_face_detector(), serialized);
    const std::string bytes = serialized.str();

    std::ostringstream code;
    code << "#include <string_view>\nnamespace zelvo {\nnamespace {\nconstexpr char bytes[] =";
    constexpr std::size_t perLine = 32;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        if (at % perLine == 0) code << "\n    \"";
        char octal[5];
        std::snprintf(octal, sizeof octal, "\\%03o", static_cast<unsigned char>(bytes[at]));
        code << octal;
        if (at % perLine == perLine - 1 || at + 1 == bytes.size()) code << '"';
    }
    code
        << ";\n}  // namespace\nextern const std::string_view serializedFaceDetector;\n"
        << "constinit const std::string_view serializedFaceDetector{bytes, sizeof bytes - 1};\n}  // namespace zelvo\n";

    std::ofstream out(argv[1], std::ios::binary);
    out << code.str();
    out.close();
    if (!out) {
        std::cerr << "cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
