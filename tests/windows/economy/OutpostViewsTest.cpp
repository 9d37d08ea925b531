/*
 * Exercises the outpost windows through taps and typing, with the sandbox station as server. Tests
 * change the home corporation or the account on the server side, and Publish carries that to the
 * client, whose copy the views are given. Covered are the outpost row with its icons and child
 * buildings, the project panel from funding to collection, the donation rows, and the building
 * window's slots. Views don't follow the data by themselves in most tests, so a panel must be
 * filled again after its project changes.
 */
#include "client/managers/CorporationManager.h"
#include "model/ColorPallet.h"
#include "model/corporations/Corporation.h"
#include "support/ui/ItemsTest.h"
#include "ui/controls/ProgressBars.h"
#include "ui/controls/forms/FormNumericInput.h"
#include "ui/input/TextInputElement.h"
#include "ui/items/ItemDisplay.h"
#include "ui/render/Picture.h"
#include "ui/text/Translation.h"
#include "ui/windows/GenericPopup.h"
#include "windows/economy/outposts/BuildingInfoWindow.h"
#include "windows/economy/outposts/BuildingModuleSelectionWindow.h"
#include "windows/economy/outposts/CreateBuildingWindow.h"
#include "windows/economy/outposts/DonatePanelList.h"
#include "windows/economy/outposts/OutpostListItem.h"
#include "windows/economy/outposts/OutpostTemplates.h"
#include "windows/economy/outposts/ProjectView.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor::Talvane::Windows {
namespace {

using namespace Corporations;

using namespace Kit;
using Sandbox::World;

class OutpostViews : public ItemsTest {
protected:
    // Has to run before a test opens one of these windows.
    OutpostViews() { RegisterOutpostWindows(); }

    // The server's record, open to change. A change here shows up in Shown only after Publish.
    Corporation& Home() { return *sandbox.world.FindCorporation(World::HomeCorporation); }
    // The client's copy. It dereferences the current corporation, so the player must belong to
    // one.
    static const Corporation& Shown() { return *CorporationManager::corporation; }

    /// Gives the home corporation one project in place of its own, and the station these counts.
    void Arrange(CorporationProject project, const Inventory& held = {}) {
        Home().projects = {std::move(project)};
        // Only the listed items are set; the station's other stock, and that of an earlier call,
        // stays.
        for (const auto& [itemId, amount] : held) {
            account->station.inventory.Set(itemId, amount);
        }
        Publish();
    }

    // The items are what has been given so far. Left out, the project is wholly unfunded; equal to
    // the cost, it is ready for the progress view.
    static CorporationProject Upgrade(Inventory cost, Inventory items = {}) {
        return {._id = "p1",
                .cost = std::move(cost),
                .items = std::move(items),
                .buildingLevelProject = RegionBuildingLevelProject{"outpost1", 3}};
    }

    Ref<ProjectView> ShowPanel() {
        Ref<ProjectView> panel;
        Show(View(panel, ProjectPanelTemplate).Width(900), Surface::Canvas);
        return panel;
    }

