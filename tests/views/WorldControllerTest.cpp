/*
 * Checks which view the world controller shows, in what order it switches, and how the sky
 * follows. Recorders attached to the view roots append their calls to one shared list, so a test
 * compares whole sequences across views. Navigation is triggered by static controller calls, by
 * the player's status and by battle events, and a signed-in session is needed for a view to be
 * shown.
 */
#include "views/WorldController.h"
#include "base/Format.h"
#include "battle/stream/BattleStateManager.h"
#include "client/managers/PlayerStatusManager.h"
#include "engine/render/Sky.h"
#include "support/client/ClientTest.h"
#include "views/SkyboxManager.h"

namespace Com::Brenmoor::Talvane {
namespace {

using Calls = std::vector<std::string>;

/// Stands in for any of the views, and writes down what happens to it.
class RecordingView final : public Component, public IGalaxyMapView, public IRegionMapView, public IBattleView {
public:
    explicit RecordingView(Calls& calls) : calls(calls) {}

    void View(float x, float y, float, bool) override { Note(Format("aim {0},{1}", x, y)); }
    void Set(const Shared<RegionOverview>&) override { Note("set"); }
    void ServerEventEnter(const Shared<BattleReplayData>&, bool isLive) override { Note(isLive ? "live" : "replay"); }
    void ServerEventExit() override { Note("exit"); }
    void ServerEventResult(const BattleResult&) override { Note("result"); }

private:
    // Switching is observed through activation: a root turned on or off reaches its recorder as
    // these two notes.
    void OnEnable() override { Note("on"); }
    void OnDisable() override { Note("off"); }
    void Note(const std::string& call) { calls.push_back(Object().Name() + " " + call); }

    Calls& calls;
};

class WorldViews : public ClientTest {
protected:
    WorldViews() {
        CreateWorld();
        WorldController::instance->infoHeader = header;
        const std::pair<WorldView, const char*> views[] = {{WorldView::Home, "home"},
                                                           {WorldView::GalaxyMap, "galaxy"},
                                                           {WorldView::Region, "region"},
                                                           {WorldView::RegionMap, "map"},
                                                           {WorldView::Battle, "battle"}};
        for (const auto& [view, name] : views) {
            SceneObject& root = SceneObject::Create(name);
            // Attach comes before the recorder is added. The first sequence a test expects holds
            // no note from setup, so the roots must be inactive by then.
            WorldController::Attach(view, root);
            root.Add<RecordingView>(calls);
        }
        SignIn();
    }

    // Empties the list while returning it, so each check covers only what happened since the one
    // before.
    Calls TakeCalls() { return std::exchange(calls, {}); }
    static Color SkyColor() { return Sky::Material()->GetColor("_Color"); }

    SceneObject& header = SceneObject::Create("Header");
    Calls calls;
};

TEST_F(WorldViews, OneIsShownAtATimeAndNoneWithoutASession) {
    WorldController::ViewHome();
    // Asking for the view already shown adds no note; asking for the galaxy map again aims it anew
    // without switching it off and on.
    WorldController::ViewHome();
    WorldController::ViewGalaxyMap(1, 2);
    WorldController::ViewGalaxyMap(3, 4);
    EXPECT_EQ(TakeCalls(), (Calls{"home on", "home off", "galaxy on", "galaxy aim 1,2", "galaxy aim 3,4"}));
    EXPECT_TRUE(header.IsActiveSelf());

    sandbox.station.DropConnections();
    Settle();
    EXPECT_EQ(TakeCalls(), Calls{"galaxy off"});
    EXPECT_FALSE(header.IsActiveSelf());

    // Without a session the request is dropped and no view becomes current.
    WorldController::ViewHome();
    Step();
    EXPECT_FALSE(WorldController::Current());
}

TEST_F(WorldViews, TheFleetButtonLeadsToItsRegionAndOnToTheMapIfThereIsOne) {
    // No region of the sandbox has this id, so the fleet leads to the region view, and a second
    // press changes nothing. A known id leads on to the map, which is switched on before it is
    // set; no fleet at all leads home.
    PlayerStatusManager::SetStatus({.regionFleetStatus = RegionFleetStatus{.sectorId = "uncharted"}});
    WorldController::ViewFleet(true);
    WorldController::ViewFleet(true);
    EXPECT_EQ(TakeCalls(), Calls{"region on"});

    PlayerStatusManager::SetStatus(
        {.regionFleetStatus = RegionFleetStatus{.sectorId = sandbox.world.regions.at(0)._id}});
    WorldController::ViewFleet(true);
    EXPECT_EQ(TakeCalls(), (Calls{"region off", "map on", "map set"}));

    PlayerStatusManager::SetStatus({});
    WorldController::ViewFleet(true);
    EXPECT_EQ(TakeCalls(), (Calls{"map off", "home on"}));
}

TEST_F(WorldViews, ABattleIsEnteredBeforeItIsShownAndNotReplacedByAnother) {
    Battles::BattleStateManager::OnBattleStart(nullptr);
    // The running battle keeps its place: this replay request leaves no note. In the expected list
    // the battle view receives its data before it is enabled.
    WorldController::ViewBattle(Shared<BattleReplayData>(), false);
    EXPECT_EQ(TakeCalls(), (Calls{"battle live", "battle on"}));

    PlayerStatusManager::SetStatus({});
    Battles::BattleStateManager::OnBattleExit();
    EXPECT_EQ(TakeCalls(), (Calls{"battle exit", "battle off", "home on"}));
}

TEST_F(WorldViews, TheSkyFadesFromWhatIsShownAndIsResetByACalmView) {
    SkyboxManager::Set(SectorType::Nebula, 0);
    Advance(0.5);
    // Red fades from 0 to 0x98 (152), so half a second of a one-second fade gives 76. The next
    // fade starts at those 76, not at 152, and half way to 0 gives 38.
    EXPECT_NEAR(SkyColor().r, 0x98 / 255.0 / 2, 0.01);

    SkyboxManager::Set(SectorType::Space, 0);
    Advance(0.5);
    EXPECT_NEAR(SkyColor().r, 0x98 / 255.0 / 4, 0.01);

    WorldController::ViewHome();
    // One step is enough here: the calm view resets the sky without a fade.
    Step();
    EXPECT_NEAR(SkyColor().r, 0, 0.001);
}

} // namespace

} // namespace Com::Brenmoor::Talvane
