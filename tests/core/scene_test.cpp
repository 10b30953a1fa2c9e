/*
 * Pins down the life of scripts, systems and entities by having them write to the rig's log and
 * comparing its lines in order. Witness notes each callback under a given name, and TableWatcher
 * adds the coming and going of key-value tables. Scenes are built from small recipes and then
 * changed while running. The last test stands apart and covers the conversion rules of FieldTable
 * without a scene.
 */
#include "core/shaders.h"
#include "support/rig.h"

namespace zelvo::test {
namespace {

using testing::ElementsAre;

/// Logs each of its callbacks.
template <class Base>
class Witness : public Base {
public:
    explicit Witness(std::string who) : who_(std::move(who)) {}

    void onStart() override { note("start"); }
    void onUpdate(double /*seconds*/) override { note("update"); }
    void onLateUpdate(double /*seconds*/) override { note("late"); }
    void onEvent(const Event& event) override { note(std::string(event.tag())); }
    void onDestroy() override { note("destroy"); }

protected:
    // The base is a template parameter, so its host is found only through this->.
    void note(const std::string& what) { this->host().log(LogLevel::Info, who_ + " " + what); }

private:
    std::string who_;
};

class TableWatcher final : public Witness<ScriptSystem> {
public:
    using Witness::Witness;
    void onComponentAdded(Component& component) override { noteTable("added ", component); }
    void onComponentRemoved(Component& component) override { noteTable("removed ", component); }

private:
    void noteTable(const std::string& what, Component& component) {
        // Ignores other kinds of component, so that the log holds just the tables a test creates.
        if (dynamic_cast<KeyValueTable*>(&component) != nullptr) note(what + component.entity().name);
    }
};

Package packageOf(SceneRecipe recipe) {
    return {.name = "test", .features = {sceneFeature("Test/", std::move(recipe))}};
}

TEST(Scene, ScriptsLiveInOrderAndAHiddenParentStopsUpdatesButNotEvents) {
    Rig rig(packageOf([](SceneBuilder& scene) {
        scene.entity("a").attachComponent<Witness<ScriptComponent>>("a");
        scene.entity("b", &scene.entity("parent")).attachComponent<Witness<ScriptComponent>>("b");
    }));
    rig.frames();
    // All starts come before the first update, and all updates before the first late update.
    // Emptying the log here lets the next check see only what follows.
    EXPECT_THAT(std::exchange(rig.log, {}),
                ElementsAre("a start", "b start", "a update", "b update", "a late", "b late"));

    rig.entity("parent").visible = false;
    rig.set("tag", 1).frames().player.unload(PackageId{0});
    // Under the hidden parent b misses update and late update, but still receives the event and
    // its destruction.
    EXPECT_THAT(rig.log, ElementsAre("a tag", "b tag", "a update", "a late", "a destroy", "b destroy"));
}

TEST(Scene, SystemsSeeComponentsComeAndGo) {
    Rig rig(packageOf([](SceneBuilder& scene) {
        scene.system<TableWatcher>("system");
        scene.table("first");
    }));
    EffectScene& scene = rig.feature().scene();
    scene.newEntity("outer").addChild("second").attachComponent<KeyValueTable>();
    scene.removeEntity(rig.entity("outer"));
    EXPECT_THAT(rig.log,
                ElementsAre("system added first", "system start", "system added second", "system removed second"));
    EXPECT_EQ(scene.lookupEntity("second"), nullptr);
}

TEST(Scene, AScriptMayRemoveItselfAndAddOthersWhileItRuns) {
    class Replaced final : public ScriptComponent {
        void onUpdate(double /*seconds*/) override {
            // The script goes on using its scene after removing its own entity, so it must outlive
            // its callback.
            scene().removeEntity(entity());
            // Many additions make it likely that a list being walked for updates has to grow
            // during the walk.
            for (int i = 0; i < 20; ++i) scene().newEntity("").attachComponent<KeyValueTable>();
            scene().newEntity("heir").attachComponent<Witness<ScriptComponent>>("heir");
        }
    };
    Rig rig(packageOf([](SceneBuilder& scene) { scene.entity("old").attachComponent<Replaced>(); }));
    rig.frames(2);
    // The heir already starts and updates in the frame that created it, hence two updates from two
    // frames.
    EXPECT_THAT(rig.log, ElementsAre("heir start", "heir update", "heir late", "heir update", "heir late"));
}

TEST(Scene, ADuplicateHasAMaterialAndMeshOfItsOwn) {
    Rig rig(packageOf([](SceneBuilder& scene) {
        scene.mesh(scene.camera("camera"), "face", makeMaterial(shaders::copy, {{"amount", 1.0}}));
    }));
    const SceneEntity& twin = rig.feature().scene().duplicateEntity(rig.entity("face"), "twin");
    EXPECT_EQ(rig.real("twin", "amount"), 1);
    // Changing the copy must not reach the original, which a shared material would allow.
    rig.material("twin").set("amount", 2.0);
    EXPECT_EQ(rig.real("face", "amount"), 1);
    EXPECT_NE(rig.component<MeshRenderer>("twin").mesh, rig.component<MeshRenderer>("face").mesh);
    EXPECT_EQ(twin.parent(), &rig.entity("camera"));
    EXPECT_EQ(twin.layer, rig.entity("face").layer);
}

TEST(FieldTable, ConvertsWhatFitsAndRefusesTheRest) {
    int count = 0;
    bool flag = false;
    glm::vec2 centre(0);
    FieldTable fields;
    // The table writes through these pointers, so the variables must outlive its use.
    fields.expose("count", &count);
    fields.expose("flag", &flag);
    fields.expose("centre", &centre);

    // A number too large for an int is limited to the largest one rather than refused.
    EXPECT_TRUE(fields.set("count", 1e30) && fields.set("flag", 1.0) && fields.set("centre", std::vector{0.25F, 0.5F}));
    // Refused are text for a number, a list of the wrong length and an unknown name. The checks
    // below come after this, so they also show that a refusal leaves the old values.
    EXPECT_FALSE(fields.set("count", "3") || fields.set("centre", std::vector{1.0F}) || fields.set("other", 1));
    EXPECT_EQ(count, std::numeric_limits<int>::max());
    EXPECT_TRUE(flag);
    EXPECT_EQ(fields.get("centre"), Value(glm::vec2(0.25, 0.5)));
}

}  // namespace
}  // namespace zelvo::test
