/*
 * Checks two lists built from item cells: a grid that mixes items with subsystems, and a crate's
 * contents split into certain and possible rewards. Each list is shown first, through a helper
 * that also fills in the Ref, and only then given content. Cells are judged by position, by
 * sibling order or by whether they still exist after a Step.
 */
#include "windows/economy/items/ItemGrids.h"

#include "model/codex/ConsumableDefinition.h"
#include "support/ui/ItemsTest.h"
#include "ui/items/ListItemDisplay.h"
#include "windows/economy/items/MixedInventoryList.h"
#include "windows/economy/items/RewardsListDisplay.h"

namespace Com::Brenmoor::Talvane {
namespace {

using namespace Kit;

using ItemGrids = ItemsTest;

std::vector<std::string> RowIds(const SceneObject& list) {
    std::vector<std::string> ids;
    for (const auto& child : list.Children()) {
        // Headers have no TinyItemDisplay and the row template is inactive, so neither is counted.
        if (const Ref<TinyItemDisplay> row = child->Get<TinyItemDisplay>(); row && child->IsActiveSelf()) {
            ids.push_back(row->ItemId());
        }
    }
    return ids;
}

} // namespace

TEST_F(ItemGrids, ItemsAndSubsystemsShareOneGridInTheOrderAdded) {
    Ref<MixedInventoryList> list;
    Show(MixedItems(list, 2));
    list->spacing = 1.1F;
    const Vector3 origin = list->itemTemplate->Object().LocalPosition();

    const Ref<ItemDisplay> first = list->Add("ore", 5);
    const Ref<SubsystemDisplay> second = list->Add(Subsystem{SubsystemId::Battleship_Bastion_Legendary});
    const Ref<ItemDisplay> third = list->Add("credits", 1);
    // An unknown item gives an empty Ref and takes no cell, so the count stays at 3.
    EXPECT_FALSE(list->Add("nosuchitem", 1));

    // With two columns and a spacing of 1.1, the second cell stands one step right and the third
    // wraps to the next row at y -1.1.
    EXPECT_LT(glm::distance(first->Object().LocalPosition() - origin, Vector3(0, 0, 0)), 1e-5);
    EXPECT_LT(glm::distance(second->Object().LocalPosition() - origin, Vector3(1.1F, 0, 0)), 1e-5);
    EXPECT_LT(glm::distance(third->Object().LocalPosition() - origin, Vector3(0, -1.1F, 0)), 1e-5);
    EXPECT_EQ(list->TotalCount(), 3);
    EXPECT_EQ(first->amountText->Text(), "5");

    int heard = 0;
    // Only an event from the third cell adds to the count.
    list->OnItemInteraction.Add(list.Get(), [&](ItemDisplay& cell, InputItem&) { heard += &cell == third.Get(); });
    Tap(third);
    EXPECT_GT(heard, 0);

    // Switching the list off empties it at once. The Refs are checked after a Step, which gives
    // the cells time to go.
    list->Object().SetActive(false);
    EXPECT_EQ(list->TotalCount(), 0);
    Step();
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
}

TEST_F(ItemGrids, ACrateListsEachGroupNewestFirstAndHidesAnEmptyGroup) {
    Ref<RewardsListDisplay> contents;
    Show(CrateContents(contents));
    using Reward = ConsumableDefinition::Reward;
    // ore comes twice but makes one row, and the hidden reward joins the certain ones.
    contents->Load({.rewards = {{"ore", Reward::Type::WillContain},
                                {"pyrite", Reward::Type::WillContain},
                                {"ore", Reward::Type::WillContain},
                                {"helium3", Reward::Type::Hidden},
                                {"credits", Reward::Type::MayContain},
                                {"chips", Reward::Type::MayContain}}});
    const SceneObject& column = *contents->containHeader->Parent();
    EXPECT_EQ(RowIds(column), (std::vector<std::string>{"helium3", "pyrite", "ore", "chips", "credits"}));
    // Three rows, and the hidden original after them.
    EXPECT_EQ(contents->containHeader->SiblingIndex() + 5, contents->possibleHeader->SiblingIndex());
    EXPECT_TRUE(contents->possibleHeader->IsActiveSelf());

    contents->Load({.rewards = {{"ore", Reward::Type::WillContain}}});
    // A new load replaces the old rows, and the Step lets those go before the column is read.
    Step();
    EXPECT_EQ(RowIds(column), std::vector<std::string>{"ore"});
    EXPECT_FALSE(contents->possibleHeader->IsActiveSelf());
    EXPECT_TRUE(contents->containHeader->IsActiveSelf());
}

} // namespace Com::Brenmoor::Talvane
