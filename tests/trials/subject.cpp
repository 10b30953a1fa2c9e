#include "trials/subject.h"

#include "cli/picture_file.h"
#include "trials/pictures.h"

namespace zelvo::test {
namespace {

Picture sample() {
    return cli::readPicture(ZELVO_SAMPLE_PORTRAIT).picture;
}

}  // namespace

Subject portrait() {
    static const Subject subject{resized(sample(), {256, 300})};
    return subject;
}

Subject benchmarkPortrait() {
    static const Subject subject = [] {
        constexpr Size frame{1920, 1080};
        const Picture enlarged = resized(sample(), {1280, 1500});
        // The portrait stands in the middle, and the sides mirror its margins.
        const int left = (frame.width - enlarged.width) / 2;
        return Subject{makePicture(frame, [&](int x, int y) {
            const int column = std::abs(x - left);
            return pixelAt(enlarged, std::min(column, 2 * enlarged.width - 1 - column), y);
        })};
    }();
    return subject;
}

}  // namespace zelvo::test
