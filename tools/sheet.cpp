// zelvo_sheet PICTURE FOLDER: works every package on the picture as its trial says, and writes FOLDER/PACKAGE.png.

#include <cstdio>

#include "analysis/analyzer.h"
#include "player/declarations.h"
#include "trials/trial_run.h"

namespace zelvo::test {
namespace {

/// Once for all packages.
Analysis withFacesOf(const Picture& picture) {
    Analyzer analyzer(Settings().faceModel);
    analyzer.setPicture(std::make_shared<AlgorithmImage>(picture));
    Analysis analysis{.faces = std::vector<Face>()};
    for (const FaceRecords& found : *analyzer.faces()) {
        Face& face = analysis.faces->emplace_back(Face{.box = found.base.faceBox});
        for (const glm::vec2 point : found.base.points106) face.points.push_back({point.x, point.y});
    }
    return analysis;
}

void render(const Package& package, const Subject& subject, const cli::Path& folder) {
    const std::vector<TrialMove> moves = movesOf(package);
    // Nobody pushes a whole panel of sliders far at once.
    const double share = moves.size() > 8 ? 0.3 : 0.7;
    TrialRun run(package, subject);
    for (const TrialMove& move : moves) run.move(move, std::lerp(move.neutral, fullValueOf(move), share));
    cli::writePicture(folder / (package.name + ".png"), {run.picture()});
}

}  // namespace
}  // namespace zelvo::test

int main(int argc, char** argv) try {
    using namespace zelvo;
    if (argc != 3) throw std::runtime_error("give a picture and a folder");
    const Picture picture = cli::readPicture(argv[1]).picture;
    const test::Subject subject{picture, test::withFacesOf(picture)};
    for (const Package& package : allPackages()) test::render(package, subject, argv[2]);
} catch (const std::exception& error) {
    std::fprintf(stderr, "zelvo_sheet: %s\n", error.what());
    return 1;
}
