#pragma once

#include "brush/cutout/cutout.h"

namespace zelvo::recognition {

inline constexpr std::string_view textureKey = "StrokeTexture";

/// A stroke that comes ready made: its bounds are set from outside, and its property "StrokeTexture" is a grey mask
/// over the whole layer. Its first render adds that to the layer and finishes it.
class stroke_vek final : public zelvo::stroke_vek {
public:
    /// How a paste reaches the canvas's copy material.
    enum class Paste {
        /// With the draw alone.
        ByDraw,
        /// As the material's own texture, which every update of a stroke takes away again.
        ByMaterial,
    };

    stroke_vek(Options options, Paste paste) : zelvo::stroke_vek(options), paste_(paste) {}

    void onStrokeStart(StrokeRenderer& stroke, BrushCanvas& canvas) override;
    void onStrokeUpdate() override;

private:
    StrokeChangeFlag takeIncrement() override;
    void drawIncrement(const TexturePtr& target) override;
    void restore(StrokeChangeFlag flag, const TexturePtr& target) override;
    void complain(LogLevel /*level*/, std::string_view /*text*/) const override {}

    Paste paste_;
};

/// Makes one stroke of each such texture that the app gives, over the area where it is not empty.
class TextureStrokes final : public CanvasDriver {
public:
    using CanvasDriver::CanvasDriver;

    void onSetProperty(std::string_view property, const Value& value) override;
};

Package recognitionPackage(std::string name, std::string summary, stroke_vek::Paste paste);

}  // namespace zelvo::recognition
