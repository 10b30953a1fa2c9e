/*
 * Writes pictures to a scratch folder and reads them back, covering pixels, colour profiles,
 * orientation, unusual PNG formats, damaged data and failed writes. Most tests start from a file
 * made by the project's own writer and then change its bytes, so each one differs from a good file
 * in a single known way. Where that writer cannot produce a format, libpng writes the file
 * directly.
 */
#include "cli/picture_file.h"

#include <png.h>
#include <zlib.h>

#include "support/rig.h"
#include "support/scratch_folder.h"
#include "zelvo/error.h"

namespace zelvo::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

class PictureFiles : public testing::Test {
protected:
    // The extension in the name selects the format. Quality 100 keeps JPEG losses small enough for
    // the pixel checks.
    Bytes encoded(const cli::PictureFile& file, const std::string& name) const {
        cli::writePicture(folder / name, file, 100);
        return cli::readFile(folder / name);
    }

    ScratchFolder folder;
};

/// The least that libpng accepts as a profile: a header, no tags, and padding that does not compress away.
Bytes rgbProfile() {
    Bytes profile = colourfulPicture({16, 8}).rgba;
    // Clears the 128 byte header and the tag count of 4 bytes that follows it, so the profile has
    // no tags.
    std::fill_n(profile.begin(), 132, 0);
    const auto put = [&](std::ptrdiff_t at, std::string_view text) { std::ranges::copy(text, profile.begin() + at); };
    // The header begins with the profile's size, highest byte first: 16 * 8 * 4 = 512 bytes is 2 *
    // 256.
    profile[2] = 2;
    put(12, "mntrRGB XYZ ");
    put(36, "acsp");
    // The length is given because the text contains zero bytes, and the first would otherwise end
    // it.
    put(68, {"\0\0\xF6\xD6\0\1\0\0\0\0\xD3\x2D", 12});
    return profile;
}

TEST_F(PictureFiles, PngKeepsEveryByteAndBothFormatsKeepTheProfile) {
    const cli::PictureFile file{makePicture({5, 3}, [](int x, int y) { return Pixel(x * 50, y * 90, 7, x * 60); }),
                                rgbProfile()};
    const cli::PictureFile png = cli::decodePicture(encoded(file, "a.png"));
    EXPECT_TRUE(matches(png.picture, file.picture, 0));
    EXPECT_EQ(png.iccProfile, file.iccProfile);

    const cli::PictureFile jpeg = cli::decodePicture(encoded(file, "a.JPG"));
    EXPECT_EQ(jpeg.iccProfile, file.iccProfile);
    // This pixel is stored with a green of 0 and an alpha of 0, so a high green can only come from
    // the white behind it.
    EXPECT_GT(pixelAt(jpeg.picture, 0, 0).g, 245) << "transparent comes out white";
}

