/*
 * Checks how an effect tree walks a scene of nested effects: it numbers cameras, routes values by
 * name, hands textures from link to link and passes over what is hidden. The fixture builds one
 * small scene, registers a tree on its root and reads the results from the scene's own components.
 * The tree must be held for as long as its effects are to be found.
 */
#include "composition/effect_tree.h"

#include "probe.h"

namespace zelvo::test {
namespace {

/// root: A (camera a1, a plain entity, camera a2), group (B (camera b), a nameless effect), and the bare camera c.
void buildTree(SceneBuilder& scene) {
    const auto probe = [&](const char* name, SceneEntity& parent) -> SceneEntity& {
        return scene.entity(name, &parent).attachComponent<Probe>().entity();
    };
    SceneEntity& root = scene.entity("root").attachComponent<TessoEffect>().entity();
    SceneEntity& a = probe("A", root);
    SceneEntity& group = scene.entity("group", &root).attachComponent<TessoEffect>().entity();
    scene.camera("c", {.parent = &root});
    scene.camera("b", {.parent = &probe("B", group)});
    probe("", group);
    // Cameras are made in the order c, b, a1, a2, which differs from their depth-first order in
    // the tree, a1, a2, b, c.
    scene.camera("a1", {.parent = &a});
    scene.entity("plain", &a);
    scene.mesh(scene.camera("a2", {.parent = &a}), "quad", nullptr);
}

class EffectTreeTest : public testing::Test {
protected:
    Rig rig{packageWith(buildTree)};
    // Declared after rig, because it is registered on an entity of the rig and has to be destroyed
    // first.
    std::unique_ptr<EffectTree> tree = EffectTree::registerTree(rig.entity("root"));

    Probe& probe(std::string_view name) { return rig.component<Probe>(name); }
    std::vector<int> orders() {
        std::vector<int> all;
        for (const char* name : {"a1", "a2", "b", "c"}) all.push_back(rig.component<Camera>(name).order);
        return all;
    }
};

TEST_F(EffectTreeTest, NumbersCamerasDepthFirstAndLeavesThoseBeyondTheMask) {
    EXPECT_EQ(tree->getCameraCount(), 4);
    tree->updateCameraLayerAndOrder(5, 1);
    EXPECT_THAT(orders(), testing::ElementsAre(1, 2, 3, 4));
    // a2 is the second camera, so it gets layer 5 + 1 = 6, and the mesh under it moves along.
    EXPECT_EQ(rig.component<Camera>("a2").layers, maskOfLayer(6));
    EXPECT_EQ(rig.entity("quad").layer, 6);

    // From 94 on, a1 and a2 take layers 94 and 95, and b would need 96. So b and c keep the order
    // and layer of the call before, and the log gains two entries.
    tree->updateCameraLayerAndOrder(94, 11);
    EXPECT_THAT(orders(), testing::ElementsAre(11, 12, 3, 4));
    EXPECT_EQ(rig.component<Camera>("b").layers, maskOfLayer(7));
    EXPECT_EQ(rig.log.size(), 2U);
}

TEST_F(EffectTreeTest, RoutesByNameBroadcastsToAllAndSkipsHiddenSubtrees) {
    tree->setEffectAttrRecursively("amount", 2.0);
    tree->setSubEffectAttr("B", "amount", 3.0);
    // An empty name reaches no effect, not even the nameless one, which keeps the 2 of the
    // broadcast.
    tree->setSubEffectAttr("", "amount", 4.0);
    EXPECT_EQ(tree->getSubEffectAttr("A", "amount"), Value(2.0));
    EXPECT_EQ(probe("B").properties.real("amount"), 3);
    EXPECT_EQ(probe("").amount, 2);

    tree->setSubEffectAttr("A", "InputTex", makeTexture());
    EXPECT_EQ(probe("A").InputTex, nullptr) << "an empty field takes nothing";

    tree->setVisible("group", false);
    tree->updateMaterials(0);
    EXPECT_EQ(probe("A").materialUpdates, 1);
    EXPECT_EQ(probe("B").materialUpdates, 0);
}

TEST_F(EffectTreeTest, ChainsAutoContainersSoThatTheLastLinkWritesTheOutput) {
    const TexturePtr input = makeTexture();
    const TexturePtr output = makeRenderTexture(Size{3, 2});
    for (const char* name : {"root", "group"}) {
        rig.component<TessoEffect>(name).tesso_rt_pingpong_type = EffectObject::PingPong::Auto;
    }
    // Counted back from the last, the three links write output, ping-pong and output. Thus none
    // reads the texture it writes: A goes from input to output, B from output to ping-pong, the
    // nameless one from ping-pong to output.
    tree->updateRt(input, output, nullptr);
    const TexturePtr pingPong = probe("B").OutputTex;
    ASSERT_THAT(pingPong, testing::AllOf(testing::NotNull(), testing::Ne(output)));
    EXPECT_EQ(pingPong->size(), output->size());
    EXPECT_EQ(std::pair(probe("A").InputTex, probe("A").OutputTex), std::pair(input, output));
    EXPECT_EQ(probe("B").InputTex, output);
    EXPECT_EQ(std::pair(probe("").InputTex, probe("").OutputTex), std::pair(pingPong, output));

    // The ping-pong texture is resized in place: the pointer taken before must see the new size.
    tree->updateOutputRtSize({8, 9});
    EXPECT_EQ(pingPong->size(), (Size{8, 9}));
}

TEST_F(EffectTreeTest, RefusesAnEffectWithACameraAndCountsItAsABareOne) {
    // Dropping the tree also ends its registration, so B is no longer found.
    tree.reset();
    EXPECT_EQ(EffectTree::getTessoObjExt(rig.entity("B")), nullptr);
    rig.entity("A").attachComponent<Camera>();
    tree = EffectTree::registerTree(rig.entity("root"));
    EXPECT_THAT(rig.log, testing::ElementsAre("Error: root entity has camera attached"));
    EXPECT_EQ(tree->searchSubTessoObjExt("A"), nullptr);
    // A's own camera counts as one, together with b and c; a1 and a2 below A drop out of the
    // count.
    EXPECT_EQ(tree->getCameraCount(), 3);
}

}  // namespace
}  // namespace zelvo::test
