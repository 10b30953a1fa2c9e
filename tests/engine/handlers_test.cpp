/*
 * Drives packages through a test rig and reads the log their handlers leave, which pins down the
 * order of callbacks within a frame and the counting of timers. Witness puts its effect's name
 * before each callback, so the log shows how two packages interleave. Feature handles are checked
 * apart from that, by narrowing them, writing a uniform through its path and asking for
 * exclusiveness.
 */
#include "core/shaders.h"
#include "support/rig.h"

namespace zelvo::test {
namespace {

using testing::ElementsAre;

class Witness final : public HostEventHandlers {
public:
    HandlerResult onEffectEvent(HostContext& context, int code) override {
        context.startRepeatingTimer(7, 20);
        note(context, "effect " + std::to_string(code));
        return true;
    }
    void onTimer(HostContext& context, int id) override { note(context, "timer " + std::to_string(id)); }
    void onFrameUpdate(HostContext& context) override { note(context, "update"); }
    void onBeforeRender(HostContext& context) override { note(context, "render"); }

private:
    static void note(HostContext& context, const std::string& what) {
        context.print(context.effectName() + " " + what);
    }
};

TEST(Handlers, EveryUpdateComesBeforeAnyBeforeRenderAndTimersFireOncePerPeriod) {
    Rig rig({.name = "a", .handlers = handlers<Witness>()});
    sessionOf(rig.player).load({.name = "b", .handlers = handlers<Witness>()});
    rig.player.runFrame(0.015);
    // Emptying the log with each check keeps lines of earlier frames out of the next one.
    EXPECT_THAT(std::exchange(rig.log, {}),
                ElementsAre("a effect 1", "b effect 1", "a update", "b update", "a render", "b render"));

    // The two frames add up to 15 + 46 = 61 ms, which passes the 20 ms period at 20, 40 and 60.
    // Only a's ticks are counted, since b runs a timer with the same id.
    rig.player.runFrame(0.046);
    EXPECT_EQ(std::ranges::count(std::exchange(rig.log, {}), "a timer 7"), 3);
    // At 20 ms a tick this pause would owe 50 million calls.
    rig.player.runFrame(1e6);
    EXPECT_LT(rig.log.size(), 1000) << "a long pause must not be worked off tick by tick";
}

TEST(Handlers, FeaturesNarrowByKindAndTakeUniformsByPath) {
    const auto build = [](SceneBuilder& scene) { scene.pass("smooth", shaders::copy); };
    Rig rig({.name = "test", .features = {generalEffectFeature("Effect", build)}});
    FeatureHandle* handle = rig.package().context().findFeature("Effect");
    EXPECT_EQ(asSceneFeature(handle), nullptr);
    EXPECT_EQ(asGeneralEffectFeature(rig.package().context().findFeature("Other")), nullptr);

    // The path names the pass, the shader stage and the uniform.
    asGeneralEffectFeature(handle)->setKeyIntensity("smooth/frag/smoothIntensity", 0.4);
    EXPECT_EQ(rig.real("smooth", "smoothIntensity"), 0.4);

    EXPECT_FALSE(handle->isExclusiveFor(exclusiveAllParam));
    rig.play(R"({"exclusive": true})");
    EXPECT_TRUE(handle->isExclusiveFor(exclusiveAllParam));
    // The played flag answers for the all-parameter only, not for just any name.
    EXPECT_FALSE(handle->isExclusiveFor("OTHER"));
}

}  // namespace
}  // namespace zelvo::test
