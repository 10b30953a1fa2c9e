#pragma once

#include <optional>

#include "composition_effects/effect_frame.h"
#include "core/package.h"

namespace zelvo {

/// Blurs the picture by depth around its subject, and turns highlights into the kernel's shape: a circle, a heart or
/// a polygon. The blur grows with the size of the subject that the analysis finds, and with the app's size slider.
class TessoBokehBlur : public EffectFrame {
public:
    static constexpr std::string_view sizeTag = "Internal_Size";
    static constexpr std::string_view depthKey = "depth";

    enum class Variant {
        Still,
        /// Takes its depth through one more pass, which is told whether the input is a video, and falls back to a
        /// smaller subject when none is found.
        Live,
    };

    explicit TessoBokehBlur(Variant variant);

    std::string bokehMode;
    /// 79 is the unit.
    double sample = 79;
    /// Smooths the blur's growth with depth, times the subject's size.
    double smoothIns = 0.2;
    double scaleX = 1;
    double scaleY = 1;
    /// How soft the kernel's rim is.
    double regionIns = 0.5;
    /// How bright a highlight becomes.
    double lightIns = 1;
    /// From the fewest taps to the most.
    double quality = 1;
    int lineNum = 5;
    /// Of the kernel, in degrees: a positive angle turns its top towards the right.
    double angle = 0;
    /// The share of the brightest tones that count as highlights.
    double amount = 0.2;
    /// How fast a highlight's weight grows with its brightness, and how far.
    double powIns = 1;
    double mulIns = 100;
    double size = 0.7;
    /// Of the picture, by the subject rule.
    double peopleSize = 0.2;
    /// Twice the size slider.
    double u_adjustSize = 1;
    // Only the live variant has these.
    double curTime = 0;
    double is_video = 0;
    std::optional<std::string> video_path;

    void onStart() override;
    void onEvent(const Event& event) override;

    /// The polygon's corners around 0, 11 from its middle, and the first again.
    static std::vector<glm::vec2> getRotPosVec(int corners, double degrees, double scaleX, double scaleY);

private:
    struct Shape {
        SceneEntity* entity = nullptr;
        Camera* camera = nullptr;
        MaterialPtr material;
    };
    /// What the kernel's taps were last chosen for.
    struct KernelKey {
        std::string mode;
        int corners = -1;
        double angle = -1;
        double scaleX = -1;
        double scaleY = -1;
        double quality = -1;
        bool operator==(const KernelKey&) const = default;
    };

    void update(Size outputSize) override;
    const Shape& showShape();
    void buildPolygon(const Shape& polygon);
    void chooseTaps(const Shape& shape);
    void findSubject();
    void applyFace(const Box& rect, double sizeFactor);
    void wireDepth();
    void setStrength(const Shape& shape);

    Variant variant_;
    /// The subject size where nothing is found.
    double fallbackSize_;
    MaterialPtr prePass_;
    MaterialPtr getDepthFocus_;
    MaterialPtr blurAmount_;
    MaterialPtr getDepthTex_;
    std::array<MaterialPtr, 2> depthBlur_;
    std::array<MaterialPtr, 2> blur_;
    MaterialPtr in2out_;
    /// Evens out the shown kernel's result before it is laid over the picture.
    MaterialPtr settle_;
    std::array<Shape, 3> shapes_;
    TexturePtr between_;
    // The polygon was last built for these.
    int lastLineNum = -1;
    double lastAngle = -1;
    double lastScaleX = -1;
    double lastScaleY = -1;
    bool first = true;
    std::optional<KernelKey> kernel_;
    /// The subject's mask, and a depth made from it for when the app gives none.
    TexturePtr subjectMask_ = makeTexture();
    TexturePtr subjectDepth_ = makeTexture();
    /// Stands in for the mask where a measured depth decides alone.
    TexturePtr noSubject_ = makeTexture(std::make_shared<AlgorithmImage>(Size{1, 1}, PixelFormat::Grey8));
    /// Of the subject that the focus is taken from: the first face, else pet, else the cut's box.
    std::optional<Box> focusBox_;
    ImagePtr subjectImage_;
};

/// The effect with its passes, between the scene's input and output.
TessoBokehBlur& addBokeh(SceneBuilder& scene, TessoBokehBlur::Variant variant);

namespace bokeh {

/// The time of a bokeh package. The live one hands its time to the effect, which does not use it.
class SeekModeScript final : public ScriptComponent {
public:
    explicit SeekModeScript(TessoBokehBlur::Variant variant);

    double startTime = 0;
    double endTime = 10;
    double curTime = 0;
    double speed = 1;
    double width = 0;
    double height = 0;
    double w_h_ratio = 0;
    bool first = true;

    void onStart() override;
    void onUpdate(double seconds) override;
    void seekToTime(double time);

private:
    TessoBokehBlur::Variant variant_;
    ScriptComponent* bokehComponent_ = nullptr;
    TessoBokehBlur* bokeh_ = nullptr;
};

/// A one-key bokeh package: the effect and its clock.
Package package(std::string name, TessoBokehBlur::Variant variant);

}  // namespace bokeh
}  // namespace zelvo
