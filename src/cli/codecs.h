#pragma once

#include <cstdio>
#include <memory>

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

/// Writes a JPEG a band of whole rows at a time, top first, so that the picture need not stand whole anywhere.
class JpegWriter {
public:
    JpegWriter(std::FILE* output, int width, int height, const std::vector<std::uint8_t>& iccProfile, int quality);
    JpegWriter(const JpegWriter&) = delete;
    JpegWriter& operator=(const JpegWriter&) = delete;
    ~JpegWriter();

    void write(std::span<const std::uint8_t> rows);
    /// After the last row.
    void finish();

private:
    struct Codec;
    std::unique_ptr<Codec> codec_;
};

bool isOpaque(std::span<const std::uint8_t> rgba);

}  // namespace zelvo::cli
