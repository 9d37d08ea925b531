/*
 * Checks scrolling areas: dragging, clipping, pulling beyond the end, the wheel, the scroll bar,
 * alignment, and a grid with a limited number of items. The fixture owns one area with a target
 * object, and Fill adds rows under that target and aligns it. Scrolling moves the target, so the
 * tests read the scroll state from the position of the first row. The grid test builds its own
 * area instead.
 */
#include "engine/canvas/UiRect.h"
#include "engine/render/SpriteRenderer.h"
#include "support/ui/PointerTest.h"
#include "ui/input/ScrollingArea.h"
#include "ui/input/ScrollingAreaBar.h"
#include "ui/lists/TemplateScrollArea.h"

namespace Com::Brenmoor::Talvane {
namespace {

constexpr float Tolerance = 0.02f;

/// A window from (0, 0) to (4, 3), with rows that are 2 wide and 1 high.
class Scrolling : public PointerTest {
protected:
    Scrolling() {
        SceneObject::Build("list", [this](SceneObject& object) {
            object.SetLayer(Layer::UI);
            area = object.Add<ScrollingArea>();
            area->bounds = {4, 3};
            area->target = AddObject({}, &object);
        });
    }

    void Fill(int rows) {
        for (int row = 0; row < rows; ++row) {
            SceneObject& object = ShowBox(AddObject({0, -row, 0}, area->target.Get()), {2, 1});
            // Row numbers count from 0 at the top, and a click appends the number of its row.
            TakeInput(object, {2, 1}).OnClick.Add([this, row] { clicked.push_back(row); });
        }
        // Alignment depends on the size of the content, so it has to follow the last row.
        area->AlignContent();
        Step(4);
    }

    // Row 0 sits at the target's origin, so the target's position is the centre of that row. At
    // rest it is (1, 2.5): the row is 2 wide and 1 high in the top left corner of a window 3 high.
    Vector3 FirstRow() const { return area->target->Position(); }

