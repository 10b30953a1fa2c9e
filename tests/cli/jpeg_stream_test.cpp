/*
 * Checks that a JPEG written band by band equals one written in a single piece, and that a stream
 * which does not finish leaves the target file alone. Bands must come from the top without gaps,
 * and finish() has to follow the last one. The failure tests put an old file in place first, then
 * look at its text and at the number of files in the folder, so that leftovers show up too.
 */
#include "cli/jpeg_stream.h"

#include "cli/picture_file.h"
#include "support/rig.h"
#include "support/scratch_folder.h"
#include "zelvo/error.h"

namespace zelvo::test {
namespace {

/// Half of it transparent, which a JPEG lays over white row by row.
const Picture picture =
    makePicture({24, 40}, [](int x, int y) { return Pixel(x * 10, y * 6, 90, x < 12 ? 255 : 100); });

/// Past the picture's last row, its rows come again from the top.
PictureBand band(int firstRow, int rows) {
    // Four bytes per pixel. A band must not run across the last row: the start wraps round, but
    // the rows after it are copied in one piece.
    const auto bytes = std::size_t(picture.width) * 4;
    const auto from = picture.rgba.begin() + std::ptrdiff_t(bytes * std::size_t(firstRow % picture.height));
    // The first row is passed on unwrapped, so a band past the end still says so: at row 40 it
    // holds the pixels of row 0 but is labelled 40.
    return {firstRow, picture.height, {picture.width, rows, {from, from + std::ptrdiff_t(bytes * std::size_t(rows))}}};
}

/// Sends the bands of these heights, one after the other from the top.
void send(cli::JpegStream& stream, const std::vector<int>& heights) {
    int firstRow = 0;
    for (const int rows : heights) {
        stream.add(band(firstRow, rows));
        firstRow += rows;
    }
}

TEST(JpegStream, WritesWhatTheWholePictureWouldHowEverItIsCut) {
    const ScratchFolder folder;
    const std::vector<std::uint8_t> profile(200, 7);
    cli::writePicture(folder / "whole.jpg", {picture, profile}, 90);
    // Each cut adds up to the 40 rows. The last has bands that begin and end inside the 8 row
    // blocks of a JPEG, so the stream has to carry rows over from band to band.
    const std::vector<std::vector<int>> cuts{{40}, {1, 39}, {16, 16, 8}, {5, 30, 1, 4}};
    for (const std::vector<int>& heights : cuts) {
        cli::JpegStream stream(folder / "bands.jpg", profile, 90);
        send(stream, heights);
        stream.finish();
        // The number of bands differs for each cut, so it is enough to name the one that failed.
        EXPECT_EQ(cli::readFile(folder / "bands.jpg"), cli::readFile(folder / "whole.jpg")) << heights.size();
    }
}

TEST(JpegStream, AStreamThatFailsLeavesWhatWasThere) {
    struct Failure {
        std::string_view what;
        std::function<void(cli::JpegStream&)> send;
    };
    const std::vector<Failure> failures{
        {"too few rows",
         [](cli::JpegStream& stream) {
             send(stream, {16, 16});
         }},
        {"too many rows",
         [](cli::JpegStream& stream) {
             send(stream, {16, 16, 8, 8});
         }},
        {"no band at all", [](cli::JpegStream&) {}},
    };
    for (const Failure& failure : failures) {
        const ScratchFolder folder;
        cli::writeTextFile(folder / "a.jpg", "old");
        cli::JpegStream stream(folder / "a.jpg", {}, 90);
        // The error may come from a band or from finish(), so both are inside.
        EXPECT_THROW(
            {
                failure.send(stream);
                stream.finish();
            },
            Error)
            << failure.what;
        // The stream is still alive here. The failure itself has to clean up, without waiting for
        // the destructor.
        EXPECT_EQ(cli::readTextFile(folder / "a.jpg"), "old") << failure.what;
        EXPECT_EQ(folder.fileCount(), 1) << failure.what;
    }
}

TEST(JpegStream, AStreamGivenUpOrUnwritableWritesNothing) {
    const ScratchFolder folder;
    cli::writeTextFile(folder / "a.jpg", "old");
    {
        cli::JpegStream stream(folder / "a.jpg", {}, 90);
        send(stream, {16});
    }
    EXPECT_EQ(cli::readTextFile(folder / "a.jpg"), "old");
    EXPECT_EQ(folder.fileCount(), 1);

    // Opened outside the check below, so a folder that does not exist must not make the
    // constructor throw; the error has to come with the bands or at the end.
    cli::JpegStream stream(folder / "missing/a.jpg", {}, 90);
    EXPECT_THAT(
        [&] {
            send(stream, {16, 16, 8});
            stream.finish();
        },
        testing::ThrowsMessage<Error>(testing::HasSubstr("cannot write")));
}

}  // namespace
}  // namespace zelvo::test
