#pragma once

#include <deque>
#include <string>

#include "brush/pen.h"
#include "brush/pen_touch.h"

namespace zelvo {

/// The controller of a package with one pen. It turns tags into parameters and commands and touches into strokes, and
/// draws the picture through the blend material and the painted mask before its camera renders.
class SinglePen : public ScriptSystem {
public:
    struct Names {
        /// Of the pen's tags.
        std::string prefix;
        std::string entity;
        /// The table's key for the pen's strength, and the blend material's.
        std::string strengthKey;
        std::string strengthProperty;
    };

    void onStart() override;
    void onEvent(const Event& event) override;
    void onUpdate(double seconds) override;
    [[nodiscard]] bool busy() const override { return resetting_ || !commands_.empty(); }

protected:
    explicit SinglePen(Names names) : names_(std::move(names)) {}

    /// At start, once the scene has been found complete.
    virtual void prepare() = 0;
    virtual void onComposerEvent(const ControlChange& change);
    virtual void applyParams();
    /// Records what the composite reads besides the picture and the mask.
    virtual void recordInputs(CommandBuffer& /*commands*/, bool /*skip*/) {}

    void drawBlendPass(CommandBuffer& commands, std::size_t pass, const TexturePtr& target) const;

    [[nodiscard]] bool ready() const { return blend_ != nullptr; }
    [[nodiscard]] const Names& names() const { return names_; }
    [[nodiscard]] KeyValueTable& table() const { return *table_; }
    [[nodiscard]] Material& blend() const { return *blend_; }
    [[nodiscard]] Material& brush() const { return *canvas_->settings().material; }

private:
    void applyIfDirty();
    void onTouchEvent(const PenTouch& touch);
    void addPoint(glm::dvec2 point, bool begin, bool end);
    void resetCanvas();
    void render();

    Names names_;
    KeyValueTable* table_ = nullptr;
    BrushCanvas* canvas_ = nullptr;
    Camera* camera_ = nullptr;
    MaterialPtr blend_;
    MeshPtr blendMesh_;
    CommandBufferPtr commandBuffer_ = std::make_shared<CommandBuffer>();
    double viewportScale_ = 0.5;
    std::deque<std::string> commands_;
    StrokePtr stroke_;
    bool resetting_ = false;
};

/// The camera that a SinglePen composites for, with its table. The shaders are the blend material's passes.
void addBlendCamera(SceneBuilder& scene, std::vector<MaterialPass> passes, ValueMap values = {});

}  // namespace zelvo
