/*
 * Plays through a corporation's outposts: opening them and the buildings beneath, then
 * constructing, funding, fitting, upgrading and tearing down. The fixture's Open helpers find
 * their way through the corporation window and locate buildings by id, so a test can call them
 * from home or from an open building window. Two copies of the corporation matter: Home() is the
 * sandbox server's, and CorporationManager::corporation is the one the game holds. A test that
 * edits the server's copy while the game runs calls PushChanges to let the game know, or leaves
 * that out on purpose to make the two disagree.
 */
#include "client/managers/CorporationManager.h"
#include "engine/render/Display.h"
#include "model/corporations/Corporation.h"
#include "model/social/FeedItem.h"
#include "model/station/Station.h"
#include "startup/home/GameMenu.h"
#include "support/journeys/JourneyTest.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/input/InputElement.h"
#include "ui/input/TextInputElement.h"
#include "ui/render/Picture.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/Translation.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/GenericPopup.h"
#include "windows/economy/outposts/BuildingInfoWindow.h"
#include "windows/economy/outposts/BuildingModuleSelectionWindow.h"
#include "windows/economy/outposts/CreateBuildingWindow.h"
#include "windows/economy/outposts/OutpostListItem.h"
#include "windows/economy/outposts/ProjectView.h"
#include "windows/social/corporations/CorporationDiplomacyView.h"
#include "windows/social/corporations/CorporationInfoWindow.h"
#include "windows/social/corporations/CorporationPages.h"

namespace Com::Brenmoor::Talvane::Windows {
namespace {

using namespace Corporations;

using Sandbox::World;

class Outposts : public JourneyTest {
protected:
    // Returns the server's live record, so edits through it change what the server decides next.
    // It is dereferenced unchecked and so relies on the sandbox world holding the home
    // corporation.
    Corporation& Home() { return *sandbox.world.FindCorporation(World::HomeCorporation); }

    // The rank is stored twice, in the account's station and in the corporation's member list, and
    // both are written so that they agree. The account must already be a member, since the search
    // result is used at once. A running game is not told: that takes PushChanges.
    void SetRank(Sandbox::Account& account, MemberRank rank) {
        account.station.corporation->rank = rank;
        std::ranges::find(Home().members, account.Id(), &CorporationMember::_id)->rank = rank;
    }

    /// The corporation's Buildings page, from the home screen's menu.
    Ref<CorporationOutpostsView> OpenBuildingsPage() {
        // An open building window is closed first, and its going is waited for, so that the taps
        // that follow land on the corporation window or the home menu.
        if (const Ref<BuildingInfoWindow> open = player.Find<BuildingInfoWindow>()) {
            player.Tap(open->closeButton);
            player.WaitUntilGone<BuildingInfoWindow>();
        }
        // The menu is tapped only when the corporation window isn't open yet, which lets a test
        // call this several times in a row.
        if (!player.Find<CorporationInfoWindow>()) {
            player.Tap(player.Find<Startup::GameMenu>()->corporationButton);
        }
        player.Tap(player.WaitFor<CorporationInfoWindow>()->sectorsButton);
        const Ref<CorporationOutpostsView> page = player.WaitFor<CorporationOutpostsView>();
        // The callers loop over the rows straight away; with an empty list they would report a
        // building as missing when it had merely not arrived.
        player.WaitUntil("the outposts", [&] { return page->OutpostList->Count() > 0; });
        return page;
    }

    /// An outpost opens from its row, a building under it from its slot in that row.
    Ref<BuildingInfoWindow> OpenBuilding(std::string_view id) {
        for (const Ref<OutpostListItem>& row : OpenBuildingsPage()->OutpostList->All()) {
            // A row's building may be null, so it is tested before its id. "outpost1" matches
            // here, while "mine1" matches no row and is found among the slots below.
            if (row->building && row->building->_id == id) {
                player.Tap(row->upgradeLevel);
                return player.WaitFor<BuildingInfoWindow>();
            }
            for (const Ref<OutpostAuxListItem>& slot : row->auxBuildings) {
                if (slot->Building && slot->Building->_id == id) {
                    player.Tap(slot->inputElement);
                    return player.WaitFor<BuildingInfoWindow>();
                }
            }
        }
        // Records the failure without leaving the function, because GoogleTest's fatal assertions
        // need a function that returns void. The caller gets an empty Ref.
        ADD_FAILURE() << "no row or slot on the Buildings page for " << id;
        return {};
    }