TEST_F(PictureFiles, ExifOrientationIsApplied) {
    // Where the stored top left corner ends up, for orientations 1 to 8.
    const std::vector<glm::vec2> corners{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // The white square fills exactly one 8 by 8 JPEG block, so its edge does not blur into the
    // corner that is checked.
    const Bytes plain =
        encoded({makePicture({32, 16}, [](int x, int y) { return Pixel(glm::ivec3(x < 8 && y < 8 ? 255 : 0), 255); })},
                "a.jpg");
    for (std::uint8_t orientation = 1; orientation <= 8; ++orientation) {
        const Bytes exif{0xFF, 0xE1, 0,    34,   'E', 'x', 'i', 'f', 0, 0, 'M', 'M',         0, 42, 0, 0, 0, 8,
                         0,    1,    0x01, 0x12, 0,   3,   0,   0,   0, 1, 0,   orientation, 0, 0,  0, 0, 0, 0};
        Bytes bytes = plain;
        // Goes in after the first two bytes, because a JPEG has to begin with its start marker.
        bytes.insert(bytes.begin() + 2, exif.begin(), exif.end());
        const Picture picture = cli::decodePicture(bytes).picture;
        // Orientations 5 to 8 swap the sides. Their corners repeat those of 1 to 4, so the width
        // is what tells the two groups apart.
        EXPECT_EQ(picture.width, orientation < 5 ? 32 : 16);
        EXPECT_GT(pixelNear(picture, corners[orientation - 1U]).g, 200) << int(orientation);
    }
}

TEST_F(PictureFiles, GreyPaletteAndDeepPngsBecomeRgba) {
    const auto decoded = [&](png_uint_32 format, const void* pixel, const void* palette = nullptr) {
        // The number of palette entries matters for the palette format alone; libpng ignores it
        // for the others.
        png_image image{.version = PNG_IMAGE_VERSION, .width = 1, .height = 1, .format = format, .colormap_entries = 2};
        EXPECT_TRUE(png_image_write_to_file(&image, (folder / "a.png").c_str(), 0, pixel, 0, palette));
        return pixelAt(cli::readPicture(folder / "a.png").picture, 0, 0);
    };
    EXPECT_EQ(decoded(PNG_FORMAT_GA, Bytes{90, 40}.data()), Pixel(90, 90, 90, 40));
    EXPECT_EQ(decoded(PNG_FORMAT_RGBA_COLORMAP, Bytes{1}.data(), Bytes{0, 0, 0, 255, 1, 2, 3, 4}.data()),
              Pixel(1, 2, 3, 4));
    // Written with 16 bits per channel. 0x8080 is 128 * 257, so it becomes exactly 128 if the
    // values are just scaled down, with no gamma applied.
    EXPECT_EQ(decoded(PNG_FORMAT_LINEAR_RGB, std::vector<std::uint16_t>{0xFFFF, 0x8080, 0}.data()),
              Pixel(255, 128, 0, 255));
}

TEST_F(PictureFiles, DamagedAndOversizedFilesAreRefused) {
    const cli::PictureFile file{colourfulPicture({64, 64})};
    for (const char* name : {"a.jpg", "a.png"}) {
        const Bytes whole = encoded(file, name);
        // The last length lacks a mere two bytes, so a file that is almost complete must be
        // refused too.
        for (const std::size_t length : {std::size_t(0), std::size_t(10), whole.size() / 2, whole.size() - 2}) {
            EXPECT_THROW(cli::decodePicture(std::span(whole).first(length)), Error) << name << " cut to " << length;
        }
    }
    Bytes corrupt = encoded(file, "a.png");
    corrupt[corrupt.size() / 2] ^= 0xFFU;
    EXPECT_THROW(cli::decodePicture(corrupt), Error);

    Bytes huge = encoded(file, "a.png");
    // Overwrites the width in the PNG header, then renews the checksum over the header's type and
    // its 13 bytes of data. With the old checksum the file would be refused as damaged before its
    // size mattered.
    png_save_uint_32(&huge[16], 60000);
    png_save_uint_32(&huge[29], static_cast<png_uint_32>(crc32(0, &huge[12], 17)));
    EXPECT_THAT([&] { cli::decodePicture(huge); }, testing::ThrowsMessage<Error>(testing::HasSubstr("too large")));
}

TEST_F(PictureFiles, AFailedWriteLeavesWhatWasThere) {
    cli::writeTextFile(folder / "a", "old");
    // Fails after some text has been written, so a writer that worked on the target directly would
    // have destroyed the old content.
    const auto failHalfway = [](std::FILE* file) {
        std::fputs("new", file);
        throw Error("no luck");
    };
    EXPECT_THROW(cli::writeFile(folder / "a", failHalfway), Error);
    EXPECT_EQ(cli::readTextFile(folder / "a"), "old");
    EXPECT_EQ(folder.fileCount(), 1);
    // On Linux, writing to this device fails as if the disk were full, and the system's reason has
    // to reach the message.
    EXPECT_THAT([] { cli::writeTextFile("/dev/full", "text"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("No space")));
}

}  // namespace
}  // namespace zelvo::test
