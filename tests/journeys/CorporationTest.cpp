#include "windows/social/corporations/CorporationInfoWindow.h"

#include "engine/render/Display.h"
#include "model/codex/CodexDefinition.h"
#include "model/codex/ItemIds.h"
#include "model/corporations/CorporationDesign.h"
#include "sandbox/station/StationHandlers.h"
#include "startup/home/GameMenu.h"
#include "support/journeys/JourneyTest.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/controls/forms/FormSlider.h"
#include "ui/input/InputElement.h"
#include "ui/input/TextInputElement.h"
#include "ui/items/CorporationFactionIcon.h"
#include "ui/render/Picture.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/Translation.h"
#include "ui/windows/GenericPopup.h"
#include "windows/social/corporations/CorpMemberWindow.h"
#include "windows/social/corporations/CorporationCreateWindow.h"
#include "windows/social/corporations/CorporationDesignWindow.h"
#include "windows/social/corporations/CorporationDiplomacyView.h"
#include "windows/social/corporations/CorporationInfoView.h"
#include "windows/social/corporations/CorporationMembersView.h"
#include "windows/social/corporations/CorporationPages.h"
#include "windows/social/corporations/CorporationProfilePopup.h"
#include "windows/social/corporations/CorporationWarStatsDisplay.h"

#include <gmock/gmock.h>

namespace Com::Brenmoor::Talvane::Windows {
namespace {

constexpr const char* Home = "Aurora Vanguard";

class Corporations : public JourneyTest {
protected:
    /// A veteran, who leads the home corporation.
    Sandbox::Account& Arrive() {
        Sandbox::Account& ann = StartAtHome();
        sandbox.station.ForgetReceived();
        return ann;
    }

    /// A player who belongs to no corporation, with the chips to found one.
    Sandbox::Account& ArriveAlone() {
        Sandbox::Account& ann = Remember("Ann", Sandbox::AccountKind::NewPlayer);
        ann.station.inventory[ItemIds::Chips] = 5000;
        StartAtHome();
        sandbox.station.ForgetReceived();
        return ann;
    }

    void OpenCorporation() { player.Tap(player.Find<Startup::GameMenu>()->corporationButton); }

    Ref<CorporationInfoWindow> OpenTab(Ref<UISubmenuButton> CorporationInfoWindow::*tab) {
        if (!player.Find<CorporationInfoWindow>()) {
            OpenCorporation();
        }
        const Ref<CorporationInfoWindow> window = player.WaitFor<CorporationInfoWindow>();
        player.Tap(*((*window).*tab));
        player.Wait(0.5);
        return window;
    }

    void ConfirmWith(std::string_view label) {
        player.WaitUntil("the confirmation", GenericPopup::IsOpen);
        player.Tap(label);
        player.Wait(0.2);
    }

    std::vector<MessageDictionary> Sent(Opcode opcode) const { return sandbox.station.Received(opcode); }

    Corporation& HomeRecord() { return *sandbox.world.FindCorporation(Home); }
};

} // namespace

TEST_F(Corporations, AFounderDesignsAnEmblemNamesTheCorporationAndLeadsIt) {
    Sandbox::Account& ann = ArriveAlone();
    OpenCorporation();
    const Ref<CorporationCreateWindow> window = player.WaitFor<CorporationCreateWindow>();
    const Ref<CorporationCreateView> form = player.Find<CorporationCreateView>();
    player.Screenshot("corp-create");

    player.Tap(form->designButton);
    const Ref<CorporationDesignWindow> designer = player.WaitFor<CorporationDesignWindow>();
    player.Tap(designer->backgroundTab);
    EXPECT_TRUE(designer->backgroundPip->Object().IsActiveSelf());
    // The last picture of a background is 3, of an icon 25: slid to the end, the slider stops there.
    player.Drag(player.PositionOf(designer->designSlider->handle->Object()),
                player.PositionOf(designer->designSlider->handle->Object()) + Vector2(600, 0));
    player.Wait(0.1);
    EXPECT_EQ(designer->corpIcon->ContainerDesign().id, 3);
    player.Tap(designer->privaryIconTab);
    player.Tap(designer->colorPicker);
    player.Wait(0.1);
    const int picked = designer->corpIcon->PrimaryDesign().color;
    EXPECT_NE(picked, 0xFFFFFF);
    EXPECT_EQ(designer->corpIcon->CurrentDesign().primaryColor, picked);
    player.Screenshot("corp-designer");
    player.Tap(designer->acceptButton);
    player.WaitUntilGone<CorporationDesignWindow>();
    player.Wait(1.2);
    EXPECT_EQ(form->corpIcon->CurrentDesign().containerDesign.id, 3);

    player.Fill(*form->nameInput, "  Star   Forge ");
    player.Tap(form->createButton);
    player.WaitFor<CorporationInfoWindow>();
    const MessageDictionary sent = Sent(Opcode::CorporationCreate).at(0);
    EXPECT_EQ(sent.Required<std::string>("corpName"), "Star Forge");
    EXPECT_EQ(sent.Required<CorporationDesign>("corpDesign").primaryColor, picked);
    EXPECT_EQ(ann.station.corporation->rank, MemberRank::Owner);
    EXPECT_EQ(ann.station.inventory.CountOf(ItemIds::Chips), 5000 - sandbox.world.codex->corpChipCost);
    EXPECT_FALSE(window);
    EXPECT_TRUE(player.Sees("Star Forge"));
}

TEST_F(Corporations, TheInfoPageShowsTheCorporationAndSendsNothingUntilTheLeaderEdits) {
    Arrive();
    HomeRecord().description = std::string(120, 'x');
    sandbox.station.PushChanges();
    const Ref<CorporationInfoWindow> window = OpenTab(&CorporationInfoWindow::infoButton);
    const Ref<CorporationInfoView> info = player.Find<CorporationInfoView>();
    player.Wait(1);
    player.Screenshot("corp-info");
    EXPECT_THAT(Sent(Opcode::CorporationChangeDescription), testing::IsEmpty());
    EXPECT_EQ(info->descriptionText->GetText(), std::string(120, 'x'));
    EXPECT_TRUE(info->editIconButton->Object().IsActiveInHierarchy());

    player.Fill(*info->descriptionText, "Fly <b>north</b>");
    player.PressKey(Key::Enter);
    player.Wait(0.3);
    ASSERT_EQ(Sent(Opcode::CorporationChangeDescription).size(), 1);
    EXPECT_EQ(Sent(Opcode::CorporationChangeDescription)[0].Required<std::string>("description"), "Fly <b>north</b>");
    EXPECT_EQ(*HomeRecord().description, "Fly <b>north</b>");
}

} // namespace Com::Brenmoor::Talvane::Windows
