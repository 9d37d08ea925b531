/*
 * Checks how template lists copy, place, reuse and destroy their items. The fixture registers a
 * hidden tile of 2 by 1 under a name, and lists either get an instance of it as their template or
 * look it up through a shared pool. Expected coordinates follow from that tile size; reuse is
 * checked by comparing references, and destruction by a reference turning false after a Step.
 */
#include "support/ui/PointerTest.h"
#include "ui/lists/FixedTemplateList.h"
#include "ui/lists/PooledTemplateList.h"
#include "ui/lists/UITemplateList.h"

namespace Com::Brenmoor::Talvane {
namespace {

using testing::ElementsAre;

struct Tile : Component {
    int value = 0;
};

void BuildTile(Tile& tile) {
    // The size is the basis for the positions expected below: 2 wide for horizontal lists, 1 high
    // for vertical ones.
    PointerTest::ShowBox(tile.Object(), {2, 1}).SetActive(false);
}

bool ByValue(const Tile& a, const Tile& b) {
    return a.value < b.value;
}

// Local positions in list order along one axis, 0 for x and 1 for y.
std::vector<float> Coordinates(const ItemSequence<Tile>& list, int axis) {
    std::vector<float> coordinates;
    list.ForEach([&](const Tile& tile) { coordinates.push_back(tile.Object().LocalPosition()[axis]); });
    return coordinates;
}

class TemplateLists : public PointerTest {
protected:
    TemplateLists() { Resources::Register<Tile>("Tile", BuildTile); }

    template <class List>
    List& AddList() {
        List& list = AddObject().Add<List>();
        list.itemTemplate = Resources::Instantiate<Tile>("Tile", &list.Object());
        return list;
    }
};

TEST_F(TemplateLists, ItemsStepByTheirSizeAndLateChangesArePickedUpForThreeFrames) {
    auto& list = AddList<TemplateList<Tile>>();
    list.verticalSpacing = 0.5f;
    const Ref<Tile> first = list.CreateAndAdd();
    list.CreateAndAdd();
    EXPECT_THAT(Coordinates(list, 1), ElementsAre(0, -1.5));
    // The spacing after the last item counts too: 2 * (1 + 0.5) = 3.
    EXPECT_EQ(list.ContentHeight(), 3);

    Step(2);
    first->Object().SetLocalScale(Vector3(2));
    Step();
    // This change comes in the fourth frame, too late to be noticed. The second item stays at -(2
    // + 0.5) and does not go to -3.5.
    first->Object().SetLocalScale(Vector3(3));
    Step();
    EXPECT_THAT(Coordinates(list, 1), ElementsAre(0, -2.5));

    list.layout = AlignmentTools::Layout::Horizonal;
    list.Align();
    // The first tile is now three times its size, so it takes 2 * 3 = 6 across.
    EXPECT_THAT(Coordinates(list, 0), ElementsAre(0, 6));
    list.layout = AlignmentTools::Layout::VerticalInverted;
    list.height = 4;
    list.Align();
    // A height that is set replaces the measured one: 4 + 0.5, counted upward.
    EXPECT_THAT(Coordinates(list, 1), ElementsAre(0, 4.5));
}

TEST_F(TemplateLists, ThePoolHandsItemsBackOldestFirstUpToItsLimit) {
    auto& list = AddList<TemplateList<Tile>>();
    list.maxPooled = 1;
    const Ref<Tile> items[] = {list.CreateAndAdd(), list.CreateAndAdd(), list.CreateAndAdd()};
    list.Clear(true);
    // Already cleared by the line above. If this put it into the pool a second time, the last
    // CreateAndAdd would hand out a tile that is in use.
    list.Remove(items[1], true);
    Step();
    EXPECT_FALSE(items[2]);
    EXPECT_EQ(list.ContentHeight(), 0);
    EXPECT_TRUE(list.CreateAndAdd() == items[0]);
    EXPECT_TRUE(list.CreateAndAdd() == items[1]);
    EXPECT_FALSE(list.CreateAndAdd() == items[1]);
}

TEST_F(TemplateLists, FixedRowsCloseUpAndAGridCentresItsShortLastRow) {
    auto& list = AddList<FixedTemplateList<Tile>>();
    for (int count = 0; count < 6; ++count) {
        list.Add();
    }
    list.Remove(list.All().front());
    EXPECT_THAT(Coordinates(list, 1), ElementsAre(0, -10, -20, -30, -40));

    AlignmentTools::AlignAsGridCentered(AlignmentTools::ObjectsOf(list.All()), 3, 1);
    // Three columns one unit apart; the two tiles left for the second row are centred at -0.5 and
    // 0.5.
    EXPECT_THAT(Coordinates(list, 0), ElementsAre(-1, 0, 1, -0.5, 0.5));
    EXPECT_THAT(Coordinates(list, 1), ElementsAre(0, 0, 0, -1, -1));
}

TEST_F(TemplateLists, CanvasRowsAreSortedAmongTheirSiblingsAndReusedNewestFirst) {
    SceneObject& parent = AddObject();
    UITemplateList<Tile> list(Resources::Instantiate<Tile>("Tile", &parent));
    list.Sort(ByValue);
    for (const int value : {3, 1, 2}) {
        list.Add()->value = value;
    }
    // A sibling that does not belong to the list. Sorting must keep the rows in front of it, at 1
    // to 3, behind the template at 0; that is why index and value agree.
    AddObject({}, &parent);
    list.Sort(ByValue);
    const std::vector<Ref<Tile>> rows = list.All();
    for (const Ref<Tile>& row : rows) {
        EXPECT_EQ(row->Object().SiblingIndex(), row->value);
    }

    // Keeps two rows for reuse and destroys the third.
    list.Clear(2);
    Step();
    EXPECT_FALSE(rows[2]);
    EXPECT_TRUE(list.Add() == rows[1]);
    // A reused row moves to the end, behind the foreign sibling: template, rows[0], that sibling,
    // rows[1].
    EXPECT_EQ(rows[1]->Object().SiblingIndex(), 3);
    list.Clear(0);
    Step();
    EXPECT_FALSE(rows[0] || rows[1]);
}

TEST_F(TemplateLists, ANamedPoolOutlivesTheViewsThatShareIt) {
    TemplatePool<Tile>& pool = TemplatePool<Tile>::Create("Tile");
    pool.SetPoolMaxSize(2);
    SceneObject& view = AddObject();
    auto list = PooledTemplateList<Tile>::Create("Tile");
    list.AddAll(&view, std::vector{1, 2, 3}, [](Tile& tile, int value) { tile.value = value; });
    // Tile 2 goes back first. RemoveAll then returns tiles 1 and 3, but only one more fits into a
    // pool of two, so the other is destroyed.
    EXPECT_EQ(list.RemoveWhere([](const Tile& tile) { return tile.value == 2; }), 1);
    list.RemoveAll();
    view.Destroy();
    Step();
    EXPECT_EQ(pool.ToString(), "[TemplatePool<Tile> 2/2]");
    EXPECT_EQ(pool.DestroyedCount(), 1);

    // The oldest pooled tile comes back with its old value, since no setup function is passed. The
    // pool still counts three creations.
    EXPECT_EQ(PooledTemplateList<Tile>::Create("Tile").Add(nullptr)->value, 2);
    EXPECT_EQ(pool.CreatedCount(), 3);
    EXPECT_FALSE(PooledTemplateList<Tile>::Create("Missing").Add(nullptr));
    ExpectError("Missing");
}

} // namespace
} // namespace Com::Brenmoor::Talvane
