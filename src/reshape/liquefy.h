#pragma once

#include <string>
#include <vector>

#include "core/json.h"
#include "core/scene/script.h"
#include "reshape/edit_history_stack.h"
#include "reshape/liquify_mesh.h"

namespace zelvo {

/// The segments, in pixels, that a classic stroke is cut into: steps of half the radius, up to a length that grows
/// with the picture. Returns the points that they join, starting with `from`.
std::vector<glm::dvec2> classicStrokePoints(glm::dvec2 from, glm::dvec2 to, double radius, Size picture);

/// The liquify brush. Messages only note what is due; the next frame in which the brush is not paused does it.
/// docs/descriptions.md lists them.
class liquefy final : public ScriptComponent {
public:
    void onStart() override;
    void onUpdate(double seconds) override;
    void onLateUpdate(double seconds) override;
    void onEvent(const Event& event) override;

private:
    static constexpr std::string_view originName = "origin_list_name";

    struct Action {
        double mode;
        LiquifyMesh::Brush brush;
        glm::dvec2 begin;
        glm::dvec2 end;
    };

    struct HistoryEntry {
        std::string undo_list_name;
        std::string redo_list_name;
    };

    void handleIntensityEvent(std::string_view key, const Json& body);
    void queueAction(std::string_view key, const Json& body);
    void takeStrokeEnd(std::string_view key, const Json& body, glm::dvec2& position);
    /// Logs the message unless its body is an object with all these numbers.
    [[nodiscard]] bool hasNumbers(std::string_view key, const Json& body,
                                  std::initializer_list<std::string_view> names) const;

    void setTouchInfo(const Action& action);
    void updateClassicMode();
    void setVertexState(std::string stateName);
    void pushHistory(std::string stateName);
    [[nodiscard]] std::string getUniqueName() const;

    LiquifyMesh* mesh_ = nullptr;
    SceneEntity* camera_ = nullptr;
    MaterialPtr blend_;
    TexturePtr liquefyRT;
    TexturePtr blitRenderTexture = makeRenderTexture(Size{});
    CommandBufferPtr commands_ = std::make_shared<CommandBuffer>();

    bool paused_ = false;
    bool isStarted = false;
    bool isFinished = false;
    /// 0 is quick, anything else classic.
    double mode = 0;
    double blendWeight = 0;
    glm::dvec2 startPt{0};
    glm::dvec2 endPt{0};
    std::vector<Action> liquefyActions;

    std::string currentState_{originName};
    EditHistoryStack<HistoryEntry> liquefyHistory;
    bool UndoRedoDirtyFlag = false;
    bool vertexStateDirty = false;
    bool shouldBlitInputTexture = true;

    /// The state and the input picture that the snapshot is the "before" of.
    std::string snapshotState_;
    std::uint64_t snapshotInput_ = 0;
    bool snapshotShown_ = false;
};

}  // namespace zelvo