    /// The first empty slot under the outpost offers what can be built there.
    Ref<CreateBuildingWindow> OpenConstruction(std::string_view outpostId) {
        for (const Ref<OutpostListItem>& row : OpenBuildingsPage()->OutpostList->All()) {
            if (!row->building || row->building->_id != outpostId) {
                continue;
            }
            for (const Ref<OutpostAuxListItem>& slot : row->auxBuildings) {
                // Having no building is not enough: a slot that is hidden, itself or through a
                // parent, is passed over because it can't be tapped.
                if (!slot->Building && slot->Object().IsActiveInHierarchy()) {
                    player.Tap(slot->inputElement);
                    return player.WaitFor<CreateBuildingWindow>();
                }
            }
        }
        ADD_FAILURE() << "no empty slot under " << outpostId;
        return {};
    }

    /// The corporation window's Projects page, from whichever window is open.
    Ref<CorporationProjectsView> OpenProjectsPage() {
        if (const Ref<BuildingInfoWindow> open = player.Find<BuildingInfoWindow>()) {
            player.Tap(open->closeButton);
            player.WaitUntilGone<BuildingInfoWindow>();
        }
        if (!player.Find<CorporationInfoWindow>()) {
            player.Tap(player.Find<Startup::GameMenu>()->corporationButton);
        }
        player.Tap(player.WaitFor<CorporationInfoWindow>()->projectsButton);
        // Waits for the page but not for its contents, so callers wait for the panel they want to
        // read.
        return player.WaitFor<CorporationProjectsView>();
    }

    /// Gives what the second panel asks for, waits out the work and collects it.
    void FundAndCollectTheSecondProject(const Ref<CorporationProjectsView>& page) {
        // The outpost's own upgrade is already running as the corporation's first project, so a
        // project started by a test lands in the second panel. That also means only one such
        // project may be open when this is called.
        const Ref<ProjectView> panel = page->projectB;
        player.WaitUntil("the funding form", [&] { return panel->projectFundingView->Object().IsActiveInHierarchy(); });
        const Ref<ProjectFundingView> funding = panel->projectFundingView;
        // The fields offer what is still needed; typing more than is held is kept to what is held.
        player.Fill(*funding->donateInputA, funding->donateInputA->GetText());
        player.Tap(funding->donateButton);
        player.WaitUntil("the work", [&] { return panel->progressProjectView->Object().IsActiveInHierarchy(); });
        const Ref<ProjectProgressView> progress = panel->progressProjectView;
        // The button is there during the work but disabled. Its leaving that state is the sign of
        // completion used below.
        EXPECT_EQ(progress->collectButton->CurrentState(), GenericButton::State::Disabled);
        // The work runs as long as it was quoted: a few minutes at most.
        player.WaitUntil(
            "the finished work",
            [&] { return progress->collectButton->CurrentState() != GenericButton::State::Disabled; }, 300);
        player.Tap(progress->collectButton);
        // Collecting removes the project from the game's copy: two before, and one, the outpost's
        // upgrade, after.
        player.WaitUntil("the collection", [] { return CorporationManager::corporation->projects.size() == 1; });
    }

