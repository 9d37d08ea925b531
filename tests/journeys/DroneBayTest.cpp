/*
 * Plays the drone bay from the outside: the player opens it, picks a mission for the heavy drone
 * or recalls the light one, and the tests compare the rows with the station's data. The fixture
 * remembers the account before a test body runs, so modules can be changed before Open loads them.
 * Later changes made directly to the account are sent on with PushChanges. Refused and withheld
 * answers cover the cases where window and server disagree for a while.
 */
#include "windows/economy/drones/DroneBayWindow.h"

#include "model/station/Station.h"
#include "support/journeys/JourneyTest.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/windows/GenericPopup.h"
#include "ui/windows/ItemRewardsPopup.h"
#include "windows/economy/drones/DroneMissionWindow.h"

namespace Com::Brenmoor::Talvane::Windows::Drones {
namespace {

/// The veteran: the light drone is back, the medium one out, and the heavy one idle.
class DroneBay : public JourneyTest {
protected:
    // Builds the label from the account's present module. Tests that change or remove the bay pass
    // the label they expect instead.
    void Open() { Open(ModuleLabel("Drone Bay", ann, ModuleType::DroneBay)); }

    // Starts the game and keeps the window in a field, which Drone reads. It therefore has to run
    // before any row is looked up.
    void Open(std::string_view label) {
        StartAtHome();
        player.Tap(label);
        window = player.WaitFor<DroneBayWindow>();
    }

    // Finds a row by its queue and not by its place in the list. Without a match it records a
    // failure and returns an empty reference, which callers use directly.
    Ref<DroneBayItem> Drone(QueueType queue) const {
        for (const Ref<DroneBayItem>& row : window->dronesContainer->GetAllInChildren<DroneBayItem>()) {
            if (row->droneType == queue) {
                return row;
            }
        }
        ADD_FAILURE() << "No row for the drone";
        return {};
    }

    // The heavy drone is the idle one, so its button opens the mission list where the light
    // drone's would recall.
    Ref<DroneMissionWindow> ChooseMission() {
        player.Tap(Drone(QueueType::DroneLarge)->actionButton);
        return player.WaitFor<DroneMissionWindow>();
    }

    Ref<DroneMissionItem> Mission(const DroneMissionWindow& missions, DroneMissionType type) const {
        return missions.items->Find([&](const DroneMissionItem& row) { return row.missionType == type; });
    }

    // Takes the stored level, which counts from zero: 1 is shown as "LEVEL 2". The station must
    // still have a bay, as the search result is used directly.
    void SetBayLevel(int level) {
        std::ranges::find(ann.station.modules, ModuleType::DroneBay, &StationModule::type)->level = level;
    }

    // Counts requests as they arrived at the station server, so it also proves that a tap sent
    // nothing.
    std::size_t Sent(Opcode opCode) const { return sandbox.station.Received(opCode).size(); }

