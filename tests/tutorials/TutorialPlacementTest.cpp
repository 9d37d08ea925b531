/*
 * Builds a screen with one button and checks where a message anchor lands beside it, in canvas
 * pixels, and how far a mark on it reaches, in world units.
 */
#include "tutorials/TutorialPlacement.h"
#include "engine/canvas/UiRect.h"
#include "support/ui/GameViewTest.h"
#include "ui/kit/Kit.h"

namespace Com::Brenmoor::Talvane {
namespace {

using Kit::Anchor;

class TutorialPlacement : public GameViewTest {};

} // namespace

TEST_F(TutorialPlacement, AMessageAnchorLiesBesideItsElementAndAMarkFramesWhatTheKitBuilt) {
    const SceneObject& page = Kit::Instantiate(Kit::CanvasScreen(
        0,
        {WithMessageAnchor(Kit::TextButton("Go").Named("Go"), "goMessage", Anchor::Left, -340, 0).At(Anchor::Center)}));
    Step();
    const HelpPrompts& prompts = *HelpPrompts::Instance;
    TutorialInterestLocation& anchor = FindMarker(page, "goMessage");
    SceneObject& button = *page.FindDescendant("Go");
    const std::array<Vector3, 4> corners = button.Get<UiRect>()->WorldCorners();
    const float buttonWidth = (corners[2].x - corners[0].x) * Kit::Theme::PixelsPerUnit;
    const Vector2 offset = prompts.CanvasPositionOf(anchor.Object()) - prompts.CanvasPositionOf(button);
    // The -340 counts from the button's left edge, while the offset is taken from the button's own
    // position, so half the width comes on top: a button 200 pixels wide gives -440.
    EXPECT_NEAR(offset.x, -340 - buttonWidth / 2, 1);
    EXPECT_NEAR(offset.y, 0, 1);

    // Marked afterwards, as a frame's close button is.
    TutorialInterestLocation& marker = Mark(button, "go");
    EXPECT_EQ(&FindMarker(page, "go"), &marker);
    // The frame stands 12 canvas pixels off each side, clear of a label or border at the edge.
    EXPECT_NEAR(marker.Size().x, corners[2].x - corners[0].x + 24 / Kit::Theme::PixelsPerUnit, 1e-3);
    EXPECT_NEAR(marker.Size().y, corners[2].y - corners[0].y + 24 / Kit::Theme::PixelsPerUnit, 1e-3);
    // An unknown id throws and gives no null marker, which is why the lookups above use their
    // result unchecked.
    EXPECT_THROW(FindMarker(page, "missing"), std::logic_error);
}

} // namespace Com::Brenmoor::Talvane