    // Counts the requests of one kind that reached the server, which shows whether several taps
    // led to a single request.
    std::size_t Sent(Opcode opCode) const { return sandbox.station.Received(opCode).size(); }
};

} // namespace

TEST_F(Outposts, AnOutpostUnderUpgradeShowsItsSlotsAndNoUpgrade) {
    StartAtHome();
    const Ref<BuildingInfoWindow> window = OpenBuilding("outpost1");
    player.Screenshot("outpost");

    // The busy notice takes the place of the upgrade controls while a project runs on the
    // building.
    EXPECT_TRUE(window->busyObject->IsActiveSelf());
    EXPECT_FALSE(window->upgradeObject->IsActiveSelf());
    EXPECT_FALSE(window->destroyObject->IsActiveSelf()) << "an outpost itself is never torn down";
    // Level 3 opens one weapon slot and two of each other kind.
    EXPECT_TRUE(window->weaponSlots[0]->IsInteractive);
    // With one weapon slot open, index 0 can be used and index 1 is locked; with two fitting slots
    // open, index 1 is still free and shows as empty.
    EXPECT_FALSE(window->weaponSlots[1]->IsInteractive);
    EXPECT_TRUE(window->weaponSlots[1]->locked->IsActiveSelf());
    EXPECT_TRUE(window->fittingSlots[1]->empty->IsActiveSelf());

    player.Tap(window->closeButton);
    player.WaitUntilGone<BuildingInfoWindow>();
}

TEST_F(Outposts, AModuleIsChosenForABuildingAndItsSlotShowsBusy) {
    StartAtHome();
    Ref<BuildingInfoWindow> window = OpenBuilding("mine1");
    EXPECT_TRUE(window->upgradeObject->IsActiveSelf());
    player.Tap(window->turretSlots[0]->inputElement);

    const Ref<BuildingModuleSelectionWindow> choice = player.WaitFor<BuildingModuleSelectionWindow>();
    ASSERT_FALSE(choice->Rows().empty());
    // The choice opened from a turret slot must offer turrets only, so each row's type is checked,
    // after making sure that there are rows at all.
    for (const Ref<ModuleSelectionItem>& row : choice->Rows()) {
        EXPECT_EQ(row->Module->type, ItemType::BuildingTurret) << row->Module->_id;
    }
    player.Screenshot("outpost-modules");
    // Copied before the tap, because the rows belong to the selection window and installing leads
    // away from it.
    const std::string chosen = choice->Rows()[0]->Module->_id;
    player.Tap(choice->Rows()[0]->installButton);

    // Fetched again, since the selection window came in between and the earlier Ref may no longer
    // be the window on show.
    window = player.WaitFor<BuildingInfoWindow>();
    player.WaitUntil("the project's start", [&] { return window->busyObject->IsActiveSelf(); });
    // The busy notice has been waited for, so the request has been received by now. at(0) would
    // throw if there were none.
    const MessageDictionary sent = sandbox.station.Received(Opcode::InstallBuildingModule).at(0);
    EXPECT_EQ(sent.Required<std::string>("moduleId"), chosen);
    EXPECT_EQ(sent.Required<int>("moduleLevel"), 0);
    EXPECT_TRUE(window->turretSlots[0]->busy->IsActiveSelf());
    // A slot being fitted takes no further taps, and the whole building offers no upgrade until
    // that project is over.
    EXPECT_FALSE(window->turretSlots[0]->IsInteractive);
    EXPECT_FALSE(window->upgradeObject->IsActiveSelf());
}

TEST_F(Outposts, AnUpgradeStartsAProjectOnce) {
    StartAtHome();
    const Ref<BuildingInfoWindow> window = OpenBuilding("mine1");
    // The price settles into place as the window opens.
    player.Wait(0.5);
    player.Tap(window->upgradeButton);
    // Waits on the game's own copy, where a null project means that the server's answer has not
    // arrived. The dereference below depends on this wait.
    player.WaitUntil("the project", [] { return CorporationManager::corporation->GetBuildingProject("mine1"); });
    EXPECT_EQ(Sent(Opcode::UpgradeBuildingLevel), 1);
    const CorporationProject& project = *CorporationManager::corporation->GetBuildingProject("mine1");
    // The project names the level to be reached, counted from 0: the mine goes from 0 to 1.
    EXPECT_EQ(project.buildingLevelProject->level, 1);

    sandbox.station.ForgetReceived();
    // Opened again from the list to show that the running project, and not just the state of the
    // old window, is what hides the upgrade.
    const Ref<BuildingInfoWindow> again = OpenBuilding("mine1");
    EXPECT_FALSE(again->upgradeObject->IsActiveSelf());
    EXPECT_TRUE(again->busyObject->IsActiveSelf());
}

TEST_F(Outposts, OnlyTheOwnerMayTearDownABuildingUnderAnOutpost) {
    Sandbox::Account& ann = Remember();
    // Set before the start, so no push is needed; the later change to Owner happens in a running
    // game and does need one.
    SetRank(ann, MemberRank::HighOfficer);
    StartAtHome();
    Ref<BuildingInfoWindow> window = OpenBuilding("mine1");
    EXPECT_FALSE(window->destroyObject->IsActiveSelf()) << "a high officer may not";

    SetRank(ann, MemberRank::Owner);
    sandbox.station.PushChanges();
    player.Wait(0.1);
    // The window is reopened so that it is built with the new rank.
    window = OpenBuilding("mine1");
    ASSERT_TRUE(window->destroyObject->IsActiveSelf());
    // Tearing down takes three steps: the first tap shows the confirmation on the button, the
    // second opens the popup, and only Accept sends the request.
    player.Tap(window->destroyButton);
    EXPECT_TRUE(window->destroyConfirmation->IsActiveSelf());
    EXPECT_FALSE(GenericPopup::IsOpen()) << "the first tap only arms the button";
    player.Tap(window->destroyButton);
    player.WaitForText("Destory this building?");
    player.Tap("Accept");

    player.WaitUntilGone<BuildingInfoWindow>();
    player.WaitUntil("the building's end", [] { return !CorporationManager::corporation->GetRegionBuilding("mine1"); });
    // Two taps and an Accept must add up to exactly one request.
    EXPECT_EQ(Sent(Opcode::DestroyBuilding), 1);
}

TEST_F(Outposts, ATearDownBySomeoneWhoIsNoLongerOwnerIsRefusedSilently) {
    Sandbox::Account& ann = Remember();
    SetRank(ann, MemberRank::Owner);
    StartAtHome();
    const Ref<BuildingInfoWindow> window = OpenBuilding("mine1");
    // No PushChanges here, on purpose. The game still takes the player for the owner and offers
    // the button, while the server already knows an officer.
    SetRank(ann, MemberRank::Officer);
    player.Tap(window->destroyButton);
    player.Tap(window->destroyButton);
    player.Tap("Accept");
    player.WaitUntilGone<BuildingInfoWindow>();
    // Gives an error popup time to appear; checked at once, its absence would prove nothing.
    player.Wait(0.5);

    // The request did go out, so it was the server that turned it down: its own copy still has the
    // mine.
    EXPECT_EQ(Sent(Opcode::DestroyBuilding), 1);
    EXPECT_TRUE(Home().GetRegionBuilding("mine1"));
    EXPECT_FALSE(GenericPopup::IsOpen());
}

TEST_F(Outposts, LeavingTheCorporationClosesTheBuildingWindow) {
    Sandbox::Account& ann = Remember();
    StartAtHome();
    OpenBuilding("outpost1");
    // Membership is stored in the member list and in the account's station, and both are cleared
    // before the push so that the game doesn't receive a half-left corporation.
    std::erase_if(Home().members, [&](const CorporationMember& member) { return member._id == ann.Id(); });
    ann.station.corporation.reset();
    sandbox.station.PushChanges();
    // The wait is itself the check, as nothing in the test taps the window closed.
    player.WaitUntilGone<BuildingInfoWindow>();
}

TEST_F(Outposts, ABuildingIsConstructedUnderAnOutpostAndARefusalKeepsTheListOpen) {
    StartAtHome();
    const Ref<CreateBuildingWindow> window = OpenConstruction("outpost1");
    player.WaitForText("Construct new building");
    player.Screenshot("outpost-construction");
    std::vector<BuildingType> offered;
    for (const Ref<CreateBuildingItem>& row : window->Rows()) {
        offered.push_back(row->Definition->type);
    }
    using enum BuildingType;
    // The order is checked too, and the steps below count on it: row 1 is the shield generator.
    EXPECT_EQ(offered, (std::vector{AsteroidMine, ShieldGenerator, DefenseHanger}));

    sandbox.station.Refuse(Opcode::CreateBuilding);
    player.Tap(window->Rows()[1]->createButton);
    player.WaitUntil("the error", [] { return GenericPopup::IsOpen(); });
    // After a refusal the list must still be up, because the second attempt taps the same row
    // through the same Ref.
    EXPECT_TRUE(window->IsActiveAndEnabled());
    // Dismisses the error, which would otherwise lie over the list.
    player.Tap("Accept");

    sandbox.station.Resume(Opcode::CreateBuilding);
    player.Tap(window->Rows()[1]->createButton);
    // The outpost's upgrade is one project and the construction makes two. The new one is at the
    // end, so back() reads it.
    player.WaitUntil("the project", [] { return CorporationManager::corporation->projects.size() == 2; });
    const CorporationProject& project = CorporationManager::corporation->projects.back();
    EXPECT_EQ(project.buildingCreateProject->parentBuildingId, "outpost1");
    EXPECT_EQ(project.buildingCreateProject->buildingType, ShieldGenerator);
}

TEST_F(Outposts, TheFeedTabShowsThePlayersBuildingAndDiplomacyInBothCorporations) {
    StartAtHome();
    const Ref<CreateBuildingWindow> construction = OpenConstruction("outpost1");
    player.WaitForText("Construct new building");
    player.Tap(construction->Rows()[1]->createButton);
    player.WaitUntil("the project", [] { return CorporationManager::corporation->projects.size() == 2; });

    // Found without waiting, since the corporation window has been open since the Buildings page.
    const Ref<CorporationInfoWindow> window = player.Find<CorporationInfoWindow>();
    player.Tap(window->diplomacyButton);
    const Ref<CorporationDiplomacyView> diplomacy = player.WaitFor<CorporationDiplomacyView>();
    player.Wait(1);
    // Picks the relation by the corporation on its far side, as seen from home, so the place of
    // the row in the list doesn't matter.
    const Ref<CorporationDiplomacyItem> cartel = diplomacy->AllianceList->Find(
        [](auto& row) { return row.Item()->GetOtherSide(World::HomeCorporation).corporation_id == "Hex Cartel"; });
    player.Tap(cartel->responseAcceptButton);
    player.Wait(0.5);
    // Asks the first corporation on the war list for peace, which the feed below names as Iron
    // Meridian.
    player.Tap(diplomacy->WarList->All().at(0)->requestButton);
    player.Wait(0.5);
    // One request for accepting the alliance and one for the offer of peace.
    EXPECT_EQ(Sent(Opcode::CorporationDiplomacy), 2);

    player.Tap(window->feedButton);
    CorporationFeedView& feed = *window->feedView->Get<CorporationFeedView>();
    // Six is the length of the whole feed, not just of what this test added; the three new lines
    // are then looked for by their text.
    player.WaitUntil("the player's news", [&] { return feed.FeedList.Count() == 6; });
    // Past the toasts that each of them raised.
    player.Wait(6);
    // The cartel's name holds markup, which shows by its letters.
    for (const char* line : {"Ann has begun a new building at First Light.", "Hex Cartel are now allies.",
                             "Aurora Vanguard has asked Iron Meridian for peace."}) {
        EXPECT_TRUE(player.Sees(line)) << line;
    }
    player.Screenshot("corp-feed-own-doings");
    // The other side of each relation hears of it in its own feed.
    for (const char* other : {"Hex Cartel", "Iron Meridian"}) {
        // The feed's tag for a corporation is a "C" before its name, as in "CHex Cartel". The
        // server's feed is read here because the player's tab shows only the home corporation's.
        const std::string tag = std::string("C") + other;
        // Exactly one entry each: none would mean that the other side never heard, two that it was
        // told twice.
        EXPECT_EQ(
            std::ranges::count_if(sandbox.world.feed, [&](const FeedItem& item) { return item.ContainsTag(tag); }), 1)
            << other;
    }
}

TEST_F(Outposts, ABuildingRaisedUnderAnOutpostIsFundedFittedAndUpgradedThroughTheProjectsPage) {
    Sandbox::Account& ann = Remember();
    // Stocked well beyond need, because a donation is limited to what the player holds and all
    // three projects are paid for from this inventory.
    for (const char* item : {"ore", "pyrite", "helium3"}) {
        ann.station.inventory.Set(item, 500'000);
    }
    StartAtHome();
    const Ref<CreateBuildingWindow> construction = OpenConstruction("outpost1");
    player.Wait(0.5);
    player.Tap(construction->Rows()[1]->createButton);
    // Starting a construction leads to the Projects page by itself, so the page is awaited and not
    // opened.
    Ref<CorporationProjectsView> page = player.WaitFor<CorporationProjectsView>();
    player.WaitUntil("the construction", [&] { return page->projectB->projectFundingView->Object().IsActiveSelf(); });
    EXPECT_EQ(page->projectB->descriptionText->Text(),
              "<b>First Light</b>\nCONSTRUCTING NEW <color=#FFcc11>Shield Generator</color>");
    FundAndCollectTheSecondProject(page);
    // Searches by type because the new building's id isn't known in advance. Each call looks again
    // and returns a copy, so later calls see the new fittings and level. If nothing matches, the
    // result has an empty id.
    const auto raised = [] {
        for (const RegionBuilding& building : CorporationManager::corporation->GetRegionChildBuildings("outpost1")) {
            if (building.type == BuildingType::ShieldGenerator) {
                return building;
            }
        }
        return RegionBuilding();
    };
    const std::string id = raised()._id;
    // Stops the test here, since the steps that follow open the building by this id.
    ASSERT_FALSE(id.empty()) << "the shield generator stands under its outpost";

    // A module in its first fitting slot.
    Ref<BuildingInfoWindow> window = OpenBuilding(id);
    ASSERT_TRUE(window->fittingSlots[0]->IsInteractive);
    player.Tap(window->fittingSlots[0]->inputElement);
    const Ref<BuildingModuleSelectionWindow> choice = player.WaitFor<BuildingModuleSelectionWindow>();
    ASSERT_FALSE(choice->Rows().empty());
    const std::string module = choice->Rows()[0]->Module->_id;
    player.Tap(choice->Rows()[0]->installButton);
    window = player.WaitFor<BuildingInfoWindow>();
    player.WaitUntil("the fitting's start", [&] { return window->fittingSlots[0]->busy->IsActiveSelf(); });
    // Fitting a module returns to the building's window, unlike construction and upgrading, so the
    // Projects page has to be opened by hand.
    page = OpenProjectsPage();
    player.Wait(0.5);
    EXPECT_EQ(page->projectB->descriptionText->Text(),
              "<b>First Light</b>\nINSTALLING MODULE IN <color=#FFcc11>Shield Generator</color>");
    FundAndCollectTheSecondProject(page);
    // The server's change has reached the game's copy: one fitting, the module chosen above and
    // nothing else.
    EXPECT_EQ(raised().fittings, std::vector<std::string>{module});

    // Then a level.
    window = OpenBuilding(id);
    EXPECT_TRUE(window->fittingSlots[0]->icon->Object().IsActiveSelf());
    player.Wait(0.5);
    player.Tap(window->upgradeButton);
    page = player.WaitFor<CorporationProjectsView>();
    player.Wait(0.5);
    EXPECT_EQ(
        page->projectB->descriptionText->Text(),
        "<b>First Light</b>\nUPGRADING <color=#FFcc11>Shield Generator</color> <color=#FDCA50>LEVEL\u00A02</color>");
    FundAndCollectTheSecondProject(page);
    // Level 1 in the data is the "LEVEL 2" of the panel's text, because stored levels count from
    // 0.
    EXPECT_EQ(raised().level, 1);
    // Collecting the last project frees the panel, which falls back to its idle text while the
    // outpost's upgrade goes on in the first.
    EXPECT_EQ(page->projectB->descriptionText->Text(), "Project idle.");
}

TEST_F(Outposts, TheOutpostWindowReadsInSpanishOnTheNarrowestScreen) {
    Display::SetSize(1280, 1024);
    StartAtHome();
    // Switched after the start but before the corporation window is first opened, so the pages are
    // built in Spanish.
    Translation::SetCurrentLanguage("ES");
    OpenBuilding("outpost1");
    player.WaitForText("Puesto");
    player.Screenshot("outpost-5x4-es");
    // OpenBuilding closes the outpost's window on its way, so the two can follow each other
    // directly.
    const Ref<BuildingInfoWindow> window = OpenBuilding("mine1");
    player.Tap(window->fittingSlots[0]->inputElement);
    player.WaitFor<BuildingModuleSelectionWindow>();
    player.Screenshot("outpost-modules-5x4-es");
}

} // namespace Com::Brenmoor::Talvane::Windows
