/*
 * Reads JPEG or PNG bytes into an upright RGBA picture and writes one back in either format.
 * Reading goes by the first bytes and writing by the name's ending, so a misnamed file can still
 * be read. The stored orientation is applied to the pixels right after decoding, and only the
 * picture and an RGB profile are passed on.
 */
#include "cli/picture_file.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>

#include <libexif/exif-data.h>

#include "cli/codecs.h"
#include "zelvo/error.h"

namespace zelvo::cli {
namespace {

// The length is tested first, so short or empty input gives false and nothing is read past its
// end.
bool holdsAt(std::span<const std::uint8_t> bytes, std::size_t offset, std::string_view mark) {
    return bytes.size() >= offset + mark.size() && std::memcmp(&bytes[offset], mark.data(), mark.size()) == 0;
}

/// 1 to 8; 1 is upright.
int orientationIn(const std::vector<std::uint8_t>& tiff) {
    if (tiff.empty()) return 1;
    // The Exif library looks for this six-byte mark in front of the TIFF data.
    std::vector<std::uint8_t> block{'E', 'x', 'i', 'f', 0, 0};
    std::ranges::copy(tiff, std::back_inserter(block));
    const std::unique_ptr<ExifData, void (*)(ExifData*)> exif(
        exif_data_new_from_data(block.data(), static_cast<unsigned>(block.size())), exif_data_unref);
    const ExifEntry* entry = exif ? exif_content_get_entry(exif->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION) : nullptr;
    // A missing tag, another type or too few bytes count as upright; reading the value takes two
    // bytes of the entry.
    if (entry == nullptr || entry->format != EXIF_FORMAT_SHORT || entry->size < 2) return 1;
    const int orientation = exif_get_short(entry->data, exif_data_get_byte_order(exif.get()));
    return orientation >= 1 && orientation <= 8 ? orientation : 1;
}

// Walks the turned picture in order and looks up the stored pixel for each place. From 5 up, the
// sides are swapped. With orientation 6, a stored picture 4 wide and 3 high becomes 3 wide and 4
// high, and its top left pixel comes from column 0, row 2, the stored bottom left.
Picture upright(Picture stored, int orientation) {
    if (orientation == 1) return stored;
    const bool transposed = orientation >= 5;
    const bool storedRightToLeft = orientation == 2 || orientation == 3 || orientation >= 7;
    const bool storedBottomUp = orientation == 3 || orientation == 4 || orientation == 6 || orientation == 7;

    Picture turned =
        transposed ? allocatePicture(stored.height, stored.width) : allocatePicture(stored.width, stored.height);
    std::uint8_t* out = turned.rgba.data();
    for (int y = 0; y < turned.height; ++y) {
        for (int x = 0; x < turned.width; ++x, out += 4) {
            int column = transposed ? y : x;
            int row = transposed ? x : y;
            if (storedRightToLeft) column = stored.width - 1 - column;
            if (storedBottomUp) row = stored.height - 1 - row;
            std::memcpy(out, &stored.rgba[(std::size_t(row) * std::size_t(stored.width) + std::size_t(column)) * 4], 4);
        }
    }
    return turned;
}

}  // namespace

// Takes 64-bit sides so that the limits are tested before anything is narrowed to `int`. The
// pixels start as zeros, which is transparent black.
Picture allocatePicture(std::int64_t width, std::int64_t height) {
    if (!Picture::sizeIsAllowed(width, height)) {
        throw Error(std::to_string(width) + " x " + std::to_string(height) + " pixels is too large, the limits being " +
                    std::to_string(Picture::maxSide) + " a side and " + std::to_string(Picture::maxPixels / 1'000'000) +
                    " megapixels");
    }
    return {int(width), int(height), std::vector<std::uint8_t>(std::size_t(width * height) * 4)};
}

// ANDs all alpha bytes together: the result stays 255 only if each one is 255, as a single 254
// clears a bit for good. No pixels at all count as opaque.
bool isOpaque(std::span<const std::uint8_t> rgba) {
    std::uint8_t least = 255;
    for (std::size_t at = 3; at < rgba.size(); at += 4) least &= rgba[at];
    return least == 255;
}

std::optional<PictureFormat> formatOf(const Path& path) {
    std::string ending = path.extension().string();
    std::ranges::transform(ending, ending.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (ending == ".jpg" || ending == ".jpeg") return PictureFormat::Jpeg;
    if (ending == ".png") return PictureFormat::Png;
    return std::nullopt;
}

PictureFile decodePicture(std::span<const std::uint8_t> bytes) {
    const bool isJpeg = holdsAt(bytes, 0, "\xFF\xD8\xFF");
    if (!isJpeg && !holdsAt(bytes, 0, "\x89PNG")) throw Error("it is neither a JPEG nor a PNG");
    StoredPicture stored = isJpeg ? decodeJpeg(bytes) : decodePng(bytes);

    // A grey or CMYK profile would misdescribe the RGB pixels that are written.
    constexpr std::size_t colourSpaceOffset = 16;
    // A profile too short to hold the field is dropped too.
    if (!holdsAt(stored.iccProfile, colourSpaceOffset, "RGB ")) stored.iccProfile.clear();
    return {upright(std::move(stored.picture), orientationIn(stored.exif)), std::move(stored.iccProfile)};
}

PictureFile readPicture(const Path& path) {
    const std::vector<std::uint8_t> bytes = readFile(path);
    try {
        return decodePicture(bytes);
    } catch (const Error& error) {
        throw Error("cannot read " + path.string() + ": " + error.what() + "; give a whole JPEG or PNG file");
    }
}

void writePicture(const Path& path, const PictureFile& file, int jpegQuality) {
    // Settled before the file is opened, so a name with another ending is refused without touching
    // the disk.
    const auto format = formatOf(path);
    if (!format) throw Error("cannot write " + path.string() + ": name it .jpg or .png");
    writeFile(path, [&](std::FILE* output) {
        if (format == PictureFormat::Png) return encodePng(output, file);
        encodeJpeg(output, file, jpegQuality);
    });
}

}  // namespace zelvo::cli
