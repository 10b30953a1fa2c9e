/*
 * Decodes and encodes JPEG through the libjpeg interface, with pixels held as four bytes each.
 * Library calls that can fail run inside Errors::guard, where an error jumps back and becomes an
 * Error. decodeJpeg reads the header, gets room for the pixels, which refuses a bad size, and only
 * then decodes. JpegWriter keeps a compressor open between calls: the constructor starts the file,
 * write adds whole rows from the top, and finish ends it.
 */
#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <jpeglib.h>
// Needs the configuration that jpeglib.h brings.
#include <jerror.h>

#include "cli/codecs.h"
#include "zelvo/error.h"

namespace zelvo::cli {
namespace {

constexpr int exifMarker = JPEG_APP0 + 1;
constexpr int iccMarker = JPEG_APP0 + 2;
/// A progressive file can cost a whole pass over the picture for a few bytes. Real ones have about ten scans.
constexpr int maxScans = 500;
/// From this quality on, colour keeps its full resolution.
constexpr int fullColourQuality = 95;

/// Turns the library's errors, which jump, into exceptions.
class Errors : jpeg_error_mgr {
public:
    template <class Codec>
    explicit Errors(Codec& codec) : jpeg_error_mgr{} {
        // The codec keeps a pointer to this object, which must therefore stay where it is and
        // outlive the codec's use. The defaults go in first, because they would overwrite the two
        // handlers set below.
        codec.err = jpeg_std_error(this);
        error_exit = [](j_common_ptr failed) { std::longjmp(static_cast<Errors*>(failed->err)->jump_, 1); };
        // Warnings come with a negative level and become errors here, while trace messages, from
        // level 0 up, are dropped.
        emit_message = [](j_common_ptr source, int level) {
            // The library would fill in damaged or missing data with grey and carry on.
            if (level < 0 && !isHarmless(source->err->msg_code)) source->err->error_exit(source);
        };
    }

    /// A jump skips destructors, so `calls` must not own anything.
    template <class Codec, class Calls>
    void guard(Codec& codec, Calls calls) {
        // The first return gives 0 and runs the calls, and a jump returns here with 1. The target
        // is valid only while guard is running, so a call that can fail must not be made outside
        // it.
        if (setjmp(jump_) == 0) return calls();
        std::array<char, JMSG_LENGTH_MAX> text{};
        format_message(reinterpret_cast<j_common_ptr>(&codec), text.data());
        throw Error(text.data());
    }

private:
    static bool isHarmless(int warning) {
        // These concern header fields and the colour profile and not damaged picture data, so
        // decoding goes on.
        return warning == JWRN_JFIF_MAJOR || warning == JWRN_BOGUS_ICC || warning == JWRN_ADOBE_XFORM;
    }

