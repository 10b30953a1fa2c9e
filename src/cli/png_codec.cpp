/*
 * Decodes PNG bytes into rows of 8-bit RGBA and encodes such rows again. Both directions make a
 * `Codec` that owns the library's state, and run the reading or writing calls inside `guard`, the
 * place to which `fail` jumps back. Decoding takes the header first, then allocates the picture
 * outside any guard, then reads the pixels in a second one.
 */
#include <array>
#include <cstring>

#include <png.h>

#include "cli/codecs.h"
#include "zelvo/error.h"

namespace zelvo::cli {
namespace {

/// Photographs hardly shrink further at higher levels, which take several times as long.
constexpr int compressionLevel = 3;

/// Owns the library's state for one file and turns its errors, which jump, into exceptions.
class Codec {
public:
    enum class Direction { Read, Write };

    explicit Codec(Direction direction) : direction_(direction) {
        const auto create = direction == Direction::Read ? png_create_read_struct : png_create_write_struct;
        // The library hands `this` back to `fail`, so the object must stay at its address.
        // Warnings are dropped.
        png = create(PNG_LIBPNG_VER_STRING, this, fail, [](png_structp, png_const_charp) {});
        // A null `png` gives a null `info` too, so `guard` needs to test only the latter.
        info = png_create_info_struct(png);
    }
    Codec(const Codec&) = delete;
    Codec& operator=(const Codec&) = delete;
    ~Codec() {
        if (direction_ == Direction::Read) {
            png_destroy_read_struct(&png, &info, nullptr);
        } else {
            png_destroy_write_struct(&png, &info);
        }
    }

    /// A jump skips destructors, so `calls` must not own anything.
    template <class Calls>
    void guard(Calls calls) {
        // Thrown here and not in the constructor, because a constructor that throws gets no
        // destructor call and `png` would leak.
        if (info == nullptr) throw std::bad_alloc();
        // Gives 0 when the target is set. After an error it returns a second time with another
        // value, and control falls through to the throw with the text that `fail` stored.
        if (setjmp(png_jmpbuf(png)) == 0) return calls();
        throw Error(reason_.data());
    }

    png_structp png = nullptr;
    png_infop info = nullptr;

private:
    static void fail(png_structp failed, png_const_charp text) {
        auto& reason = static_cast<Codec*>(png_get_error_ptr(failed))->reason_;
        // Copies at most 199 characters, so the last zero of the array stays and a cut text is
        // still terminated.
        std::strncpy(reason.data(), text, reason.size() - 1);
        // The library requires that an error handler does not return.
        png_longjmp(failed, 1);
    }

    Direction direction_;
    std::array<char, 200> reason_{};
};

void readBytes(png_structp png, png_bytep out, std::size_t count) {
    // This is the caller's own span; shrinking it below moves the reading position.
    auto& rest = *static_cast<std::span<const std::uint8_t>*>(png_get_io_ptr(png));
    // Does not return: it jumps out through `fail`, so the copy is not reached.
    if (count > rest.size()) png_error(png, "the file is truncated");
    std::memcpy(out, rest.data(), count);
    rest = rest.subspan(count);
}

png_bytep rowOf(Picture& picture, int y) {
    return &picture.rgba[std::size_t(y) * std::size_t(picture.width) * 4];
}

}  // namespace

StoredPicture decodePng(std::span<const std::uint8_t> bytes) {
    Codec codec(Codec::Direction::Read);
    png_structp png = codec.png;
    png_infop info = codec.info;
    codec.guard([&] {
        png_set_read_fn(png, &bytes, readBytes);
        png_read_info(png, info);
    });

    StoredPicture stored{{allocatePicture(png_get_image_width(png, info), png_get_image_height(png, info))}};
    codec.guard([&] {
        // These conversions bring each kind of PNG to four bytes a pixel, on which `rowOf` relies:
        // palettes, low bit depths and transparency chunks are expanded, 16 bits become 8, grey
        // becomes RGB, and alpha 255 is added where there is none.
        png_set_expand(png);
        png_set_scale_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
        // Seven for an interlaced file, otherwise one. Later passes complete the same rows, so
        // these must keep what earlier ones wrote.
        const int passes = png_set_interlace_handling(png);
        png_read_update_info(png, info);
        for (int pass = 0; pass < passes; ++pass) {
            for (int y = 0; y < stored.picture.height; ++y) png_read_row(png, rowOf(stored.picture, y), nullptr);
        }
        png_read_end(png, info);
    });

    png_charp name = nullptr;
    int compression = 0;
    png_bytep data = nullptr;
    png_uint_32 length = 0;
    // The library owns `data` and frees it with the codec, so it is copied out.
    if (png_get_iCCP(png, info, &name, &compression, &data, &length) != 0)
        stored.iccProfile.assign(data, data + length);
    if (png_get_eXIf_1(png, info, &length, &data) != 0) stored.exif.assign(data, data + length);
    return stored;
}

void encodePng(std::FILE* output, const PictureFile& file) {
    const Picture& picture = file.picture;
    const bool opaque = isOpaque(picture.rgba);
    Codec codec(Codec::Direction::Write);
    png_structp png = codec.png;
    png_infop info = codec.info;
    codec.guard([&] {
        png_init_io(png, output);
        png_set_compression_level(png, compressionLevel);
        png_set_benign_errors(png, 1);  // A faulty profile is left out instead of failing the picture.
        png_set_IHDR(png, info, png_uint_32(picture.width), png_uint_32(picture.height), 8,
                     opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        if (!file.iccProfile.empty()) {
            png_set_iCCP(png, info, "ICC profile", PNG_COMPRESSION_TYPE_BASE, file.iccProfile.data(),
                         png_uint_32(file.iccProfile.size()));
        }
        png_write_info(png, info);
        // The rows still have four bytes a pixel; this makes the library skip the fourth. Without
        // it, the alpha bytes would be taken for colours in an RGB file.
        if (opaque) png_set_filler(png, 0, PNG_FILLER_AFTER);
        const std::size_t rowBytes = std::size_t(picture.width) * 4;
        for (std::size_t at = 0; at < picture.rgba.size(); at += rowBytes) png_write_row(png, &picture.rgba[at]);
        png_write_end(png, nullptr);
    });
}

}  // namespace zelvo::cli
