/*
 * Checks how input elements on a canvas receive taps, hovering, drags and wheel turns, above all
 * inside a scroll view. The tests build their rows under the fixture's panel, send pointer events
 * at world positions, and compare the order in which handlers added to one string. A frame has to
 * pass after building, before the first pointer event, so that layout has placed the rows.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasImage.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/SequenceLayout.h"
#include "support/ui/PointerTest.h"
#include "ui/input/UIInputElement.h"
#include "ui/layout/RectBoxCollider2DFitter.h"

namespace Com::Brenmoor::Talvane {
namespace {

/// A canvas with a rectangle in its middle that spans 5 by 5 world units.
class CanvasInput : public PointerTest {
protected:
    // 512 canvas units make 5 world units, so the panel reaches 2.5 units from the centre in each
    // direction, and a row 128 high takes up 1.25. The panel is a member and exists before this
    // body runs.
    CanvasInput() { panel.Add<UiRect>().SetSize({512, 512}); }

    SceneObject& panel = AddObject({}, &AddObject().Add<Canvas>().Object());
    std::string heard;
};

TEST_F(CanvasInput, RowsOfAScrollViewTakeTapsButNotDragsNorTapsWhereTheyAreClipped) {
    panel.Add<ScrollView>();
    SceneObject& content = AddObject({}, &panel).Add<ColumnLayout>().Object();
    // Eight rows need 10 units of height where 5 are visible. Row "b" spans 1.25 down to 0 and
    // takes the tap at 0.5. The tap at -3 would meet "e", which starts at -2.5, just below the
    // panel.
    for (char name = 'a'; name <= 'h'; ++name) {
        SceneObject& row = AddObject({}, &content);
        row.Add<UiRect>().SetHeight(128);
        row.Add<RectBoxCollider2DFitter>();
        row.Add<InputElement>().OnClick.Add([this, name] { heard += name; });
    }
    Step();
    Tap(At(0, 0.5));
    Tap(At(0, -3));
    Drag(At(0, 0), At(0, 0.5));
    EXPECT_EQ(heard, "b");
}

TEST_F(CanvasInput, AnElementWithoutAColliderNoticesHoveringAndClicks) {
    // With no collider on the panel, it is the image that blocks the pointer and so gives the
    // element something to be hit on.
    panel.Add<CanvasImage>().SetBlocksPointer(true);
    auto& element = panel.Add<UIInputElement>();
    element.OnInputEnter.Add([this] { heard += "enter "; });
    element.OnClick.Add([this] { heard += "click "; });
    element.OnInputExit.Add([this] { heard += "exit "; });
    Step();
    // The drag begins outside, as 4 lies beyond the edge at 2.5, and ends on the element. That
    // counts as entering but not as a click.
    Drag(At(4, 0), At(0, 0));
    Tap(At(0, 0));
    MovePointer(At(4, 0));
    EXPECT_EQ(heard, "enter click exit ");
}

TEST_F(CanvasInput, DragsAndWheelTurnsThatBeginOnAnElementLeaveTheScrollViewAroundItAlone) {
    auto& view = panel.Add<ScrollView>();
    SceneObject& content = AddObject({}, &panel).Add<ColumnLayout>().Object();
    for (int i = 0; i < 8; ++i) {
        SceneObject& row = AddObject({}, &content);
        row.Add<UiRect>().SetHeight(128);
        row.Add<CanvasImage>().SetBlocksPointer(true);
    }
    // The second row, from 1.25 down to 0, holds the element; the third, below it, is plain.
    auto& element = content.Children()[1]->Add<UIInputElement>();
    element.OnInputEnter.Add([this] { heard += "enter "; });
    element.OnClick.Add([this] { heard += "click "; });
    element.OnInputExit.Add([this] { heard += "exit "; });
    Step();

    const Vector2 onElement = At(0, 0.6F);
    const Vector2 onPlainRow = At(0, -0.6F);
    for (const bool byWheel : {false, true}) {
        for (const Vector2& start : {onElement, onPlainRow}) {
            // Position 1 is the top. Going back to it each time keeps one round's scrolling from
            // deciding the next.
            view.SetPosition(1);
            if (byWheel) {
                TurnWheel(start, -1);
            } else {
                // The difference of two At calls turns one world unit upwards into a screen
                // distance.
                Drag(start, start + (At(0, 1) - At(0, 0)));
            }
            EXPECT_EQ(view.Position() < 1, start == onPlainRow) << (byWheel ? "wheel" : "drag") << " at " << start.y;
        }
    }

    // The drags and wheel turns above have left hover events in the string.
    heard.clear();
    view.SetPosition(1);
    MovePointer(At(4, 0.6F));
    Tap(onElement);
    MovePointer(onPlainRow);
    EXPECT_EQ(heard, "enter click exit ");

    element.SetEnabled(false);
    TurnWheel(onElement, -1);
    EXPECT_LT(view.Position(), 1) << "a disabled element lets the wheel through";
}

} // namespace
} // namespace Com::Brenmoor::Talvane