    std::jmp_buf jump_{};
};

/// Four-colour files store how much of each ink is absent.
void inksToRgba(std::span<std::uint8_t> pixels) {
    for (std::size_t at = 0; at < pixels.size(); at += 4) {
        // Each colour is scaled by the fourth byte and rounded: 200 with 128 gives (25600 + 127) /
        // 255 = 100. The fourth byte is needed for all three, so it turns into opaque alpha only
        // afterwards.
        for (std::size_t c = 0; c < 3; ++c)
            pixels[at + c] = std::uint8_t((pixels[at + c] * pixels[at + 3] + 127) / 255);
        pixels[at + 3] = 255;
    }
}

void layOverWhite(std::span<const std::uint8_t> rgba, std::span<std::uint8_t> flat) {
    for (std::size_t at = 0; at < rgba.size(); ++at) {
        // Setting the two lowest bits of the index finds the alpha of the same pixel: byte 5 uses
        // byte 7. Black at alpha 128 gives 255 - 128 = 127. This needs a span that starts at a
        // whole pixel.
        flat[at] = std::uint8_t(255 - ((255 - rgba[at]) * rgba[at | 3U] + 127) / 255);
    }
}

void readMetadata(jpeg_decompress_struct& codec, Errors& errors, StoredPicture& stored) {
    // The length is given because the header holds zero bytes, at which a plain literal would end.
    constexpr std::string_view exifHeader("Exif\0\0", 6);
    for (jpeg_saved_marker_ptr marker = codec.marker_list; marker != nullptr; marker = marker->next) {
        const std::string_view data(reinterpret_cast<const char*>(marker->data), marker->data_length);
        // This marker type also carries other data, such as XMP, so the header decides. The first
        // match is kept.
        if (marker->marker == exifMarker && data.starts_with(exifHeader) && stored.exif.empty()) {
            stored.exif.assign(data.begin() + exifHeader.size(), data.end());
        }
    }
    JOCTET* profile = nullptr;
    unsigned length = 0;
    errors.guard(codec, [&] { jpeg_read_icc_profile(&codec, &profile, &length); });
    // The library allocates the profile with malloc, so free releases it. Without a profile the
    // pointer is null and the length 0, which gives an empty vector.
    const std::unique_ptr<JOCTET, void (*)(void*)> owner(profile, std::free);
    stored.iccProfile.assign(profile, profile + length);
}

}  // namespace

StoredPicture decodeJpeg(std::span<const std::uint8_t> bytes) {
    jpeg_decompress_struct codec{};
    Errors errors(codec);
    // Declared after `errors`, so the codec is destroyed while its error handler still exists. The
    // codec starts zeroed, so this also works if its creation fails.
    const std::unique_ptr<jpeg_decompress_struct, void (*)(j_decompress_ptr)> owner(&codec, jpeg_destroy_decompress);
    jpeg_progress_mgr progress{[](j_common_ptr common) {
        if (reinterpret_cast<j_decompress_ptr>(common)->input_scan_number <= maxScans) return;
        common->err->msg_code = JERR_BAD_PROG_SCRIPT;
        common->err->error_exit(common);
    }};
    errors.guard(codec, [&] {
        jpeg_create_decompress(&codec);
        // Set after the creation, which clears the struct except for the error handler and the
        // client data.
        codec.progress = &progress;
        jpeg_mem_src(&codec, bytes.data(), bytes.size());
        // The library discards these markers unless told to keep them before it reads the header.
        jpeg_save_markers(&codec, exifMarker, 0xFFFF);
        jpeg_save_markers(&codec, iccMarker, 0xFFFF);
        jpeg_read_header(&codec, TRUE);
    });

    // Stands between the guards because it owns memory and may throw, and a jump would skip its
    // destructor.
    StoredPicture stored{{allocatePicture(codec.image_width, codec.image_height)}};
    readMetadata(codec, errors, stored);
    // The library does not convert four inks to RGB, so they are read as they are and converted
    // below. Both layouts take four bytes a pixel, so the row arithmetic is the same.
    const bool inks = codec.num_components == 4;
    errors.guard(codec, [&] {
        codec.out_color_space = inks ? JCS_CMYK : JCS_EXT_RGBA;
        jpeg_start_decompress(&codec);
        while (codec.output_scanline < codec.output_height) {
            JSAMPROW row = &stored.picture.rgba[std::size_t(codec.output_scanline) * codec.output_width * 4];
            jpeg_read_scanlines(&codec, &row, 1);
        }
        jpeg_finish_decompress(&codec);
    });
    if (inks) inksToRgba(stored.picture.rgba);
    return stored;
}

struct JpegWriter::Codec {
    jpeg_compress_struct codec{};
    Errors errors{codec};
    // Declared after the codec and its errors, so that it is destroyed before them.
    const std::unique_ptr<jpeg_compress_struct, void (*)(j_compress_ptr)> owner{&codec, jpeg_destroy_compress};
    std::vector<std::uint8_t> flat;
};

JpegWriter::JpegWriter(std::FILE* output, int width, int height, const std::vector<std::uint8_t>& iccProfile,
                       int quality)
    : codec_(std::make_unique<Codec>()) {
    jpeg_compress_struct& codec = codec_->codec;
    // One row long, and write takes its size as the length of a row.
    codec_->flat.resize(std::size_t(width) * 4);
    codec_->errors.guard(codec, [&] {
        jpeg_create_compress(&codec);
        jpeg_stdio_dest(&codec, output);
        codec.image_width = JDIMENSION(width);
        codec.image_height = JDIMENSION(height);
        codec.input_components = 4;
        codec.in_color_space = JCS_EXT_RGBA;
        jpeg_set_defaults(&codec);
        jpeg_set_quality(&codec, quality, TRUE);
        // By default brightness has two samples each way for every colour sample, and a factor of
        // 1 makes them equal. This has to follow jpeg_set_defaults, which would reset it.
        if (quality >= fullColourQuality) codec.comp_info[0].h_samp_factor = codec.comp_info[0].v_samp_factor = 1;
        jpeg_start_compress(&codec, TRUE);
        // The profile has to go between the start and the first row.
        if (!iccProfile.empty()) jpeg_write_icc_profile(&codec, iccProfile.data(), unsigned(iccProfile.size()));
    });
}

// Defined here because Codec is incomplete in the header, and unique_ptr needs the whole type to
// delete it.
JpegWriter::~JpegWriter() = default;

void JpegWriter::write(std::span<const std::uint8_t> rows) {
    jpeg_compress_struct& codec = codec_->codec;
    std::vector<std::uint8_t>& flat = codec_->flat;
    codec_->errors.guard(codec, [&] {
        // Steps a row at a time, so the span must hold whole rows, or the last subspan would reach
        // past its end.
        for (std::size_t at = 0; at < rows.size(); at += flat.size()) {
            const auto pixels = rows.subspan(at, flat.size());
            // The library only reads the rows that it is given.
            auto* row = const_cast<JSAMPLE*>(pixels.data());
            // An opaque row goes to the library without a copy, and only the others are laid over
            // white.
            if (!isOpaque(pixels)) {
                layOverWhite(pixels, flat);
                row = flat.data();
            }
            jpeg_write_scanlines(&codec, &row, 1);
        }
    });
}

// The library reports an error if fewer rows than the stated height were written.
void JpegWriter::finish() {
    codec_->errors.guard(codec_->codec, [&] { jpeg_finish_compress(&codec_->codec); });
}

void encodeJpeg(std::FILE* output, const PictureFile& file, int quality) {
    const Picture& picture = file.picture;
    JpegWriter writer(output, picture.width, picture.height, file.iccProfile, quality);
    writer.write(picture.rgba);
    writer.finish();
}

}  // namespace zelvo::cli
