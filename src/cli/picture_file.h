#pragma once

#include <optional>
#include <span>

#include "cli/files.h"
#include "zelvo/picture.h"

namespace zelvo::cli {

struct PictureFile {
    Picture picture;
    /// Empty if there is none, or none that describes RGB pixels.
    std::vector<std::uint8_t> iccProfile;
};

enum class PictureFormat { Jpeg, Png };

constexpr int defaultJpegQuality = 92;

/// By the name's ending.
std::optional<PictureFormat> formatOf(const Path& path);

/// Reads a JPEG or PNG, whatever it is named, and turns it upright. Throws Error.
PictureFile decodePicture(std::span<const std::uint8_t> bytes);
PictureFile readPicture(const Path& path);

/// A JPEG has no alpha, so what is transparent comes out white. Throws Error.
void writePicture(const Path& path, const PictureFile& file, int jpegQuality = defaultJpegQuality);

}  // namespace zelvo::cli
