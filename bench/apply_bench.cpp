// Prints what `zelvo apply` costs on a 12-megapixel JPEG, against our own decoding plus encoding of that file.

#include <algorithm>
#include <cstdio>
#include <sstream>

#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cli/huge_pages.h"
#include "cli/picture_file.h"
#include "core/random.h"
#include "stopwatch.h"
#include "support/scratch_folder.h"
#include "trials/pictures.h"
#include "trials/subject.h"
#include "zelvo/error.h"

namespace zelvo::test {
namespace {

constexpr Size photoSize{3200, 3750};
constexpr int runs = 5;

struct Case {
    const char* name;
    const char* words;
    double maxTimes;
    int maxMebibytes;
};

const std::vector<Case> cases{
    {"one tone control", "combination-all brightness=0.7", 2.5, 400},
    {"skin, makeup, reshape and tone",
     "ZV_Auto smooth=0.6 ZVMakeupAll ZVMakeupAll=0.5 fd_v6_all fd_eye=0.7 fd_vface=0.4 combination-all brightness=0.6",
     6, 1024},
};

/// The portrait, enlarged, with the noise of a camera, which is what makes a real JPEG slow to code.
void writePhoto(const std::string& path) {
    Picture photo = resized(portrait().picture, photoSize);
    Random random(1);
    for (std::size_t at = 0; at < photo.rgba.size(); at += 4) {
        const int noise = int(random.uniform() * 13) - 6;
        for (std::size_t c = at; c < at + 3; ++c)
            photo.rgba[c] = std::uint8_t(std::clamp(photo.rgba[c] + noise, 0, 255));
    }
    cli::writePicture(path, {std::move(photo)});
}

void writeFaces(const std::string& path) {
    nlohmann::json faces = nlohmann::json::array();
    for (const Face& face : portrait().analysis.faces.value_or(std::vector<Face>())) {
        faces.push_back({{"box", {face.box.x, face.box.y, face.box.width, face.box.height}}});
    }
    cli::writeTextFile(path, nlohmann::json{{"faces", faces}}.dump());
}

/// Returns the runner's peak memory in MiB.
long runRunner(std::vector<std::string> arguments) {
    std::vector<char*> pointers(arguments.size() + 1);
    std::ranges::transform(arguments, pointers.begin(), [](std::string& argument) { return argument.data(); });
    pid_t child = 0;
    int status = -1;
    rusage usage{};
    if (posix_spawn(&child, pointers[0], nullptr, nullptr, pointers.data(), environ) == 0)
        wait4(child, &status, 0, &usage);
    if (status != 0) throw Error("the runner failed");
    return usage.ru_maxrss / 1024;
}

void report() {
    const ScratchFolder folder;
    writePhoto(folder / "in.jpg");
    writeFaces(folder / "faces.json");
    std::printf("| `apply` on 12 megapixels | seconds | times coding | target | MiB | target |\n");
    std::printf("| --- | ---: | ---: | ---: | ---: | ---: |\n");
    for (const Case& test : cases) {
        std::vector<std::string> arguments{ZELVO_RUNNER,       "apply",      folder / "in.jpg",    "-o",
                                           folder / "out.jpg", "--analysis", folder / "faces.json"};
        std::istringstream words(test.words);
        for (std::string word; words >> word;) arguments.push_back(word);

        std::vector<double> coding;
        std::vector<double> applying;
        long mebibytes = 0;
        for (int run = 0; run < runs; ++run) {
            coding.push_back(
                secondsFor([&] { cli::writePicture(folder / "out.jpg", cli::readPicture(folder / "in.jpg")); }));
            applying.push_back(secondsFor([&] { mebibytes = runRunner(arguments); }));
        }
        std::printf("| %s | %.2f | %.1f | %g | %ld | %d |\n", test.name, typical(applying),
                    typical(applying) / typical(coding), test.maxTimes, mebibytes, test.maxMebibytes);
    }
}

}  // namespace
}  // namespace zelvo::test

int main() try { zelvo::test::report(); } catch (const std::exception& error) {
    std::fprintf(stderr, "zelvo_apply_bench: %s\n", error.what());
    return 1;
}