    // A reference into the sandbox, set while the fixture is built. Reading it after an action
    // gives the server's current state, not a copy from the start.
    Sandbox::Account& ann = Remember();
    Ref<DroneBayWindow> window;
};

} // namespace

TEST_F(DroneBay, ADroneIsSentWaitedForAndRecalled) {
    Open();
    player.Screenshot("drone-bay");
    const Ref<DroneMissionWindow> missions = ChooseMission();
    EXPECT_EQ(missions->droneNameLabel->Text(), "Heavy Drone");
    player.Screenshot("drone-missions");
    player.Tap(Mission(*missions, DroneMissionType::AsteroidBeltPyrite)->dispatchButton);
    player.WaitUntilGone<DroneMissionWindow>();

    const Ref<DroneBayItem> heavy = Drone(QueueType::DroneLarge);
    player.WaitUntil("the drone out", [&] { return heavy->busyContainer->IsActiveSelf(); });
    EXPECT_EQ(heavy->actionButton->CurrentState(), GenericButton::State::Disabled);
    EXPECT_EQ(heavy->missionText->Text(), "Mine Pyrite");
    // Tapping the disabled button must neither reopen the missions nor send a recall, which the
    // next two checks cover.
    player.Tap(heavy->actionButton);
    EXPECT_FALSE(player.Find<DroneMissionWindow>());
    EXPECT_EQ(Sent(Opcode::RecallDrones), 0);

    // Waits on the client's own copy of the production, since that is what the row is drawn from.
    player.WaitUntil(
        "the drone's return", [] { return StationManager::station->production.droneL->IsComplete(); }, 900);
    // Gives the row time to follow the data before its button is read.
    player.Wait(1);
    EXPECT_EQ(heavy->actionButton->CurrentState(), GenericButton::State::Enabled);
    // Taken before the recall, so the comparison after the rewards popup measures this one trip.
    // The yield itself is left open; it just has to be more than nothing.
    const int pyrite = ann.station.inventory.CountOf("pyrite");
    player.Tap(heavy->actionButton);
    player.WaitFor<ItemRewardsPopup>();
    player.Back();
    player.WaitUntilGone<ItemRewardsPopup>();
    EXPECT_GT(ann.station.inventory.CountOf("pyrite"), pyrite);
    EXPECT_TRUE(heavy->idleContainer->IsActiveSelf());
    EXPECT_EQ(heavy->missionText->Text(), "IDLE");
}

TEST_F(DroneBay, MissionsWaitForTheBaysLevel) {
    SetBayLevel(1);
    Open("Drone Bay (2)");
    const Ref<DroneMissionWindow> missions = ChooseMission();
    EXPECT_EQ(missions->droneLevelLabel->Text(), "LEVEL 2");
    struct Case {
        DroneMissionType mission;
        const char* level;
        GenericButton::State state;
    };
    using enum DroneMissionType;
    // With the bay at stored level 1, shown as 2, a mission for level 1 is open, while those for
    // 3, 5 and 9 are locked.
    for (const Case& each : {
             Case{Resources, "LEVEL 1", GenericButton::State::Enabled},
             Case{AsteroidBeltOre, "LEVEL 3", GenericButton::State::Disabled},
             Case{DestroyedShipCores, "LEVEL 5", GenericButton::State::Disabled},
             Case{TraderChips, "LEVEL 9", GenericButton::State::Disabled},
         }) {
        const Ref<DroneMissionItem> row = Mission(*missions, each.mission);
        EXPECT_EQ(row->levelLabel->Text(), each.level);
        EXPECT_EQ(row->dispatchButton->CurrentState(), each.state) << each.level;
    }
    // The list is closed and opened again, so the new level is read by a fresh window.
    player.Back();
    player.WaitUntilGone<DroneMissionWindow>();

    SetBayLevel(2);
    // Brings the raised level to the running client. Stored level 2 is shown as 3, which just
    // unlocks the mission that needs 3 and leaves the one for 5 locked.
    sandbox.station.PushChanges();
    const Ref<DroneMissionWindow> again = ChooseMission();
    EXPECT_EQ(Mission(*again, AsteroidBeltOre)->dispatchButton->CurrentState(), GenericButton::State::Enabled);
    EXPECT_EQ(Mission(*again, DestroyedShipCores)->dispatchButton->CurrentState(), GenericButton::State::Disabled);
}

TEST_F(DroneBay, WithoutABayEveryMissionIsLocked) {
    // Removes the module itself, unlike a bay at stored level 0, which would show as level 1. The
    // label and the level then read 0, and even the mission for level 1 is locked.
    std::erase_if(ann.station.modules, [](const StationModule& module) { return module.type == ModuleType::DroneBay; });
    Open("Drone Bay (0)");
    const Ref<DroneMissionWindow> missions = ChooseMission();
    EXPECT_EQ(missions->droneLevelLabel->Text(), "LEVEL 0");
    missions->items->ForEach([](const DroneMissionItem& row) {
        EXPECT_EQ(row.dispatchButton->CurrentState(), GenericButton::State::Disabled);
    });
}

TEST_F(DroneBay, ARefusedDispatchIsToldAfterTheWindowHasGone) {
    Open();
    sandbox.station.Refuse(Opcode::DispatchDrones);
    const Ref<DroneMissionWindow> missions = ChooseMission();
    player.Tap(Mission(*missions, DroneMissionType::Resources)->dispatchButton);
    // The mission window closes before the answer is known, so the error has to appear over the
    // bay.
    player.WaitUntilGone<DroneMissionWindow>();
    player.WaitUntil("the error", [] { return GenericPopup::IsOpen(); });
    player.Tap("Accept");
    EXPECT_FALSE(GenericPopup::IsOpen());
    EXPECT_TRUE(Drone(QueueType::DroneLarge)->idleContainer->IsActiveSelf());
}

TEST_F(DroneBay, TheMissionsCloseWhenTheDroneIsSentElsewhere) {
    Open();
    ChooseMission();
    // Fills the heavy drone's slot on the server, as if it had been sent from another place: five
    // minutes long, starting now. The push alone must close the list, without a tap.
    ann.station.production.droneL =
        DroneProduction{{DateTime::UtcNow(), DateTime::UtcNow().AddMinutes(5)}, DroneMissionType::Resources};
    sandbox.station.PushChanges();
    player.WaitUntilGone<DroneMissionWindow>();
}

TEST_F(DroneBay, ARefusedRecallKeepsTheDroneWaiting) {
    Open();
    sandbox.station.Refuse(Opcode::RecallDrones);
    const Ref<DroneBayItem> light = Drone(QueueType::DroneSmall);
    player.Tap(light->actionButton);
    player.WaitUntil("the error", [] { return GenericPopup::IsOpen(); });
    player.Tap("Accept");
    // The button comes back enabled after the refusal, so the player can try the recall again.
    EXPECT_EQ(light->actionButton->CurrentState(), GenericButton::State::Enabled);
    EXPECT_TRUE(light->busyContainer->IsActiveSelf());
}

TEST_F(DroneBay, ARecallAnsweredAfterTheBayHasClosedIsHarmless) {
    Open();
    // Holds back the answer until Resume. The button stays disabled meanwhile, which keeps a
    // second recall from being sent.
    sandbox.station.StaySilent(Opcode::RecallDrones);
    player.Tap(Drone(QueueType::DroneSmall)->actionButton);
    EXPECT_EQ(Drone(QueueType::DroneSmall)->actionButton->CurrentState(), GenericButton::State::Disabled);
    player.Back();
    player.WaitUntilGone<DroneBayWindow>();
    // The answer now meets a closed window. The client's station must still empty the drone's
    // slot, but no rewards popup may open.
    sandbox.station.Resume(Opcode::RecallDrones);
    player.WaitUntil("the drone home", [] { return !StationManager::station->production.droneS; });
    EXPECT_FALSE(player.Find<ItemRewardsPopup>());
}

} // namespace Com::Brenmoor::Talvane::Windows::Drones
