// Prints what `zelvo apply` costs on a 12-megapixel JPEG, against our own decoding plus encoding of that file, and
// against libvips doing the same work on a 4000 x 3000 photo where its command is installed.

#include <algorithm>
#include <cstdio>
#include <optional>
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

// Both sizes come to 12,000,000 pixels, one upright and one lying, so the two tables measure the
// same amount of picture.
constexpr Size photoSize{3200, 3750};
constexpr Size landscapeSize{4000, 3000};
// With five times, typical() takes the sorted entry at 5 / 4 = 1, which is the second fastest run.
constexpr int runs = 5;

// The words are command line arguments with spaces between them. maxTimes bounds our time divided
// by that of decoding plus encoding. Both limits are only printed beside the results; going over
// one does not fail the run.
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

/// The same work for both: a gain and offset, and a blur of about the same radius.
struct Rival {
    const char* name;
    const char* words;
    std::vector<std::string> vipsArguments;
    // Bounds our seconds divided by those of libvips: 1.1 leaves room to be a tenth slower, 1
    // leaves none.
    double maxTimesVips;
    int maxMebibytes;
};

const std::vector<Rival> rivals{
    {"one tone control", "combination-all brightness=0.7", {"linear", "in.jpg", "out.jpg[Q=92]", "1.1", "5"}, 1.1, 200},
    {"blur, sigma 17",
     "zv_image_effect_gaussBlur Internal_Intensity=0.3",
     {"gaussblur", "in.jpg", "out.jpg[Q=92]", "17.5"},
     1,
     240},
};

/// The portrait, enlarged, with the noise of a camera, which is what makes a real JPEG slow to code.
void writePhoto(const std::string& path, Size size = photoSize) {
    Picture photo = resized(portrait().picture, size);
    Random random(1);
    for (std::size_t at = 0; at < photo.rgba.size(); at += 4) {
        // For a uniform value in [0, 1), the product truncates to 0 to 12, and the noise is -6 to
        // 6.
        const int noise = int(random.uniform() * 13) - 6;
        // One noise value goes to all three colours, and the alpha at at + 3 stays as it was. The
        // sum is clamped as an int before it is narrowed: 253 + 6 would otherwise wrap round to 3.
        for (std::size_t c = at; c < at + 3; ++c)
            photo.rgba[c] = std::uint8_t(std::clamp(photo.rgba[c] + noise, 0, 255));
    }
    cli::writePicture(path, {std::move(photo)});
}

// Only the boxes are written, without landmarks. A portrait without faces gives an empty list, not
// a missing one.
void writeFaces(const std::string& path) {
    nlohmann::json faces = nlohmann::json::array();
    for (const Face& face : portrait().analysis.faces.value_or(std::vector<Face>())) {
        faces.push_back({{"box", {face.box.x, face.box.y, face.box.width, face.box.height}}});
    }
    cli::writeTextFile(path, nlohmann::json{{"faces", faces}}.dump());
}

/// Returns the program's peak memory in MiB, or nothing if it cannot be started. A program is looked for on PATH.
std::optional<long> runProgram(std::vector<std::string> arguments) {
    // The extra element stays null and ends the argument list, as posix_spawnp requires.
    std::vector<char*> pointers(arguments.size() + 1);
    // The pointers lead into the strings of `arguments`, which is this function's own copy. It
    // must not be changed or moved from until the child has been spawned.
    std::ranges::transform(arguments, pointers.begin(), [](std::string& argument) { return argument.data(); });
    pid_t child = 0;
    // Starting at -1 makes a wait4 that fails, and so leaves the status alone, count as a failure
    // below.
    int status = -1;
    rusage usage{};
    if (posix_spawnp(&child, pointers[0], nullptr, nullptr, pointers.data(), environ) != 0) return std::nullopt;
    // wait4 reports the usage of this one child, whereas getrusage would give the largest of all
    // children waited for so far.
    wait4(child, &status, 0, &usage);
    // The raw status is zero only for a normal exit with code 0, so this also catches a child
    // ended by a signal.
    if (status != 0) throw Error(arguments[0] + " failed");
    // Linux gives ru_maxrss in KiB: 204,800 becomes 200 MiB, and a remainder is dropped.
    return usage.ru_maxrss / 1024;
}

