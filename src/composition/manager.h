#pragma once

#include "composition/params_setter.h"
#include "composition/playback_time.h"
#include "composition/tree_manager.h"
#include "core/scene/scene_builder.h"

namespace zelvo {

/// Plays an exported composition over an effect tree.
class TessoManager : public TreeManager {
public:
    TessoManager(TessoExportData record, RuntimeForm form);

    /// Starts as the record says.
    CompositionPlayback playback;
    // In the editor only: whether it loops the composition, and the composition time that it shows.
    bool autoPlay = true;
    double debugTime = 0;

    void onStart() override;
    void onUpdate(double seconds) override;
    void onEvent(const Event& event) override;

    /// The composition time of the last frame.
    [[nodiscard]] double aeTime() const { return aeTime_; }
    [[nodiscard]] double getKeyframeAeTime(double time) const;

protected:
    /// What a package adds to each event. The record's initial attributes are set by now, so what it sets holds.
    virtual void onPackageEvent(EffectTree& /*tree*/, const Event& /*event*/) {}

private:
    [[nodiscard]] bool checkRoot() const override;
    void ensureTree();
    void sendLayerDurations();
    void checkSize();
    void advanceTime(double seconds);
    void followTransition();
    void followVideoAnimation(double previousTime);
    void setAttributes();
    void setSpeed(double value);

    TessoExportData record_;
    std::optional<TessoParamsSetter> setter_;
    double aeTime_ = 0;
    bool isSetDuration_ = false;
    std::optional<Size> lastSize_;
};

/// Adds the manager and the container of its tree, between the scene's input and output. Returns the container's
/// entity, for the effects to go below.
SceneEntity& addComposition(SceneBuilder& scene, std::unique_ptr<TessoManager> manager);

}  // namespace zelvo
