/*
 * Pins down when component hooks run, and in what order, as objects are activated, reparented,
 * stepped and destroyed. Probes append their hooks to one shared trace, and Probe::Take returns
 * and clears it, so an expected string covers just what happened since the previous Take or Spawn.
 * Activation changes call their hooks at once, while destruction waits for the end of the frame.
 * Actions stored in a probe's "on" map run inside the hook, which is how the tests change the tree
 * while the engine is walking it.
 */
#include "Probe.h"
#include "engine/scene/Time.h"

namespace Com::Brenmoor {
namespace {

using Lifetime = ProbeTest;

TEST_F(Lifetime, NoHookRunsUntilTheTreeIsActiveAndThenParentsGoFirst) {
    SceneObject& parent = SceneObject::Create("a");
    parent.SetActive(false);
    Probe& child = SceneObject::Create("b", &parent).Add<Probe>();
    Probe& probe = parent.Add<Probe>();
    // This probe's object is never active itself, so it gets no hooks at all, not even a destroy,
    // and is missing from the traces below.
    SceneObject::Create("off", &parent).SetActive(false);
    parent.FindDescendant("off")->Add<Probe>();
    // The whole tree changes state before the first hook runs: the parent's enable hook already
    // sees the child as active, and its disable hook already sees it as inactive.
    probe.on["enable"] = [&] { EXPECT_TRUE(probe.IsActiveAndEnabled() && child.IsActiveAndEnabled()); };
    probe.on["disable"] = [&] { EXPECT_FALSE(probe.IsActiveAndEnabled() || child.IsActiveAndEnabled()); };
    Step();
    EXPECT_EQ(Probe::Take(), "");

    parent.SetActive(true);
    // Setting the same state again must add nothing to the trace.
    parent.SetActive(true);
    EXPECT_EQ(Probe::Take(), "a.create b.create a.enable b.enable");

    parent.Destroy();
    Step();
    EXPECT_EQ(Probe::Take(), "a.disable b.disable a.destroy b.destroy");
}

TEST_F(Lifetime, AFrameRunsItsPhasesInOrderAndStartsOnlyOnce) {
    Spawn<FrameProbe>("a");
    FrameProbe& b = Spawn<FrameProbe>("b");
    Step();
    EXPECT_EQ(Probe::Take(), "a.start b.start a.update b.update a.late b.late a.render b.render a.end b.end");

    b.SetEnabled(false);
    Step();
    EXPECT_EQ(Probe::Take(), "b.disable a.update a.late a.render a.end");

    // Enabling again brings back the frame hooks but not the start hook, which has already run.
    b.SetEnabled(true);
    Step();
    EXPECT_EQ(Probe::Take(), "b.enable a.update b.update a.late b.late a.render b.render a.end b.end");
}

TEST_F(Lifetime, OffAndOnWithinAFrameRunsBothHooksAndOneUpdate) {
    FrameProbe& a = Spawn<FrameProbe>("a");
    FrameProbe& b = Spawn<FrameProbe>("b");
    // Switching b off and on while the updates are being walked must neither lose its update nor
    // give it a second one.
    a.on["update"] = [&] {
        b.Object().SetActive(false);
        b.Object().SetActive(true);
    };
    Step();
    EXPECT_THAT(Probe::Take(), testing::HasSubstr("a.update b.disable b.enable b.update a.late b.late a.render"));
}

TEST_F(Lifetime, AComponentMadeDuringTheUpdatesStartsBeforeItsLateUpdate) {
    Spawn<FrameProbe>("a").on["update"] = [] { SceneObject::Create("b").Add<FrameProbe>(); };
    Step();
    // The new component gets no update in this frame, but its start hook still comes before the
    // late updates.
    EXPECT_THAT(Probe::Take(), testing::HasSubstr("a.update b.create b.enable b.start a.late b.late"));
}

TEST_F(Lifetime, HooksMayUndoTheChangeThatCalledThem) {
    Probe& parent = Spawn("a");
    Spawn("b", &parent.Object());
    // The child is missing from the trace: by the time its turn would come, the parent's hook has
    // restored the old state, so it has nothing to be told.
    parent.on["disable"] = [&] { parent.Object().SetActive(true); };
    parent.Object().SetActive(false);
    EXPECT_EQ(Probe::Take(), "a.disable a.enable");

    // Without this the old disable hook would switch the parent straight back on.
    parent.on.clear();
    parent.Object().SetActive(false);
    Probe::Take();
    parent.on["enable"] = [&] { parent.Object().SetActive(false); };
    parent.Object().SetActive(true);
    EXPECT_EQ(Probe::Take(), "a.enable a.disable");
}

TEST_F(Lifetime, ReparentingFollowsTheNewParentsActivity) {
    SceneObject& hidden = SceneObject::Create("hidden");
    hidden.SetActive(false);
    SceneObject& object = Spawn("a").Object();
    object.SetParent(&hidden);
    // The object's own flag stays on; only the hidden parent makes it inactive, so detaching it is
    // enough to enable it again.
    EXPECT_TRUE(object.IsActiveSelf());
    object.SetParent(nullptr);
    EXPECT_EQ(Probe::Take(), "a.disable a.enable");
}

TEST_F(Lifetime, ARefHoldsUntilTheFrameEndsAndThenThrows) {
    const Ref<FrameProbe> probe = Spawn<FrameProbe>("a");
    const Ref<SceneObject> child = SceneObject::Create("child", &probe->Object());
    const Ref<Component> same = probe;
    // The frame runs on to its end hook although the object was destroyed during the update, and
    // asking twice still gives one disable and one destroy.
    probe->on["update"] = [&] {
        child->Destroy();
        probe->Object().Destroy();
        probe->Object().Destroy();
    };
    probe->on["destroy"] = [&] { EXPECT_TRUE(probe); };
    Step(2);
    EXPECT_EQ(Probe::Take(), "a.start a.update a.late a.render a.end a.disable a.destroy");
    EXPECT_FALSE(probe || child);
    EXPECT_THROW(probe->Object(), std::logic_error);
    // Dead refs compare equal to each other and to null, so a comparison needs no check
    // beforehand, unlike access through the arrow.
    EXPECT_TRUE(probe == same);
    EXPECT_TRUE(probe == nullptr);
}

TEST_F(Lifetime, DestroyHooksMayDestroyRescueAndCreate) {
    Probe& dying = Spawn("a");
    const Ref<Probe> rescued = Spawn("rescued", &dying.Object());
    const Ref<Probe> other = Spawn<FrameProbe>("other");
    const Ref<Probe> adopted = Spawn("adopted");
    Ref<Probe> stillborn;
    // The tree is changed in the midst of its own destruction. What leaves it survives and is
    // enabled again, what joins it dies with it, and what is created in it goes without a single
    // hook.
    dying.on["destroy"] = [&] {
        rescued->Object().SetParent(nullptr);
        other->Object().Destroy();
        adopted->Object().SetParent(&dying.Object());
        stillborn = SceneObject::Create("stillborn", &dying.Object()).Add<Probe>();
    };
    dying.Object().Destroy();
    Step(2);
    // Only the end is compared, because the other probe also records its frame hooks before the
    // destruction.
    EXPECT_THAT(Probe::Take(), testing::EndsWith("a.disable rescued.disable a.destroy rescued.enable adopted.disable "
                                                 "adopted.destroy other.disable other.destroy"));
    EXPECT_TRUE(rescued);
    EXPECT_FALSE(other || adopted || stillborn);
}

TEST_F(Lifetime, ADelayedDestructionOutlivesWhoeverAskedAndFollowsGameTime) {
    const Ref<Probe> asker = Spawn("a");
    const Ref<SceneObject> object = asker->Object();
    object->DestroyAfter(1);
    asker->DestroyComponent();
    Step();
    EXPECT_EQ(Probe::Take(), "a.disable a.destroy");
    EXPECT_FALSE(asker || object->Get<Probe>());

    object->SetActive(false);
    Time::SetScale(0.5f);
    // At half speed 1.9 seconds are 0.95 of game time, which together with the earlier step is
    // still short of 1. The countdown goes on although the object is inactive.
    Advance(1.9);
    EXPECT_TRUE(object);
    Advance(0.1);
    EXPECT_FALSE(object);
}

TEST_F(Lifetime, SubscriptionsEndJustBeforeTheDisableHook) {
    struct Listener : Component {
        void OnEnable() override { WhileEnabled(event, &Listener::Hear); }
        // Nobody hears this 100, because the subscription is gone before the hook runs. The sum of
        // 3 also shows that enabling again subscribes just once, or the 2 would count twice.
        void OnDisable() override { event(100); }
        void Hear(int value) { sum += value; }
        Event<int> event;
        int sum = 0;
    };
    Listener& listener = SceneObject::Create("a").Add<Listener>();
    listener.event(1);
    listener.SetEnabled(false);
    listener.SetEnabled(true);
    listener.event(2);
    EXPECT_EQ(listener.sum, 3);
}

TEST_F(Lifetime, GuardedCallbacksSkipADisabledOrDestroyedOwner) {
    Probe& owner = Spawn("a");
    int alive = 0;
    int enabled = 0;
    // The first callback runs for the active and the inactive owner, giving 20, and the second for
    // the active one only, giving 1. The second action takes no argument, so the value passed is
    // dropped.
    const std::function<void(int)> callbacks[] = {IfAlive(&owner, [&](int value) { alive += value; }),
                                                  IfEnabled(&owner, [&] { ++enabled; })};
    const auto callAll = [&] { std::ranges::for_each(callbacks, [](const auto& callback) { callback(10); }); };
    callAll();
    owner.Object().SetActive(false);
    callAll();
    owner.Object().Destroy();
    Step();
    callAll();
    EXPECT_EQ(alive, 20);
    EXPECT_EQ(enabled, 1);
}

TEST_F(Lifetime, AnExceptionEndsOnlyItsOwnHook) {
    // The probe notes its hook before running the action, so a.update appears in the trace in
    // spite of the exception. The late update of the same component still runs.
    Spawn<FrameProbe>("a").on["update"] = [] { throw std::runtime_error("broken"); };
    Spawn<FrameProbe>("b");
    Step();
    EXPECT_THAT(Probe::Take(), testing::HasSubstr("a.update b.update a.late"));
    ExpectError("FrameProbe on 'a'");
}

} // namespace
} // namespace Com::Brenmoor