// Words are split at white space with no regard to quotes, so no single argument can contain a
// space.
std::vector<std::string> wordsAfter(std::vector<std::string> arguments, const char* words) {
    std::istringstream stream(words);
    for (std::string word; stream >> word;) arguments.push_back(word);
    return arguments;
}

struct Measure {
    double seconds;
    long mebibytes;
};

/// The typical time and the highest peak of memory over the runs, or nothing if the program is not installed.
std::optional<Measure> measure(const std::vector<std::string>& arguments) {
    std::vector<double> times;
    long mebibytes = 0;
    for (int run = 0; run < runs; ++run) {
        std::optional<long> peak;
        // The time covers starting the process and waiting for its end, for our runner and for
        // libvips alike.
        times.push_back(secondsFor([&] { peak = runProgram(arguments); }));
        if (!peak) return std::nullopt;
        mebibytes = std::max(mebibytes, *peak);
    }
    return Measure{typical(times), mebibytes};
}

void reportRivals(const ScratchFolder& folder) {
    // This overwrites the in.jpg of the first table, so it may run only once that table is done.
    writePhoto(folder / "in.jpg", landscapeSize);
    std::printf("\n| `apply` on 4000 x 3000 | seconds | libvips | times libvips | target | MiB | libvips | target |\n");
    std::printf("| --- | ---: | ---: | ---: | ---: | ---: | ---: | ---: |\n");
    for (const Rival& rival : rivals) {
        const std::optional<Measure> ours =
            measure(wordsAfter({ZELVO_RUNNER, "apply", folder / "in.jpg", "-o", folder / "out.jpg"}, rival.words));
        std::vector<std::string> vips{"vips"};
        for (const std::string& argument : rival.vipsArguments) {
            // Only file names get the folder in front, and an option such as [Q=92] stays attached
            // to its name. Operations and numbers, such as "linear" and "1.1", pass unchanged.
            vips.push_back(argument.starts_with("in.") || argument.starts_with("out.") ? folder / argument : argument);
        }
        // Our own runner has to start, whereas a missing libvips only leaves its cells blank.
        if (!ours) throw Error("the runner cannot be started");
        const std::optional<Measure> theirs = measure(vips);
        if (!theirs) {
            std::printf("| %s | %.2f | | | %g | %ld | | %d |\n", rival.name, ours->seconds, rival.maxTimesVips,
                        ours->mebibytes, rival.maxMebibytes);
            continue;
        }
        std::printf("| %s | %.2f | %.2f | %.2f | %g | %ld | %ld | %d |\n", rival.name, ours->seconds, theirs->seconds,
                    ours->seconds / theirs->seconds, rival.maxTimesVips, ours->mebibytes, theirs->mebibytes,
                    rival.maxMebibytes);
    }
}

void report() {
    const ScratchFolder folder;
    writePhoto(folder / "in.jpg");
    writeFaces(folder / "faces.json");
    std::printf("| `apply` on 12 megapixels | seconds | times coding | target | MiB | target |\n");
    std::printf("| --- | ---: | ---: | ---: | ---: | ---: |\n");
    for (const Case& test : cases) {
        const std::vector<std::string> arguments = wordsAfter(
            {ZELVO_RUNNER, "apply", folder / "in.jpg", "-o", folder / "out.jpg", "--analysis", folder / "faces.json"},
            test.words);

        std::vector<double> coding;
        std::vector<double> applying;
        long mebibytes = 0;
        // The two are timed in turns, so that a busy machine slows both alike. Coding runs inside
        // this process, while applying also pays for a process of its own. Both write the same
        // out.jpg, which nothing reads back.
        for (int run = 0; run < runs; ++run) {
            coding.push_back(
                secondsFor([&] { cli::writePicture(folder / "out.jpg", cli::readPicture(folder / "in.jpg")); }));
            applying.push_back(secondsFor([&] { mebibytes = runProgram(arguments).value_or(0); }));
        }
        std::printf("| %s | %.2f | %.1f | %g | %ld | %d |\n", test.name, typical(applying),
                    typical(applying) / typical(coding), test.maxTimes, mebibytes, test.maxMebibytes);
    }
    reportRivals(folder);
}

}  // namespace
}  // namespace zelvo::test

// An exception is what makes the exit code 1; a missed target does not.
int main() try { zelvo::test::report(); } catch (const std::exception& error) {
    std::fprintf(stderr, "zelvo_apply_bench: %s\n", error.what());
    return 1;
}
