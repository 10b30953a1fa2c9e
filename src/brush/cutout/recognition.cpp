/*
 * Turns a mask picture handed over by the app into a complete stroke. TextureStrokes filters the
 * property, has the picture converted to a grey mask with bounds, and starts a stroke that carries
 * both. That stroke needs no points: its first drawIncrement copies the mask into the coverage,
 * composes it and marks the stroke finished. Undo and redo then depend on the crops in its history
 * slots.
 */
#include "brush/cutout/recognition.h"

namespace zelvo::recognition {
namespace {

constexpr int reinitForRecognition = 2;

// The mask has the picture's size in pixels, while the bounds are in device space and stay empty
// if no mask pixel is above zero.
struct Area {
    ImagePtr mask;
    BrushBounds bounds;
};

/// A picture says where its area is by its brightness and its alpha together, or, if it is black, by its alpha alone.
Area areaOf(const AlgorithmImage& picture) {
    // Read as four bytes a pixel, with alpha last; onSetProperty lets only Rgba8 pictures get this
    // far.
    const std::span<const std::uint8_t> rgba = picture.bytes();
    const auto brightnessAt = [&](std::size_t at) { return std::max({rgba[at], rgba[at + 1], rgba[at + 2]}); };
    bool black = true;
    bool opaque = true;
    for (std::size_t at = 0; at < rgba.size(); at += 4) {
        // A pixel with no alpha counts as black whatever its colour, so hidden colour cannot
        // change how the picture is read.
        black &= rgba[at + 3] == 0 || brightnessAt(at) == 0;
        opaque &= rgba[at + 3] == 255;
    }

    const Size size = picture.size();
    const auto mask = std::make_shared<AlgorithmImage>(size, PixelFormat::Grey8);
    BrushBounds pixels;
    std::size_t index = 0;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x, ++index) {
            // In a black picture with some transparency, alpha 128 gives 255 * 128 / 255 = 128.
            // Otherwise brightness 200 at alpha 128 gives 100. A picture that is black and fully
            // opaque takes the second way and comes out as zero, not as a full mask.
            const int value = (black && !opaque ? 255 : brightnessAt(4 * index)) * rgba[4 * index + 3] / 255;
            mask->bytes()[index] = static_cast<std::uint8_t>(value);
            // Enlarging spreads a pixel as far as the middle of its neighbours.
            if (value > 0) expandBBox(pixels, {glm::vec2(x, y) - 0.5F, glm::vec2(x, y) + 1.5F});
        }
    }
    if (pixels.empty()) return {mask, {}};
    // Rows count downwards and device space upwards, so the largest y of the pixels belongs to the
    // min corner.
    return {mask,
            {pictureToDevice(glm::vec2(pixels.min.x, pixels.max.y) / size.vec()),
             pictureToDevice(glm::vec2(pixels.max.x, pixels.min.y) / size.vec())}};
}

}  // namespace

void stroke_vek::onStrokeStart(StrokeRenderer& stroke, BrushCanvas& canvas) {
    zelvo::stroke_vek::onStrokeStart(stroke, canvas);
    cutout::reinitInteractiveMatting(canvas, reinitForRecognition);
}

// There are no samples to take in, so the whole of the bounds set from outside is the part to
// redraw.
StrokeChangeFlag stroke_vek::takeIncrement() {
    stroke().dirtyRect = stroke().bounds;
    return StrokeChangeFlag::Increase;
}

void stroke_vek::drawIncrement(const TexturePtr& target) {
    // The target is remembered before it is composed into. The properties are dropped only once
    // the mask has been copied, and the stroke finishes itself because no finger will lift.
    rememberTarget(target);
    commands().copy(stroke().properties.texture(textureKey), coverage());
    compose(stroke().bounds, coverage(), target);
    stroke().properties = {};
    stroke().finished = true;
}

void stroke_vek::onStrokeUpdate() {
    zelvo::stroke_vek::onStrokeUpdate();
    if (paste_ == Paste::ByMaterial) canvas().copyMaterial()->set("_MainTex", TexturePtr());
}

void stroke_vek::restore(StrokeChangeFlag flag, const TexturePtr& target) {
    const std::optional<StrokeHistorySlot>& slot = slotFor(flag);
    if (slot && slot->texture && paste_ == Paste::ByMaterial) canvas().copyMaterial()->set("_MainTex", slot->texture);
    if (slot && slot->texture) return zelvo::stroke_vek::restore(flag, target);
    // A slot without a texture and a missing slot are told apart in the log; in both cases nothing
    // is pasted.
    const std::string missing = slot ? "cacheTex" : flag == StrokeChangeFlag::Undo ? "undoTexCache" : "redoTexCache";
    log(LogLevel::Error, "onStrokeRender() " + missing + " is invalid");
}

void TextureStrokes::onSetProperty(std::string_view property, const Value& value) {
    const auto texture = value.valueOr<TexturePtr>();
    if (property != textureKey || !texture || !texture->image() || texture->format() != PixelFormat::Rgba8) return;
    const Area area = areaOf(*texture->image());
    // A picture without any area starts no stroke at all.
    if (area.bounds.empty()) return;
    const StrokePtr stroke = startStroke();
    // Everything is set before the stroke's first render, as that render uses the mask up and
    // finishes the stroke.
    stroke->bounds = area.bounds;
    stroke->properties.set(textureKey, makeTexture(area.mask));
    stroke->changeFlag = StrokeChangeFlag::Increase;
}

Package recognitionPackage(std::string name, std::string summary, stroke_vek::Paste paste) {
    Package package = cutout::cutoutPackage(
        {.name = std::move(name),
         .summary = std::move(summary),
         .script = strokeScript<stroke_vek>({.logTag = "RecognitionStroke", .setsStrokeSize = false}, paste)},
        [](BrushCanvas& canvas) { canvas.entity().attachComponent<TextureStrokes>(canvas); });
    package.inputs = {{std::string(textureKey), "A mask over the whole picture; each one given adds its white area",
                       UserInput::Kind::Texture}};
    return package;
}

}  // namespace zelvo::recognition
