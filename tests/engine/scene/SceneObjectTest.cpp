/*
 * Covers the object tree itself: placement through parents, rotation angles, sibling order,
 * searches and messages. Placement tests set local values on one object and read world values on
 * another, or the reverse, with numbers simple enough to follow by hand. The structural tests
 * compare lists of names or use the shared probe trace to see who was told of a change.
 */
#include "Probe.h"

#include <cmath>

namespace Com::Brenmoor {
namespace {

using SceneObjects = ProbeTest;

// A result with a NaN in it never matches, because a comparison with NaN is false.
MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, Vector3(x, y, z)) < 1e-3f;
}

std::string ChildNames(const SceneObject& parent) {
    std::string names;
    for (const auto& child : parent.Children()) {
        names += child->Name();
    }
    return names;
}

TEST_F(SceneObjects, AChildFollowsItsParentsPlacement) {
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& child = SceneObject::Create("child", &SceneObject::Create("middle", &parent));
    child.SetLocalPosition({1, 0, 0});
    const auto version = child.PlacementVersion();
    // The parent is already at the origin, so nothing moves and the child's version must stay the
    // same.
    parent.SetLocalPosition({0, 0, 0});
    EXPECT_EQ(child.PlacementVersion(), version);

    parent.SetLocalPosition({10, 0, 5});
    parent.SetLocalEulerAngles({0, 0, 90});
    parent.SetLocalScale({2, 2, 0});
    EXPECT_NE(child.PlacementVersion(), version);
    // The local (1, 0, 0) is scaled to 2, turned by 90 degrees to (0, 2, 0) and then moved by (10,
    // 0, 5).
    EXPECT_THAT(child.Position(), IsAt(10, 2, 5));
    EXPECT_THAT(child.Right(), IsAt(0, 1, 0));

    // Going back, the offset (-4, 0, 4) turns to (0, 4, 4) and halves to y 2. The z scale is 0 and
    // cannot be divided by, so local z becomes 0.
    child.SetPosition({6, 0, 9});
    EXPECT_THAT(child.LocalPosition(), IsAt(0, 2, 0));
}

TEST_F(SceneObjects, ReparentingKeepsTheLocalOrTheWorldPlacement) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetLocalPosition({4, 0, 0});
    parent.SetLocalEulerAngles({0, 0, 90});
    parent.SetLocalScale(Vector3(2));
    SceneObject& child = SceneObject::Create("child");
    child.SetLocalPosition({4, 6, 0});

    // The child is 6 above the parent in the world. Undoing the turn makes that (6, 0, 0), and
    // undoing the scale (3, 0, 0).
    child.SetParent(&parent, Keep::World);
    EXPECT_THAT(child.LocalPosition(), IsAt(3, 0, 0));
    EXPECT_THAT(child.LocalEulerAngles(), IsAt(0, 0, 270));
    EXPECT_THAT(child.LocalScale(), IsAt(0.5, 0.5, 0.5));
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);

    // Without Keep::World the local values stay, so the former local position is now the world
    // position.
    child.SetParent(nullptr);
    EXPECT_THAT(child.Position(), IsAt(3, 0, 0));
}

TEST_F(SceneObjects, AnglesReadBackWithinOneTurn) {
    // The first of each pair is set and the second read back, for instance 725 as 5. The numbers
    // are compared as they are, so a full turn has to read as 0 and not as 360. At a pitch of 90
    // the yaw must not be lost.
    const std::pair<Vector3, Vector3> cases[] = {
        {{0, 0, -90}, {0, 0, 270}}, {{0, 0, 360}, {0, 0, 0}},         {{0, 0, 180}, {0, 0, 180}},
        {{0, 0, 725}, {0, 0, 5}},   {{-30, 200, 45}, {330, 200, 45}}, {{90, 30, 0}, {90, 30, 0}},
    };
    SceneObject& object = SceneObject::Create("a");
    for (const auto& [set, read] : cases) {
        object.SetEulerAngles(set);
        EXPECT_THAT(object.EulerAngles(), IsAt(read.x, read.y, read.z));
    }
    object.SetEulerAngles({30, 90, 0});
    // The yaw of 90 turns forward to x, and a positive pitch looks down: cos 30 is 0.866 and minus
    // sin 30 is -0.5.
    EXPECT_THAT(object.Forward(), IsAt(0.866, -0.5, 0));
}