    /// Lets the panel settle into its new size, as a hand would wait for it.
    void Fill(ProjectView& panel, const CorporationProject* project) {
        panel.Set(project);
        player.Wait(0.2);
    }
};

TEST_F(OutpostViews, AnOutpostRowShowsItsLevelItsOpenSlotsItsProjectAndTheBuildingsUnderIt) {
    Ref<OutpostListItem> row;
    Show(View(row, OutpostRowTemplate));
    row->Set(*Shown().GetRegionBuilding("outpost1"), Shown().GetRegionChildBuildings("outpost1"));
    player.Screenshot("outpost-row");

    EXPECT_EQ(row->nameText->Text(), "Outpost <color=#FDCA50>LEVEL\u00A03</color>");
    EXPECT_EQ(row->regionText->Text(), "Delta Expanse - First Light");
    EXPECT_TRUE(row->projectActiveContainer->IsActiveSelf()) << "the outpost's upgrade is under way";
    // Fittings, then weapons, then turrets; level 3 opens two, one and two of them.
    const std::optional<std::string> shown[] = {"bm_shic", std::nullopt, "bw_fbc", "bt_vulc", "bt_misc"};
    ASSERT_EQ(row->equipmentIcons.size(), 8u);
    for (std::size_t i = 0; i < row->equipmentIcons.size(); ++i) {
        const ItemDisplay& icon = *row->equipmentIcons[i];
        EXPECT_EQ(icon.Object().IsActiveSelf(), i < std::size(shown)) << i;
        EXPECT_EQ(icon.Id(), i < std::size(shown) ? shown[i] : std::nullopt) << i;
    }

    ASSERT_EQ(row->auxBuildings.size(), 3u);
    EXPECT_EQ(row->auxBuildings[0]->nameText->Text(), "Asteroid Mine <color=#FDCA50>LEVEL\u00A01</color>");
    EXPECT_EQ(row->auxBuildings[0]->icon->Color(), Color::White());
    EXPECT_FALSE(row->auxBuildings[0]->projectActiveContainer->IsActiveSelf());
    // There are three places for child buildings, and one without a building is drawn as a black
    // icon named NONE.
    EXPECT_EQ(row->auxBuildings[2]->nameText->Text(), "NONE");
    EXPECT_EQ(row->auxBuildings[2]->icon->Color(), Color::Black());

    // An empty place leads to construction, with the outpost handed on as parent, while a taken
    // one opens that building's details.
    Tap(row->auxBuildings[2]->inputElement);
    const Ref<CreateBuildingWindow> construction = player.WaitFor<CreateBuildingWindow>();
    EXPECT_EQ(construction->ParentBuilding->_id, "outpost1");
    // Closed first, so that the window doesn't cover the row for the next tap.
    construction->Close();
    Step();
    Tap(row->auxBuildings[0]->inputElement);
    EXPECT_EQ(player.WaitFor<BuildingInfoWindow>()->Building->_id, "mine1");
}

TEST_F(OutpostViews, AChildBuildingsProjectMarksItsSlotAndAnUnknownLevelOpensNoIcons) {
    Home().buildings[std::size_t{0}].level = 2;
    RegionBuilding& outpost = *std::ranges::find(Home().buildings, "outpost1", &RegionBuilding::_id);
    // No slot counts exist for level 40, so the row must hide its icons rather than fail.
    outpost.level = 40;
    // The project belongs to the mine, so its mark goes on the mine's place and not on the
    // outpost.
    Home().projects = {{._id = "p2",
                        .cost = {{"ore", 10}},
                        .buildingModuleProject = RegionBuildingModuleProject{"mine1", "bms_armc", 0}}};
    Publish();
    Ref<OutpostListItem> row;
    Show(View(row, OutpostRowTemplate));
    row->Set(*Shown().GetRegionBuilding("outpost1"), Shown().GetRegionChildBuildings("outpost1"));

    EXPECT_TRUE(row->auxBuildings[0]->projectActiveContainer->IsActiveSelf());
    EXPECT_FALSE(row->projectActiveContainer->IsActiveSelf());
    for (const Ref<ItemDisplay>& icon : row->equipmentIcons) {
        EXPECT_FALSE(icon->Object().IsActiveSelf());
    }
}

TEST_F(OutpostViews, AFundingPanelShowsWhatIsGivenAndOffersWhatIsHeldUpToWhatIsNeeded) {
    // A is the first item of the cost and B the second. The default donation is what is still
    // needed, never below 0 and at most what is held. With 250 of 1,000 ore given and 100 held
    // that is min(750, 100) = 100; for pyrite it is min(2000, 5000) = 2000. Over-funding shows the
    // true 150/100, but the bar stops at 1 and the default is 0. A cost of 0 gives an empty bar,
    // not a division by zero.
    struct Case {
        const char* story;
        Inventory cost;
        Inventory given;
        Inventory held;
        std::vector<std::string> labels;
        std::vector<float> bars;
        int defaultA;
        int defaultB;
    };
    const Case cases[] = {
        {"part given",
         {{"ore", 1000}, {"pyrite", 2000}},
         {{"ore", 250}},
         {{"ore", 100}, {"pyrite", 5000}},
         {"250/1,000", "0/2,000"},
         {0.25F, 0},
         100,
         2000},
        {"over-funded",
         {{"ore", 100}, {"pyrite", 50}},
         {{"ore", 150}},
         {{"ore", 100}, {"pyrite", 10}},
         {"150/100", "0/50"},
         {1, 0},
         0,
         10},
        {"nothing of A due",
         {{"ore", 0}, {"pyrite", 10}},
         {},
         {{"ore", 100}, {"pyrite", 100}},
         {"0/0", "0/10"},
         {0, 0},
         0,
         10},
    };
    const Ref<ProjectView> panel = ShowPanel();
    for (const Case& c : cases) {
        // Serves to set the stock; the project sent here is only a filler, as the panel gets the
        // one built below.
        Arrange(Upgrade({{"ore", 1}}), c.held);
        // Built here rather than sent: the wire drops a cost of 0.
        const CorporationProject project = Upgrade(c.cost, c.given);
        Fill(*panel, &project);
        const ProjectFundingView& funding = *panel->projectFundingView;
        EXPECT_TRUE(funding.Object().IsActiveSelf()) << c.story;
        EXPECT_EQ(funding.amountRequiredA->Text(), c.labels[0]) << c.story;
        EXPECT_EQ(funding.amountRequiredB->Text(), c.labels[1]) << c.story;
        EXPECT_FLOAT_EQ(funding.progressA->value, c.bars[0]) << c.story;
        EXPECT_FLOAT_EQ(funding.progressB->value, c.bars[1]) << c.story;
        EXPECT_EQ(funding.donationA, c.defaultA) << c.story;
        EXPECT_EQ(funding.donationB, c.defaultB) << c.story;
        EXPECT_EQ(funding.donateInputA->GetText(), std::to_string(c.defaultA)) << c.story;
    }
}

TEST_F(OutpostViews, ATypedAmountIsReadWithoutItsMinusAndKeptToWhatIsHeld) {
    Arrange(Upgrade({{"ore", 1000}, {"pyrite", 2000}}), {{"ore", 100}, {"pyrite", 40}});
    const Ref<ProjectView> panel = ShowPanel();
    Fill(*panel, &Shown().projects.at(0));
    const Ref<ProjectFundingView> funding = panel->projectFundingView;

    // 500 is cut to the 100 held, and -5 is read as 5 because the minus is ignored, not because
    // the value is clamped.
    const std::pair<const char*, int> typed[] = {{"500", 100}, {"-5", 5}, {"0", 0}};
    for (const auto& [text, stored] : typed) {
        // Clears the previous text, so that each case starts from an empty field.
        funding->donateInputA->SetText("");
        player.Fill(*funding->donateInputA, text);
        EXPECT_EQ(funding->donationA, stored) << text;
    }
    player.Fill(*funding->donateInputA, "500");
    EXPECT_EQ(funding->donateInputA->GetText(), "500") << "the field keeps what was typed";

    // The text still reads 500, so this shows that the stored amount is sent and not the text.
    // Pyrite was never typed and goes out at its default, min(2000, 40) = 40.
    player.Tap(funding->donateButton);
    const MessageDictionary sent = sandbox.station.Received(Opcode::CorporationDonate).at(0);
    EXPECT_EQ(sent.Required<std::string>("project_id"), "p1");
    EXPECT_EQ(sent.Required<Inventory>("donate"), (Inventory{{"ore", 100}, {"pyrite", 40}}));
}

TEST_F(OutpostViews, ACostOfOneItemShowsAndSendsThatItemAlone) {
    Arrange(Upgrade({{"ore", 1000}, {"pyrite", 10}}), {{"ore", 100}, {"pyrite", 100}});
    const Ref<ProjectView> panel = ShowPanel();
    Fill(*panel, &Shown().projects.at(0));
    // The same panel is filled a second time with a shorter cost. If the old item B survived, the
    // donation would include pyrite that the project doesn't ask for.
    Arrange(Upgrade({{"ore", 1000}}));
    Fill(*panel, &Shown().projects.at(0));

    const Ref<ProjectFundingView> funding = panel->projectFundingView;
    EXPECT_FALSE(funding->itemContainerB->IsActiveSelf());
    EXPECT_TRUE(funding->donationItemB.empty()) << "the last project's second item is forgotten";
    player.Tap(funding->donateButton);
    EXPECT_EQ(sandbox.station.Received(Opcode::CorporationDonate).at(0).Required<Inventory>("donate"),
              (Inventory{{"ore", 100}}));
}

TEST_F(OutpostViews, AProjectIsFundedWaitedForAndCollected) {
    // Drops what the project had already received, so the panel opens on funding; the stock below
    // then covers the cost in one donation.
    Home().projects.front().items = {};
    account->station.inventory.Set("ore", 500'000);
    account->station.inventory.Set("pyrite", 500'000);
    Publish();
    const Ref<ProjectView> panel = ShowPanel();
    // The Projects page redraws its panels from every corporation update.
    const auto follow = [&] { panel->Set(Shown().projects.empty() ? nullptr : &Shown().projects.front()); };
    // Must stay in scope to the end, since the waits below depend on the panel being redrawn.
    const ScopedSubscription redraw = CorporationManager::OnCorporationUpdate.Add(follow);
    Fill(*panel, &Shown().projects.front());
    player.Screenshot("project-panel");
    EXPECT_EQ(panel->descriptionText->Text(),
              "<b>First Light</b>\nUPGRADING <color=#FFcc11>Outpost</color> <color=#FDCA50>LEVEL\u00A04</color>");

    player.Tap(panel->projectFundingView->donateButton);
    // The switch to the progress view comes only with the station's answer, so it is waited for
    // rather than expected at once.
    player.WaitUntil("the funding", [&] { return panel->progressProjectView->Object().IsActiveSelf(); });
    const Ref<ProjectProgressView> progress = panel->progressProjectView;
    player.Screenshot("project-panel-progress");
    EXPECT_EQ(progress->collectButton->CurrentState(), GenericButton::State::Disabled);

    // The outpost's fourth level is quoted at four minutes, and the work takes them.
    player.Wait(237);
    EXPECT_EQ(progress->collectButton->CurrentState(), GenericButton::State::Disabled);
    player.Wait(5);
    EXPECT_EQ(progress->collectButton->CurrentState(), GenericButton::State::Enabled);
    player.Tap(progress->collectButton);
    player.WaitUntil("the collection", [] { return Shown().projects.empty(); });
    EXPECT_EQ(Shown().GetRegionBuilding("outpost1")->level, 3);
    EXPECT_EQ(panel->descriptionText->Text(), "Project idle.");
    EXPECT_TRUE(panel->noProjectContainer->IsActiveSelf());
}

TEST_F(OutpostViews, ARefusedCollectionSaysWhy) {
    // Given equals cost, so the panel shows the progress view and its collect button without a
    // donation.
    Arrange(Upgrade({{"ore", 10}}, {{"ore", 10}}));
    const Ref<ProjectView> panel = ShowPanel();
    Fill(*panel, &Shown().projects.at(0));
    // Set before the tap, so the request is refused and the popup has to report it.
    sandbox.station.Refuse(Opcode::CorporationCompleteProject);
    player.Tap(panel->progressProjectView->collectButton);
    player.WaitUntil("the error", [] { return GenericPopup::IsOpen(); });
}

TEST_F(OutpostViews, AProjectWhoseBuildingIsGoneIsDescribedByItsKindAlone) {
    // The first two name a building that doesn't exist and fall back to the kind of project. A
    // construction carries its building type, so it can still name it. The last one is the
    // counterpart, with a building that is found and therefore named.
    const struct {
        CorporationProject project;
        const char* english;
        const char* spanish;
    } cases[] = {
        {{._id = "p1", .cost = {{"ore", 10}}, .buildingLevelProject = RegionBuildingLevelProject{"gone", 2}},
         "<color=#FFcc11>Building Upgrade</color>",
         "<color=#FFcc11>Mejora de edificio</color>"},
        {{._id = "p2",
          .cost = {{"ore", 10}},
          .buildingModuleProject = RegionBuildingModuleProject{"gone", "bms_armc", 0}},
         "<color=#FFcc11>Module Install</color>",
         "<color=#FFcc11>Instalación de módulo</color>"},
        {{._id = "p3",
          .cost = {{"ore", 10}},
          .buildingCreateProject = RegionBuildingCreateProject{"gone", BuildingType::ShieldGenerator}},
         "CONSTRUCTING NEW <color=#FFcc11>Shield Generator</color>",
         "CONSTRUYENDO: <color=#FFcc11>Generador de escudo</color>"},
        {{._id = "p4",
          .cost = {{"ore", 10}},
          .buildingModuleProject = RegionBuildingModuleProject{"mine1", "bms_armc", 0}},
         "<b>Deep Seam</b>\nINSTALLING MODULE IN <color=#FFcc11>Asteroid Mine</color>",
         "<b>Deep Seam</b>\nINSTALANDO MÓDULO EN <color=#FFcc11>Mina de asteroide</color>"},
    };
    const Ref<ProjectView> panel = ShowPanel();
    for (const auto& [project, english, spanish] : cases) {
        Arrange(project);
        Fill(*panel, &Shown().projects.at(0));
        EXPECT_EQ(panel->descriptionText->Text(), english);
        Translation::SetCurrentLanguage("ES");
        // Translates the untranslated original, since the label was filled while the language was
        // English.
        EXPECT_EQ(Translation::TranslateString(panel->descriptionText->OriginalText()), spanish);
        // Restored for the next case, whose first expectation is in English. The checks above
        // don't abort the test on failure, so this line is still reached.
        Translation::SetCurrentLanguage("EN");
    }
}

TEST_F(OutpostViews, DonationRowsAreBoundByWhatIsNeededAndWhatIsHeld) {
    account->station.inventory.Set("ore", 20);
    Publish();
    Ref<DonatePanelList> list;
    Show(DonatePanelListTemplate(list));
    list->Load({{"ore", 50}, {"pyrite", 5000}, {"helium3", 10}});

    ASSERT_EQ(list->Count(), 3);
    list->ForEach([](const ResourceDonatePanel& row) { EXPECT_EQ(row.input->Value(), 0) << row.itemId; });
    const Ref<ResourceDonatePanel> ore = list->All().at(0);
    // 50 are needed and 20 held, so 20 is the limit. When the stock grows to 80 the need of 50
    // takes over, without the list being loaded again.
    EXPECT_EQ(ore->input->MaxValue(), 20);
    account->station.inventory.Set("ore", 80);
    Publish();
    EXPECT_EQ(ore->input->MaxValue(), 50);

    list->All().at(1)->input->SetValue(5);
    // Rows left at 0 are omitted from the result, so a donation holds only the items chosen.
    EXPECT_EQ(list->Current(), (Inventory{{"pyrite", 5}}));
    // Lowering the limit to 3 also pulls the entered 5 down to it.
    list->ResetMax({{"pyrite", 3}});
    EXPECT_EQ(list->Current(), (Inventory{{"pyrite", 3}}));
    list->ResetInputs();
    EXPECT_EQ(list->Current(), Inventory());
}

TEST_F(OutpostViews, ABuildingTheCodexDoesNotKnowShowsNoSlotsAndNoUpgrade) {
    // A record with a level but no known type, for which there are neither slot counts nor a next
    // level.
    const RegionBuilding unknownLevel{
        ._id = "x", .parent_id = "outpost1", .level = 12, .corporationId = World::HomeCorporation};
    GameWindowController::OpenBuildingInfoWidow(unknownLevel);
    Ref<BuildingInfoWindow> window = player.WaitFor<BuildingInfoWindow>();
    EXPECT_FALSE(window->upgradeObject->IsActiveSelf());
    EXPECT_FALSE(window->weaponGroup->IsActiveSelf());
    EXPECT_TRUE(window->turretSlots[0]->locked->IsActiveSelf());

    RegionBuilding unknownModule = *Shown().GetRegionBuilding("mine1");
    // The slot itself is open at the mine's level; only the module is unknown. It must look empty
    // and remain usable, so that another module can be chosen.
    unknownModule.fittings = {"nosuchmodule"};
    GameWindowController::OpenBuildingInfoWidow(unknownModule);
    window = player.WaitFor<BuildingInfoWindow>();
    EXPECT_TRUE(window->fittingSlots[0]->empty->IsActiveSelf());
    EXPECT_TRUE(window->fittingSlots[0]->IsInteractive);
}

TEST_F(OutpostViews, ModulesListedBeyondTheOpenSlotsAreNeitherShownNorTappable) {
    // Level 3 opens two fittings, one weapon and two turrets; the record lists more of each.
    RegionBuilding crowded = *Shown().GetRegionBuilding("outpost1");
    crowded.fittings = {"bm_shic", "bm_shic", "bm_shic"};
    crowded.weapons = {"bw_fbc", "bw_fbc", "bw_fbc"};
    crowded.turrets = {"bt_vulc", "bt_misc", "bt_vulc"};

    Ref<OutpostListItem> row;
    Show(View(row, OutpostRowTemplate));
    row->Set(crowded, {});
    // Surplus modules are left out per kind, so the single weapon is followed directly by the
    // turrets instead of pushing them along.
    const std::optional<std::string> shown[] = {"bm_shic", "bm_shic", "bw_fbc", "bt_vulc", "bt_misc"};
    for (std::size_t i = 0; i < row->equipmentIcons.size(); ++i) {
        EXPECT_EQ(row->equipmentIcons[i]->Object().IsActiveSelf(), i < std::size(shown)) << i;
        EXPECT_EQ(row->equipmentIcons[i]->Id(), i < std::size(shown) ? shown[i] : std::nullopt) << i;
    }

    GameWindowController::OpenBuildingInfoWidow(crowded);
    const Ref<BuildingInfoWindow> window = player.WaitFor<BuildingInfoWindow>();
    EXPECT_TRUE(window->weaponSlots[0]->icon->Object().IsActiveSelf());
    EXPECT_TRUE(window->weaponSlots[0]->IsInteractive);
    // Starts at 1 because slot 0 is the one open weapon slot, checked above. The others must look
    // locked, showing neither their module nor an empty place.
    for (std::size_t i = 1; i < window->weaponSlots.size(); ++i) {
        const SlotDisplay& slot = *window->weaponSlots[i];
        EXPECT_TRUE(slot.locked->IsActiveSelf()) << i;
        EXPECT_FALSE(slot.icon->Object().IsActiveSelf()) << i;
        EXPECT_FALSE(slot.empty->IsActiveSelf()) << i;
        EXPECT_FALSE(slot.IsInteractive) << i;
    }
    // With two slots open, index 2 is the first one beyond them.
    EXPECT_FALSE(window->fittingSlots[2]->icon->Object().IsActiveSelf());
    EXPECT_FALSE(window->turretSlots[2]->icon->Object().IsActiveSelf());

    Tap(window->weaponSlots[1]->inputElement);
    // Gives a window the time to open, so that finding none means something.
    player.Wait(0.2);
    EXPECT_FALSE(Player::Find<BuildingModuleSelectionWindow>()) << "a locked slot offers no modules";
}

} // namespace
} // namespace Com::Brenmoor::Talvane::Windows
