/*
 * Checks how a scroll view turns drags, wheel turns and set positions into movement of its rows,
 * and when it must ignore the pointer. Position runs from 1 at the top of the content to 0 at the
 * bottom, and most results are read as the screen height of a row's top edge. Steps between the
 * inputs let layout and coasting catch up.
 */
#include "engine/canvas/ScrollView.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasPointer.h"
#include "engine/canvas/SequenceLayout.h"
#include "engine/physics/Collider2D.h"
#include "support/engine/CanvasTest.h"

namespace Com::Brenmoor {
namespace {

/// A view 200 high, from y 100 to 300 on the screen, onto ten rows of 100.
class ScrollViewTest : public CanvasTest {
protected:
    static constexpr Vector2 Inside{200, 150};

    ScrollViewTest() {
        for (int i = 0; i < 10; ++i) {
            AddRow();
        }
        Step();
    }

    void AddRow() {
        rows.push_back(&AddChild<UiRect>(content));
        rows.back()->SetHeight(100);
    }

    float TopOf(const UiRect& row) const { return camera.WorldToScreen(row.WorldCorners()[3]).y; }

    bool WheelScrolls() {
        // Starting from the top on each call leaves the turn room to scroll and keeps earlier
        // calls from mattering.
        view.SetPosition(1);
        TurnWheel(Inside, -1);
        return view.Position() < 1;
    }

    // The content is created as a child of the view, so the view must stay declared before it.
    ScrollView& view = AddAt<ScrollView>(canvas, {{100, 100}, {300, 300}});
    ColumnLayout& content = AddChild<ColumnLayout>(view);
    std::vector<UiRect*> rows;
};

TEST_F(ScrollViewTest, ZeroIsTheBottomEvenOfRowsJustAdded) {
    EXPECT_NEAR(TopOf(*rows.front()), 300, 0.01);
    EXPECT_FLOAT_EQ(view.VisibleShare(), 0.2f);

    // No step follows the new row, so SetPosition must count it itself: it fills 100 to 200, the
    // bottom of the view.
    AddRow();
    view.SetPosition(0);
    EXPECT_NEAR(TopOf(*rows.back()), 200, 0.01);

    for (std::size_t i = 1; i < rows.size(); ++i) {
        rows[i]->Object().SetActive(false);
    }
    Step();
    EXPECT_NEAR(TopOf(*rows.front()), 300, 0.01);
    EXPECT_EQ(view.Position(), 1);
}

TEST_F(ScrollViewTest, ContentFollowsADragCoastsOnAndStopsAtItsEnds) {
    int scrolls = 0;
    view.OnScrolled.Add([&] { ++scrolls; });
    Press(Inside);
    // 5 pixels are too few to start a drag, yet they are not lost: the move to 60 takes the row
    // from 300 to 360, not 355.
    MovePointer(Inside + Vector2(0, 5));
    EXPECT_FALSE(view.IsDragging());
    EXPECT_EQ(scrolls, 0);

    MovePointer(Inside + Vector2(0, 60));
    EXPECT_NEAR(TopOf(*rows.front()), 360, 0.01);
    EXPECT_EQ(scrolls, 1);
    Release();
    EXPECT_TRUE(view.IsDragging()) << "a button must be able to tell that this release is no tap";

    Advance(5);
    const float rest = TopOf(*rows.front());
    EXPECT_GT(rest, 400);
    Advance(1);
    EXPECT_EQ(TopOf(*rows.front()), rest);
    EXPECT_FALSE(view.IsDragging());

    TurnWheel(Inside, -100);
    EXPECT_EQ(view.Position(), 0);
    Drag({500, 250}, Inside);
    EXPECT_EQ(view.Position(), 0) << "that drag began outside";
}

TEST_F(ScrollViewTest, AHorizontalViewIsDraggedSideways) {
    auto& strip = SceneObject::Create("Strip", &canvas.Object()).Add<ScrollView>(Axis::Horizontal);
    strip.Area().SetSize({200, 100});
    AddChild<UiRect>(strip).SetWidth(600);
    Step();

    // 600 of content in a width of 200 leaves 400 to scroll, so 100 to the left gives 0.25.
    Press({700, 360});
    MovePointer({600, 360});

    EXPECT_NEAR(strip.Position(), 0.25, 0.001);
}

TEST_F(ScrollViewTest, TakesNoInputWhileCoveredOrSwitchedOff) {
    auto& group = canvas.Add<CanvasGroup>();
    group.SetInteractable(false);
    EXPECT_FALSE(WheelScrolls());
    group.SetInteractable(true);

    Canvas& popup = AddCanvas();
    AddAt<CanvasImage>(popup, {{0, 0}, {400, 400}}).SetBlocksPointer(true);
    popup.SetPlaneDistance(43);
    EXPECT_FALSE(WheelScrolls());
    popup.Add<CanvasGroup>().SetBlocksPointer(false);
    EXPECT_TRUE(WheelScrolls());

    SceneObject& spriteWindow = SceneObject::Create("Window").Add<BoxCollider2D>(Vector2(30)).Object();
    spriteWindow.SetLocalPosition({0, 0, -7});
    EXPECT_FALSE(WheelScrolls());
    spriteWindow.SetLocalPosition({0, 0, 7});
    EXPECT_TRUE(WheelScrolls());
}

TEST_F(ScrollViewTest, ARowScrolledOutOfSightIsOutOfThePointersReach) {
    const auto isReached = [](const UiRect* row) {
        return CanvasPointer::Reaches(row->Object(), row->Object().Position());
    };
    // The second row lies from 200 down to 100, in view. The third lies from 100 to 0, below the
    // view's edge.
    EXPECT_TRUE(isReached(rows[1]));
    EXPECT_FALSE(isReached(rows[2]));

    canvas.SetEnabled(false);
    EXPECT_FALSE(isReached(rows[1]));
}

} // namespace
} // namespace Com::Brenmoor
