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
    CanvasInput() { panel.Add<UiRect>().SetSize({512, 512}); }

    SceneObject& panel = AddObject({}, &AddObject().Add<Canvas>().Object());
    std::string heard;
};

TEST_F(CanvasInput, RowsOfAScrollViewTakeTapsButNotDragsNorTapsWhereTheyAreClipped) {
    panel.Add<ScrollView>();
    SceneObject& content = AddObject({}, &panel).Add<ColumnLayout>().Object();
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
    panel.Add<CanvasImage>().SetBlocksPointer(true);
    auto& element = panel.Add<UIInputElement>();
    element.OnInputEnter.Add([this] { heard += "enter "; });
    element.OnClick.Add([this] { heard += "click "; });
    element.OnInputExit.Add([this] { heard += "exit "; });
    Step();
    Drag(At(4, 0), At(0, 0));
    Tap(At(0, 0));
    MovePointer(At(4, 0));
    EXPECT_EQ(heard, "enter click exit ");
}

} // namespace
} // namespace Com::Brenmoor::Talvane
