#pragma once

#include "cli/picture_file.h"

namespace zelvo::cli {

/// A picture as it is stored, before it is turned upright.
struct StoredPicture : PictureFile {
    /// From the TIFF header on; empty if there is none.
    std::vector<std::uint8_t> exif;
};

/// Room for the pixels. Throws Error for a size that is not allowed, which is how one is refused before decoding.
Picture allocatePicture(std::int64_t width, std::int64_t height);

// Each throws Error with the reason alone.

StoredPicture decodeJpeg(std::span<const std::uint8_t> bytes);
StoredPicture decodePng(std::span<const std::uint8_t> bytes);
void encodeJpeg(std::FILE* output, const PictureFile& file, int quality);
void encodePng(std::FILE* output, const PictureFile& file);

bool isOpaque(std::span<const std::uint8_t> rgba);

}  // namespace zelvo::cli
