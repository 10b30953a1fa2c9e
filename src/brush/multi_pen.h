#pragma once

#include <map>
#include <string>

#include "brush/pen.h"
#include "brush/pen_touch.h"
#include "core/numbers.h"

namespace zelvo {

/// The controller of the pens that a scene has, each an entity with a parameter table and a canvas. It turns tags
/// into parameters and commands, and gives every touch to every pen that is on.
class MultiPen : public ScriptSystem {
public:
    void onComponentAdded(Component& component) override { enrol(component, true); }
    void onComponentRemoved(Component& component) override { enrol(component, false); }
    void onStart() override;
    void onEvent(const Event& event) override;
    [[nodiscard]] bool busy() const override;

protected:
    struct Pen {
        std::string name;
        KeyValueTable* params = nullptr;
        BrushCanvas* brushCanvas = nullptr;
        /// The newest.
        StrokePtr brushStroke;

        [[nodiscard]] bool flag(std::string_view key) const { return switchedOn(params->real(key)); }
        [[nodiscard]] BrushLayer& brushLayer() const { return brushCanvas->layer(); }
        [[nodiscard]] Material& brushMaterial() const { return *brushCanvas->settings().material; }
    };

    /// A tag is the prefix, a pen's name and perhaps "#" and a key. Waiting commands run in the order of their keys.
    MultiPen(std::string prefix, std::span<const std::string_view> commandKeys)
        : prefix_(std::move(prefix)), commandKeys_(commandKeys) {}

    /// At start, once the canvases have their size.
    virtual void prepare() = 0;
    /// Before the camera renders.
    virtual void cmdBufExec() = 0;
    /// `tag` is without the prefix.
    virtual void onParameter(std::string_view tag, double value);
    virtual void onKey(Pen& /*pen*/, std::string_view /*key*/) {}
    virtual void onTouchEvent(const PenTouch& touch);

    /// Visits those that have both their table and their canvas, unless the scene lacks what the composite needs.
    template <class Action>
    void forEachPen(Action action) {
        for (auto& [name, pen] : pens_) {
            if (ready() && pen.params != nullptr && pen.brushCanvas != nullptr) action(pen);
        }
    }

    /// Takes over the pen's switch if its parameters have changed, and returns whether they are to be applied.
    static bool takeDirty(Pen& pen);
    void setStrokeSize(Pen& pen) const;
    /// The key of the command that is next; empty if none waits.
    [[nodiscard]] std::string_view waitingCommand(const Pen& pen) const;
    /// Clears the command's flag, and hands an undo, redo or clear to the canvas.
    static void runCommand(Pen& pen, std::string_view key);
    void recordBlend(CommandBuffer& commands, const TexturePtr& target, std::size_t pass = 0) const;

    /// Leaves the pens inert, for a scene that lacks something.
    void stop() { camera_ = nullptr; }

    [[nodiscard]] Material& blend() const { return *blendMaterial_; }
    [[nodiscard]] Mesh& blendMesh() const { return *blendMesh_; }
    [[nodiscard]] Camera& camera() const { return *camera_; }

private:
    [[nodiscard]] bool ready() const { return camera_ != nullptr && blendMaterial_ && blendMesh_; }
    void enrol(Component& component, bool present);
    void onComposerEvent(const ControlChange& change);
    void switchPen(Pen& pen, double value);
    void handleStrokeAdd(Pen& pen, const PenTouch& touch);

    std::string prefix_;
    std::span<const std::string_view> commandKeys_;
    std::map<std::string, Pen, std::less<>> pens_;
    Camera* camera_ = nullptr;
    MaterialPtr blendMaterial_;
    MeshPtr blendMesh_;
    double viewportScale_ = 0.5;
    std::string lastEnabledPen_;
};

/// The camera that a MultiPen composites for, with its table.
Camera& addMultiPenCamera(SceneBuilder& scene, MaterialPtr blendMaterial);

}  // namespace zelvo
