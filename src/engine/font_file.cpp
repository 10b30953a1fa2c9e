/*
 * Reads glyphs from an outline font with FreeType and turns each into a signed distance field in a
 * texture. Glyphs are rendered once, at a fixed size, and kept by glyph index. Lengths leave here
 * in ems, so callers can scale them to any text size.
 */
#include "engine/font_file.h"

#include <map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include "core/scene/texture.h"
#include "zelvo/error.h"

namespace zelvo {
namespace {

constexpr int pixelsPerEm = 100;
constexpr std::size_t maxKeptGlyphs = 1024;

class FontFile final : public Font {
public:
    explicit FontFile(const std::string& path) {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        // Owned before the checks below, so that a throw still frees the library and a face that
        // was opened.
        library_.reset(library);
        if (!library_ || FT_New_Face(library, path.c_str(), 0, &face_) != 0 || !FT_IS_SCALABLE(face_)) {
            throw Error("cannot read the font " + path + ": install the package fonts-dejavu-core");
        }
        // The spread goes from ems to whole pixels: 0.05 em would be 5. It has to be set before
        // the first glyph is rendered.
        const auto spreadPixels = static_cast<FT_Int>(std::lround(spread * pixelsPerEm));
        FT_Property_Set(library, "sdf", "spread", &spreadPixels);
        FT_Set_Pixel_Sizes(face_, 0, pixelsPerEm);
    }

    Glyph glyph(char32_t code) override {
        // Characters that the font lacks all map to index 0 and so share one entry.
        const FT_UInt index = FT_Get_Char_Index(face_, code);
        if (const auto known = glyphs_.find(index); known != glyphs_.end()) return known->second;
        // Tested before the insertion, so the map never holds more than maxKeptGlyphs. Glyphs are
        // returned by value, so those handed out survive the clearing.
        if (glyphs_.size() == maxKeptGlyphs) glyphs_.clear();
        return glyphs_[index] = render(index);
    }

    float kerning(char32_t left, char32_t right) override {
        FT_Vector offset{};
        FT_Get_Kerning(face_, FT_Get_Char_Index(face_, left), FT_Get_Char_Index(face_, right), FT_KERNING_UNFITTED,
                       &offset);
        // In 64ths of a pixel, -320 becomes -320 / 6400 = -0.05 em.
        return ems(offset.x);
    }

private:
    /// From 64ths of a pixel.
    static float ems(FT_Pos length) { return static_cast<float>(length) / (64 * pixelsPerEm); }

    // A glyph that fails to load comes back empty, and is kept like any other.
    Glyph render(FT_UInt index) {
        if (FT_Load_Glyph(face_, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
        FT_GlyphSlot slot = face_->glyph;
        Glyph made{.advance = ems(slot->advance.x)};
        // A space has no contours but still needs its advance.
        if (slot->outline.n_contours == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) return made;

        const FT_Bitmap& bitmap = slot->bitmap;
        const Size size{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
        auto image = std::make_shared<AlgorithmImage>(size, PixelFormat::Grey8);
        for (std::ptrdiff_t row = 0; row < size.height; ++row) {
            // Row by row, since the bitmap's pitch may exceed its width.
            std::copy_n(bitmap.buffer + row * bitmap.pitch, size.width, image->bytes().begin() + row * size.width);
        }
        made.field = makeTexture(std::move(image));
        // bitmap_top counts up from the baseline to the top row. With left 5, top 75, width 50 and
        // 60 rows, the box runs from (0.05, 0.15) to (0.55, 0.75).
        made.low = glm::vec2(slot->bitmap_left, slot->bitmap_top - size.height) / float(pixelsPerEm);
        made.high = made.low + size.vec() / float(pixelsPerEm);
        return made;
    }

    /// Owns the face too.
    std::unique_ptr<FT_LibraryRec_, FT_Error (*)(FT_Library)> library_{nullptr, FT_Done_FreeType};
    FT_Face face_ = nullptr;
    std::map<FT_UInt, Glyph> glyphs_;
};

}  // namespace

std::unique_ptr<Font> openFont(const std::string& path) {
    return std::make_unique<FontFile>(path);
}

}  // namespace zelvo
