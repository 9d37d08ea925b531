/*
 * Checks where rectangles end up under anchors, rows, columns and grids. Covers takes left, top,
 * width and height, with the top measured downwards, while positions and offsets have y pointing
 * up. Layouts are brought up to date by a frame or by an explicit Rebuild, whereas anchored
 * rectangles follow their parent at once. The later tests look at when this work happens: after
 * hidden changes, not at all for changes without effect, and within limits when a handler keeps
 * causing more.
 */
#include "engine/canvas/GridLayout.h"
#include "engine/canvas/OverlayLayout.h"
#include "engine/canvas/SequenceLayout.h"
#include "support/engine/Rectangles.h"

namespace Com::Brenmoor {
namespace {

constexpr Axis Horizontal = Axis::Horizontal;
constexpr Axis Vertical = Axis::Vertical;

using Layout = EngineTest;

UiRect& AddItem(Component& group, const SizeHints& width, const SizeHints& height = {.preferred = 10}) {
    auto& item = AddChild<UiRect>(group);
    item.SetHints(Horizontal, width);
    item.SetHints(Vertical, height);
    return item;
}

TEST_F(Layout, AnchoredRectanglesFollowTheirParentAtOnceEvenWhileInactive) {
    auto& parent = AddRoot<UiRect>({200, 100});
    parent.Object().SetActive(false);
    auto& fill = AddChild<UiRect>(parent);
    fill.Stretch({.left = 10, .top = 20, .right = 30, .bottom = 5});
    auto& badge = AddChild<UiRect>(fill);
    badge.SetSize({20, 10});
    badge.AnchorAt({1, 1}, {-2, -3});
    int resizes = 0;
    fill.OnSizeChanged.Add([&] { ++resizes; });

    parent.SetSize({400, 200});

    // 400 - 10 - 30 = 360 wide and 200 - 20 - 5 = 175 high.
    EXPECT_TRUE(Covers(fill, 10, 20, 360, 175));
    EXPECT_EQ(fill.OffsetMax(), Vector2(-30, -20));
    // Corner 2 is the upper right one. The badge hangs from the fill's corner, so both offsets add
    // up.
    EXPECT_EQ(badge.WorldCorners()[2], Vector3(400 - 30 - 2, -20 - 3, 0));
    // Width and height change together, yet the handler runs once.
    EXPECT_EQ(resizes, 1);
}

TEST_F(Layout, MovingReparentingAndCopyingKeepARectangleTiedToItsAnchors) {
    auto& parent = AddRoot<UiRect>({200, 100});
    auto& rect = *SceneObject::Build(
                      "Rect", [](SceneObject& built) { built.Add<UiRect>(); }, &parent.Object())
                      .Get<UiRect>();
    rect.SetSize({20, 10});
    rect.AnchorAt({1, 1});

    rect.Object().SetLocalPosition({150, -40, 0});
    // The anchor is the parent's upper right corner, so x = 150 in a width of 200 is -50 from it.
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(-50, -40));
    parent.SetWidth(300);
    // Still 50 from the right edge: the rectangle's right side is at 300 - 50 = 250 and its left
    // at 230.
    EXPECT_TRUE(Covers(rect, 230, 40, 20, 10));

