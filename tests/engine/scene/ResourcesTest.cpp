/*
 * Checks templates: a name is registered with a function that builds the parts, and Instantiate,
 * Load and CopyOf hand out instances of it. A copy is built afresh and then takes over the
 * original's placement, so its refs point to its own parts. The word "built" in the trace marks a
 * run of the build function among the hooks.
 */
#include "engine/scene/Resources.h"

#include "Probe.h"

namespace Com::Brenmoor {
namespace {

struct Row : Probe {
    // Only the width is taken over. Copying the label too would leave the copy pointing into the
    // original.
    void CopyPlacement(const SceneObject& original) override { width = original.Get<Row>()->width; }

    Ref<Probe> label;
    float width = 1;
};

void BuildRow(Row& row) {
    row.label = SceneObject::Create("label", &row.Object()).Add<Probe>();
    Probe::Note("built");
}

class Templates : public ProbeTest {
protected:
    Templates() { Resources::Register<Row>("Row", BuildRow); }
};

TEST_F(Templates, AnInstanceIsCompleteBeforeItsFirstHook) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetLayer(Layer::World);
    const Ref<Row> row = Resources::Instantiate<Row>("Row", &parent);
    EXPECT_EQ(Probe::Take(), "built Row.create label.create Row.enable label.enable");
    EXPECT_EQ(row->label->Object().Layer(), Layer::World);
}

TEST_F(Templates, ACopyHasItsOwnPartsAndTheOriginalsPlacement) {
    const Ref<Row> original = Resources::Instantiate<Row>("Row");
    original->Object().SetLocalPosition({1, 2, 3});
    original->Object().SetLayer(Layer::UI);
    original->Object().SetActive(false);
    original->width = 7;
    Probe::Take();

    // The original is inactive, and so are both copies: the trace shows two builds and no hooks.
    const Ref<Row> copy = CopyOf(*CopyOf(*original));
    EXPECT_EQ(Probe::Take(), "built built");
    EXPECT_EQ(copy->label->Object().Parent(), &copy->Object());
    EXPECT_EQ(copy->Object().LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(copy->label->Object().Layer(), Layer::UI);
    EXPECT_EQ(copy->width, 7);
    // The label is a part inside an instance, not the root of one, so it cannot be copied alone.
    EXPECT_THROW(CopyOf(*copy->label), std::logic_error);
}

TEST_F(Templates, TheStoredInstanceNeverRunsButItsCopiesDoWithLaterExtensions) {
    const Ref<Row> stored = Resources::Load<Row>("Row");
    EXPECT_TRUE(stored == Resources::Load<Row>("Row"));
    // The extension comes after the stored instance was made, yet later copies must have it.
    Resources::Extend("Row", [](SceneObject& root) { root.Add<FrameProbe>(); });
    Step();
    EXPECT_EQ(Probe::Take(), "built");

    EXPECT_TRUE(CopyOf(*stored)->Get<FrameProbe>()->IsActiveAndEnabled());
    EXPECT_TRUE(Resources::Instantiate<FrameProbe>("Row"));
}

TEST_F(Templates, AMissingOrFailingTemplateLeavesNothingBehind) {
    EXPECT_FALSE(Resources::Instantiate<Row>("../Row"));
    ExpectError("../Row");

    // The build succeeds and the extension then throws, so the half-made object has to be removed
    // without any hooks.
    Resources::Extend("Row", [](SceneObject&) { throw std::runtime_error("broken"); });
    EXPECT_THROW(Resources::Instantiate("Row"), std::runtime_error);
    Step();
    EXPECT_EQ(Probe::Take(), "built");
    EXPECT_TRUE(Scene::Roots().empty());
}

} // namespace
} // namespace Com::Brenmoor