    Ref<ScrollingArea> area;
    std::vector<int> clicked;
};

TEST_F(Scrolling, ADragFromARowScrollsWithoutClickingAndClippedRowsTakeNoTap) {
    Fill(10);
    // Row 3 has its centre here, at 2.5 - 3 = -0.5, but lies below the window's lower edge at 0.
    Tap(At(1, -0.5));
    Drag(At(1, 0.5), At(1, 2.5));
    EXPECT_NEAR(FirstRow().y, 4.5, Tolerance);
    // Even a drag of 0.3 units must scroll rather than click the row beneath it.
    Drag(At(1, 0.5), At(1, 0.8));
    Tap(At(1, 3.5));
    EXPECT_THAT(clicked, testing::IsEmpty());

    // After the first drag the top row is at 4.5, and the short one can add 0.3 at most. Row 2
    // covers this point either way.
    Tap(At(1, 2.5));
    EXPECT_THAT(clicked, testing::ElementsAre(2));
}

TEST_F(Scrolling, APressTakenByAWindowInFrontDoesNotScroll) {
    Fill(10);
    TakeInput(AddObject({0, 0, -7}), {20, 20});
    Drag(At(1, 0.5), At(1, 2.5));
    TurnWheel(At(1, 1), -1);
    EXPECT_EQ(area->ScrollPositionMulti().y, 0);
}

TEST_F(Scrolling, OnlyAnAxisThatOverflowsCanBePulledBeyondItsEndAndItSpringsBack) {
    Fill(10);
    Press(At(1, 2.5));
    MovePointer(At(2, 1.5));
    // The pointer moves down by 1 and the content follows by 0.76, because a pull beyond the end
    // is damped. Sideways it stays put, as rows 2 wide fit into a window 4 wide.
    EXPECT_NEAR(FirstRow().y, 2.5 - 0.76, Tolerance);
    EXPECT_NEAR(FirstRow().x, 1, Tolerance);
    Release();
    Advance(2);
    EXPECT_NEAR(FirstRow().y, 2.5, Tolerance);

    area->bounceMode = ScrollingArea::BounceMode::Never;
    Press(At(1, 2.5));
    MovePointer(At(1, 1.5));
    EXPECT_NEAR(FirstRow().y, 2.5, Tolerance);
}

TEST_F(Scrolling, TheWheelEasesTheContentAndTheBarFollows) {
    Fill(12);
    auto& bar = ShowBox(AddObject(), {0.1f, 1}).Add<ScrollingAreaBar>();
    bar.scrollArea = area;
    bar.bar = bar.Get<SpriteRenderer>();
    bar.handle = ShowBox(AddObject({}, &bar.Object()), {0.1f, 1}).Get<SpriteRenderer>();

    TurnWheel(At(1, 1), -3);
    // Twelve rows in a window of 3 leave 9 units to scroll. Three notches make 3 of them, so the
    // position already reads 1/3 while the content has just begun to move there.
    EXPECT_NEAR(FirstRow().y, 2.5 + 3 * 0.12, Tolerance);
    EXPECT_FLOAT_EQ(area->ScrollPositionMulti().y, 1.0f / 3);

    area->ScrollToPositionMulti(0, 1, false);
    Step();
    // The far end is 9 units on: 2.5 + 9 = 11.5.
    EXPECT_NEAR(FirstRow().y, 11.5, Tolerance);
    const Bounds thumb = bar.handle->WorldBounds();
    EXPECT_NEAR(thumb.Center().x, 4, Tolerance);
    EXPECT_NEAR(thumb.min.y, 0, Tolerance);
    // The handle takes the visible share of the bar, 3/12 of 3 = 0.75, and rests at the bottom.
    EXPECT_NEAR(thumb.max.y, 0.75, Tolerance);
}

TEST_F(Scrolling, ShortContentIsPlacedByItsAlignmentAndPadding) {
    using Across = ScrollingArea::HorizontalAlign;
    using Down = ScrollingArea::VerticalAlign;
    // Two rows make content 2 by 2. Left and top give x = 0.25 + 1 and y = 3 - 0.25 - 0.5, right
    // and bottom give x = 4 - 0.25 - 1 and y = 0.25 + 1 + 0.5. Without alignment the target itself
    // goes to the window's centre.
    const std::tuple<Across, Down, Vector2> cases[] = {
        {Across::Left, Down::Top, {1.25, 2.25}},
        {Across::Center, Down::Center, {2, 2}},
        {Across::Right, Down::Bottom, {2.75, 1.75}},
        {Across::None, Down::None, {2, 1.5}},
    };
    area->SetPadding(0.25f);
    Fill(2);
    for (const auto& [across, down, firstRow] : cases) {
        area->horizontalAlign = across;
        area->verticalAlign = down;
        area->AlignContent();
        EXPECT_EQ(Vector2(FirstRow()), firstRow);
    }
}

TEST_F(Scrolling, AnAreaInCanvasUnitsFillsItsRectangleAndFollowsTheFinger) {
    area->Object().SetActive(false);
    area->Object().SetLocalScale({0.5, 0.5, 1});
    area->Add<UiRect>().SetSize({4, 6});
    area->Object().SetActive(true);
    Fill(20);
    // At half scale the rectangle of 4 by 6 covers 2 by 3 world units around the origin. A row is
    // then 0.5 high, so the first centre is 1.5 - 0.25 = 1.25.
    EXPECT_NEAR(FirstRow().y, 1.25, Tolerance);
    Drag(At(0, -1), At(0, 1));
    EXPECT_NEAR(FirstRow().y, 3.25, Tolerance);
}

using ScrollingGrid = PointerTest;

TEST_F(ScrollingGrid, ItemsFillRowsScrollWithinTheWindowAndTheOldestGoes) {
    struct Tile : Component {};
    Ref<TemplateScrollArea<Tile>> grid;
    SceneObject::Build("grid", [&](SceneObject& object) {
        object.SetLayer(Layer::UI);
        grid = object.Add<TemplateScrollArea<Tile>>();
        grid->bounds = Rect::FromCorner({0, 0}, {4, 3});
        grid->collumCount = 2;
        grid->maxItems = 9;
        grid->target = AddObject({}, &object);
        grid->itemTemplate = SceneObject::Build("tile", [](SceneObject& tile) {
                                 ShowBox(tile, {1, 1}).Add<Tile>();
                                 // The template itself stays inactive, so it does not show up as a
                                 // tile.
                                 tile.SetActive(false);
                             }).Get<Tile>();
    });
    const Ref<Tile> oldest = grid->Create();
    grid->Add(oldest);
    EXPECT_EQ(oldest->Object().Position(), Vector3(0.5, 1.5, 0));
    EXPECT_EQ(grid->ScrollYMulti(), 1);

    // Nine more make ten, one above maxItems, so the first tile is destroyed.
    for (int count = 0; count < 9; ++count) {
        grid->Add(grid->Create());
    }
    grid->ScrollToTop();
    Step();
    EXPECT_FALSE(oldest);
    // Two columns put index 3 in the second row and second column.
    EXPECT_EQ(grid->All()[3]->Object().Position(), Vector3(1.5, 1.5, 0));

    Drag(At(1, 0.2f), At(2, 1.2f));
    // Nine tiles fill five rows, 2 units more than the window shows, so a drag of 1 is half the
    // way. The sideways part of the drag has no effect.
    EXPECT_NEAR(grid->ScrollYMulti(), 0.5, Tolerance);
    Drag(At(1, 0.2f), At(2, 2.8f));
    // The longer drag stops at the end, where the ninth tile, alone in its row, lies in the bottom
    // left corner.
    EXPECT_EQ(grid->All().back()->Object().Position(), Vector3(0.5, 0.5, 0));
}

} // namespace
} // namespace Com::Brenmoor::Talvane