TEST_F(SceneObjects, LookingAlongCopesWithDegenerateDirections) {
    SceneObject& object = SceneObject::Create("a");
    object.LookAt({3, 0, 0});
    EXPECT_THAT(object.Forward(), IsAt(1, 0, 0));
    EXPECT_THAT(object.Up(), IsAt(0, 1, 0));
    // A zero, a tiny and a NaN direction give nothing to look along, so the previous rotation must
    // remain.
    for (const Vector3& nowhere : {Vector3(0), Vector3(1e-8f, 0, 0), Vector3(std::nanf(""), 1, 0)}) {
        object.LookAlong(nowhere);
        EXPECT_THAT(object.Forward(), IsAt(1, 0, 0));
    }
    // Straight up is parallel to the usual up vector, which leaves no sideways axis to derive from
    // the two.
    object.LookAlong({0, 2, 0});
    EXPECT_THAT(object.Forward(), IsAt(0, 1, 0));
}

TEST_F(SceneObjects, SiblingsCanBeReorderedAndAnInactiveParentHearsOfEveryChange) {
    struct Watcher : Component {
        void OnChildrenChanged() override { Probe::Note(ChildNames(Object())); }
    };
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetActive(false);
    parent.Add<Watcher>();
    SceneObject& a = SceneObject::Create("a", &parent);
    SceneObject& b = SceneObject::Create("b", &parent);
    SceneObject& c = SceneObject::Create("c", &parent);
    c.SetSiblingIndex(0);
    // An index past the end is brought down to the last place, turning "cab" into "cba".
    a.SetSiblingIndex(99);
    b.SetActive(false);
    a.SetParent(nullptr);
    c.Destroy();
    Step();
    // The second "cba" comes from switching b off, which counts as a change although the order
    // stays. The final "b" follows only when c is really destroyed at the end of the frame.
    EXPECT_EQ(Probe::Take(), "a ab abc cab cba cba cb b");
}

TEST_F(SceneObjects, EachChildKnowsItsPlaceInListsOfOddAndEvenLength) {
    SceneObject& parent = SceneObject::Create("parent");
    for (int count = 1; count <= 5; ++count) {
        SceneObject::Create("child", &parent);
        // Checks the whole list after each addition, so a place remembered from a shorter list
        // would show up.
        for (int index = 0; index < count; ++index) {
            EXPECT_EQ(parent.Children()[index]->SiblingIndex(), index) << "of " << count;
        }
    }
}

TEST_F(SceneObjects, SearchesSkipSwitchedOffChildrenUnlessAsked) {
    SceneObject& root = SceneObject::Create("root");
    Probe& off = Spawn("off", &root);
    Probe& below = Spawn("below", &off.Object());
    Probe& on = Spawn<FrameProbe>("on", &root);
    below.Object().SetTag("Player");
    EXPECT_TRUE(Scene::FindWithTag("Player") == &below.Object());

    off.Object().SetActive(false);
    EXPECT_FALSE(Scene::FindWithTag("Player"));
    EXPECT_EQ(Scene::FindAll<Probe>().size(), 1u);

    root.SetActive(false);
    // The root is inactive itself, but a search from it only skips children that are switched off
    // on their own.
    EXPECT_TRUE(root.GetInChildren<Probe>() == &on);
    // The order is depth first, with a parent before its children.
    EXPECT_THAT(root.GetAllInChildren<Probe>(Inactive::Include), testing::ElementsAre(&off, &below, &on));
    EXPECT_TRUE(SceneObject::Create("leaf", &below.Object()).GetInParents<Probe>() == &below);
    EXPECT_FALSE(root.Get<Probe>());
}

TEST_F(SceneObjects, AMessageClimbsThroughActiveAncestorsEvenToDisabledComponents) {
    Probe& top = Spawn("top");
    Spawn("sibling", &top.Object());
    Probe& middle = Spawn("middle", &top.Object());
    Probe& sender = Spawn("sender", &middle.Object());
    middle.SetEnabled(false);
    sender.Object().SetActive(false);
    Probe::Take();
    sender.Object().SendUpwards("AlignContent");
    // The nearest ancestor hears it first. The inactive sender gets nothing, nor does the sibling,
    // which is not on the way up.
    EXPECT_EQ(Probe::Take(), "middle.AlignContent top.AlignContent");
}

} // namespace
} // namespace Com::Brenmoor