    auto& wider = AddRoot<UiRect>({500, 100});
    EXPECT_TRUE(Covers(*CopyOf(rect, &wider.Object()), 430, 40, 20, 10));
    // By default the offset from the anchors is kept, so the place follows the new parent's width:
    // 500 - 50 - 20 = 430.
    rect.Object().SetParent(&wider.Object());
    EXPECT_TRUE(Covers(rect, 430, 40, 20, 10));
    // Keep::World holds the place instead, although the new parent is just 50 wide.
    rect.Object().SetParent(&AddRoot<UiRect>({50, 50}).Object(), Keep::World);
    EXPECT_TRUE(Covers(rect, 430, 40, 20, 10));
}

TEST_F(Layout, ARowSharesOutSpareAndLackingRoom) {
    struct Case {
        const char* name;
        Alignment alignment;
        // When room is lacking, the longest gives way first, but not below its minimum. In
        // "squeezed" both want 80: an even 50 each would break the first one's minimum of 60, so
        // it keeps 60 and the second gets 40. If the minimums alone exceed the room, as 70 + 50
        // do, the row overflows.
        SizeHints first, second;
        // In "weights" the spare 80 is split 1 to 3: the first gets 20 + 20 and the second 60. In
        // "centred" half of the spare 50 goes before the first item, 5 + 25 = 30.
        float left, firstWidth, secondWidth;
    };
    // The row has 100 to share.
    const Case cases[] = {
        {"preferred", Alignment::Start, {.preferred = 20}, {.preferred = 30}, 5, 20, 30},
        {"centred", Alignment::Center, {.preferred = 20}, {.preferred = 30}, 30, 20, 30},
        {"weights", Alignment::End, {.preferred = 20, .flexible = 1}, {.flexible = 3}, 5, 40, 60},
        {"capped", Alignment::Start, {.max = 10, .flexible = 1}, {.flexible = 1}, 5, 10, 90},
        {"squeezed", Alignment::Start, {.min = 60, .preferred = 80}, {.min = 20, .preferred = 80}, 5, 60, 40},
        {"longest first", Alignment::Start, {.preferred = 30}, {.preferred = 900}, 5, 30, 70},
        {"overflowing", Alignment::Start, {.min = 70}, {.min = 50, .preferred = 90}, 5, 70, 50},
        {"equal", Alignment::Stretch, {.preferred = 10}, {.preferred = 40}, 5, 50, 50},
        {"roomy", Alignment::Start, {.preferred = 20, .roomy = 40}, {.preferred = 50, .roomy = 40}, 5, 40, 50},
        {"roomy squeezed",
         Alignment::Start,
         {.min = 10, .preferred = 20, .roomy = 70},
         {.min = 10, .roomy = 70},
         5,
         50,
         50},
    };
    // In "roomy" the wish for 40 widens the first item from 20, but does not narrow the second,
    // which already prefers 50.
    for (const Case& test : cases) {
        auto& row = AddRoot<RowLayout>({120, 40});
        row.SetPadding(Insets::All(5));
        row.SetSpacing(10);
        row.SetAlignment(test.alignment, Alignment::Center);
        const UiRect& first = AddItem(row, test.first);
        const UiRect& second = AddItem(row, test.second, {.preferred = 10, .alignment = Alignment::End});

        row.Area().Rebuild();

        // The row is 40 high, so an item of 10 in the centre starts at 15. The second asks for the
        // end itself and starts at 40 - 5 - 10 = 25.
        EXPECT_TRUE(Covers(first, test.left, 15, test.firstWidth, 10)) << test.name;
        EXPECT_TRUE(Covers(second, test.left + test.firstWidth + 10, 25, test.secondWidth, 10)) << test.name;
    }
}

TEST_F(Layout, AFittedColumnFollowsItsChildrenAsTheyComeGoAndChange) {
    auto& column = AddRoot<ColumnLayout>({100, 0});
    column.Area().SetFitsContent(Vertical, true);
    UiRect& first = AddItem(column, {});
    UiRect& second = AddItem(column, {}, {.preferred = 20});
    UiRect& third = AddItem(column, {}, {.preferred = 30});
    auto& background = AddChild<UiRect>(column);
    // Left out of the stacking and of the fitted height, the background can stretch over the
    // column without adding to it.
    background.SetIgnoresLayout(true);
    background.Stretch();
    Step();
    EXPECT_TRUE(Covers(background, 0, 0, 100, 60));

    third.Object().SetSiblingIndex(0);
    // Setting the height of an item in a layout lasts through the next arrangement. With the third
    // moved to the front, the second starts at 30 + 10.
    second.SetHeight(25);
    Step();
    EXPECT_TRUE(Covers(second, 0, 40, 100, 25));

    third.Object().SetActive(false);
    first.Object().Destroy();
    // The destroyed child goes at the end of a frame, so a second one is needed to close the gap.
    Step(2);
    EXPECT_TRUE(Covers(second, 0, 0, 100, 25));
    EXPECT_TRUE(Covers(background, 0, 0, 100, 25));
}

TEST_F(Layout, AGridTakesAsManyColumnsAsFitAndItsHeightFollows) {
    auto& frame = AddRoot<OverlayLayout>({110, 0});
    frame.SetPadding(Insets::All(5));
    frame.Area().SetFitsContent(Vertical, true);
    auto& grid = AddChild<GridLayout>(frame);
    grid.SetCellSize({25, 0});
    grid.SetSpacing({5, 2});
    std::vector<UiRect*> cells;
    for (const float height : {10, 20, 10, 10}) {
        cells.push_back(&AddItem(grid, {}, {.preferred = height}));
    }

    frame.Area().Rebuild();
    // 100 is left inside the padding. Four columns need 4 * 25 + 3 * 5 = 115, so three are used
    // and widened to (100 - 10) / 3 = 30. The cell is stretched to its row's tallest, 20.
    EXPECT_TRUE(Covers(*cells[2], 75, 5, 30, 20));
    EXPECT_TRUE(Covers(*cells[3], 5, 27, 30, 10));
    // Rows of 20 and 10, a gap of 2 and padding of 10.
    EXPECT_EQ(frame.Area().Height(), 42);

    frame.Area().SetWidth(45);
    frame.Area().Rebuild();
    // Just one column fits in 35, so the cells stack: 50 + 3 * 2 + 10.
    EXPECT_EQ(frame.Area().Height(), 66);

    grid.SetColumns(2);
    grid.SetAlignment(Alignment::End, Alignment::Start);
    frame.Area().SetWidth(110);
    frame.Area().Rebuild();
    // Aligned to the end, columns keep their 25 and sit against the right side at 105, so the last
    // starts at 80.
    EXPECT_TRUE(Covers(*cells[3], 80, 27, 25, 10));
}

TEST_F(Layout, WhatChangedWhileHiddenIsLaidOutWhenShownOrAskedFor) {
    auto& window = AddRoot<ColumnLayout>({100, 100});
    auto& page = AddChild<ColumnLayout>(window);
    page.Object().SetActive(false);
    Step();
    AddItem(page, {});
    UiRect& last = AddItem(page, {});

    page.Object().SetActive(true);
    Step();
    EXPECT_TRUE(Covers(last, 0, 10, 100, 10));

    window.Object().SetActive(false);
    page.SetSpacing(4);
    // Asked of a child, but the spacing changed on its parent, so the rebuild has to include the
    // layout above it.
    last.Rebuild();
    EXPECT_TRUE(Covers(last, 0, 14, 100, 10));

    page.SetSpacing(8);
    // A frame passes while the window is hidden, and the change must still be pending when it is
    // shown.
    Step();
    window.Object().SetActive(true);
    Step();
    EXPECT_TRUE(Covers(last, 0, 18, 100, 10));
}

TEST_F(Layout, OnlyWhatAChangeTouchesIsArrangedAgain) {
    auto& column = AddRoot<ColumnLayout>({100, 500});
    std::vector<UiRect*> cells;
    for (int i = 0; i < 20; ++i) {
        cells.push_back(&AddItem(AddChild<RowLayout>(column), {.preferred = 10}));
    }
    auto& bar = AddChild<UiRect>(*cells[0]);
    Step();
    const std::size_t settled = UiRect::ArrangeCount();

    // None of these three affects a layout: moving the column as a whole, setting a hint to the
    // value it has, and resizing a child of a cell that is no layout group.
    column.Area().SetAnchoredPosition({30, 30});
    cells[3]->SetHints(Horizontal, {.preferred = 10});
    bar.SetWidth(7);
    Step(2);
    EXPECT_EQ(UiRect::ArrangeCount(), settled);

    cells[3]->SetHints(Horizontal, {.preferred = 15});
    Step();
    // Two arrangements for one changed cell, although the column holds twenty rows.
    EXPECT_EQ(UiRect::ArrangeCount(), settled + 2);
}

TEST_F(Layout, AHandlerThatKeepsResizingCannotHangTheFrame) {
    auto& column = AddRoot<ColumnLayout>({100, 0});
    column.Area().SetFitsContent(Vertical, true);
    // Each new item makes the fitted column taller, which calls the handler again, so the layout
    // would never settle by itself.
    column.Area().OnSizeChanged.Add([&] { AddItem(column, {}); });
    AddItem(column, {});

    Step();

    // More than the first item's 10, so at least one round of the handler's additions was laid out
    // before the frame ended.
    EXPECT_GT(column.Area().Height(), 10);
}

} // namespace
} // namespace Com::Brenmoor
