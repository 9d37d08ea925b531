/*
 * Opens the popups for rewards and requirements through GameWindowController and reads their parts
 * as a player would see them. Items appear one after another, so the tests let time pass before
 * they measure positions. The last test builds a window background by hand and checks the geometry
 * that Resize works out. Screenshots are taken along the way but decide no result.
 */
#include "engine/render/Display.h"
#include "model/codex/CodexDefinition.h"
#include "support/ui/ItemsTest.h"
#include "ui/windows/ItemRewardsPopup.h"
#include "ui/windows/RequirementsPopup.h"
#include "ui/windows/SubsystemRewardPopup.h"
#include "ui/windows/WindowBackground.h"

#include <gmock/gmock.h>

namespace Com::Brenmoor::Talvane {
namespace {

using namespace Kit;
using namespace Windows;

using RewardPopups = ItemsTest;

TEST_F(RewardPopups, ItemsPopUpInTurnInACentredRow) {
    // Without items there is nothing to show, so no popup may open.
    GameWindowController::OpenItemRewardsPopup({});
    EXPECT_FALSE(Player::Find<ItemRewardsPopup>());

    GameWindowController::OpenItemRewardsPopup(
        {{"credits", 250}, {"ore", 12'500}, {"railgunm3r", 1}, {"rigtarl", 1}, {"ctechu", 2}});
    const auto tiles = Player::Find<ItemRewardsPopup>()->RewardItems();
    // Early enough to catch the row in between: the second tile is growing while the third has not
    // begun.
    Advance(0.3, FrameSeconds);
    EXPECT_GT(tiles[1]->Object().LocalScale().x, 0);
    EXPECT_NEAR(tiles[2]->Object().LocalScale().x, 0, 1e-4);

    Advance(2);
    player.Screenshot("ui-rewards");
    // Tiles stand 152 apart around the middle one: with five, the first is at (0 - 2) * 152 = -304
    // and the fourth at (3 - 2) * 152 = 152.
    EXPECT_NEAR(tiles[0]->Object().LocalPosition().x, -304, 0.01);
    EXPECT_NEAR(tiles[3]->Object().LocalPosition().x, 152, 0.01);
    EXPECT_EQ(tiles[1]->amountText->Text(), "12,500");

    player.Tap("Accept");
    player.WaitUntilGone<ItemRewardsPopup>();
}

TEST_F(RewardPopups, ALongRowOfItemsStaysInsideTheWindow) {
    // A narrower shape than 16:9, which leaves a long row less room.
    Display::SetSize(1280, 1024);
    Inventory haul;
    for (const auto& [id, item] : CodexDefinition::instance->items) {
        // Takes the first twelve kinds the codex lists, one of each.
        if (haul.size() < 12) {
            haul.Inc(id, 1);
        }
    }
    GameWindowController::OpenItemRewardsPopup(haul);
    // Twelve tiles that pop up in turn need longer than the five above.
    Advance(4);
    player.Screenshot("ui-rewards-many");
    const Ref<ItemRewardsPopup> popup = Player::Find<ItemRewardsPopup>();
    // The last tile reaches furthest to the right, so its corner stands for the whole row.
    EXPECT_LT(popup->RewardItems().back()->Get<UiRect>()->WorldCorners()[2].x, 4.9);
}

TEST_F(RewardPopups, ASubsystemListsOnlyTheBonusesItHas) {
    GameWindowController::OpenSubsystemReward(
        {SubsystemId::Battleship_Bastion_Legendary,
         {{{ShipEffect::ShieldBoostPercent, 12}, {ShipEffect::SectorSpeed, 0}, {ShipEffect::ResistAllPercent, 6}}}});
    const Ref<SubsystemRewardPopup> popup = player.WaitFor<SubsystemRewardPopup>();
    player.Screenshot("ui-rewards-subsystem");
    // The bonus of zero is skipped and the next one moves up to index 1, leaving a dash at index
    // 2. The original text is compared, so the wording of the translation does not matter.
    EXPECT_EQ(popup->bonusText[1]->OriginalText(), "{T:Bonus_ResistAllPercent|a:6}");
    EXPECT_EQ(popup->bonusText[2]->Text(), "-");
}

TEST_F(RewardPopups, RequirementsCountLevelsFromOne) {
    GameWindowController::OpenRequirementsPopup({.module = Requirements::ModuleRequirement{ModuleType::ShipYard, 0}});
    const Ref<RequirementsPopup> popup = player.WaitFor<RequirementsPopup>();
    player.Screenshot("ui-requirements");
    // Level 0 in the data is shown as 1. The "<" of the closing tag makes sure that the number
    // ends there, so 10 would not match.
    EXPECT_THAT(popup->moduleText->Text(), testing::HasSubstr("LEVEL 1<"));
    EXPECT_EQ(popup->researchItem->Text(), "<color=#858585>None</color>");
}

TEST_F(RewardPopups, AWindowBackgroundSurroundsItsInnerAreaWithBlockers) {
    SceneObject& root = Instantiate(Swatch(Skin::Window));
    auto& frame = root.Add<WindowBackground>();
    frame.mask = SceneObject::Create("Mask", &root).Add<Picture>(Surface::World);
    for (auto* blocker : {&frame.leftBlocker, &frame.rightBlocker, &frame.topBlocker, &frame.bottomBlocker}) {
        *blocker = SceneObject::Create("Blocker", &root).Add<BoxCollider2D>();
    }
    for (auto* anchor : {&frame.anchorTL, &frame.anchorTR, &frame.anchorBR}) {
        *anchor = SceneObject::Create("Anchor", &root);
    }
    frame.width = 12;
    frame.height = 8;
    frame.left = frame.right = frame.bottom = 1;
    frame.top = 2;
    // Resize works from the sizes set above, so they must come first. The outline spans x from -6
    // to 6 and y from -4 to 4; less the borders, the inner area runs from -5 to 5 and from -3 to
    // 2.
    frame.Resize();

    EXPECT_EQ(frame.anchorTL->LocalPosition(), Vector3(-5, 2, 0));
    // The height of 15 is the inner 5 plus 5 above and below, so the side blockers also cover the
    // corners. Centred at x = -10 and 10 wide, the blocker ends at -5, where the inner area
    // begins.
    EXPECT_EQ(frame.leftBlocker->size, Vector2(10, 15));
    EXPECT_EQ(frame.leftBlocker->Object().LocalPosition(), Vector3(-10, -0.5F, 0));
    EXPECT_EQ(frame.topBlocker->size, Vector2(10, 5));
    // From y = 2 to 7 around 4.5, resting on the upper edge of the inner area and exactly as wide.
    EXPECT_EQ(frame.topBlocker->Object().LocalPosition(), Vector3(0, 4.5F, 0));
}

} // namespace
} // namespace Com::Brenmoor::Talvane
