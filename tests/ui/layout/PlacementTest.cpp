/*
 * Checks components that place, size or reveal objects: position matching, the safe area, fading,
 * a turned highlight and colour picking. Targets and settings are assigned first and a Step then
 * lets the component act, so the assertions read the state after a real frame.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/render/Display.h"
#include "engine/render/Sprite.h"
#include "support/ui/InterfaceTest.h"
#include "ui/controls/ColorPickerSprite.h"
#include "ui/kit/Forms.h"
#include "ui/kit/Kit.h"
#include "ui/layout/PositionMatcher.h"
#include "ui/layout/SafeAreaRect.h"
#include "ui/render/BoxSprite.h"
#include "ui/render/FadeInCanvasGroup.h"

namespace Com::Brenmoor::Talvane {
namespace {

using namespace Kit;
using Placement = InterfaceTest;

/// Notes where an object stands when its own first update runs.
class FirstSighting : public Component {
public:
    Ref<SceneObject> watched;
    // Stays empty until the first update, so a reader that never ran fails the comparison as well.
    std::optional<Vector3> seen;

protected:
    // Once a position is stored, value_or returns it again, so later updates cannot replace the
    // first sighting. watched must be set before the first frame.
    void OnUpdate() override { seen = seen.value_or(watched->Position()); }
};

} // namespace

TEST_F(Placement, AMatcherOffsetsOnlyTheAxesItMatches) {
    SceneObject& target = SceneObject::Create("Target");
    target.SetPosition({3, 4, 5});
    PositionMatcher& matcher = SceneObject::Create("Follower").Add<PositionMatcher>();
    matcher.target = target;
    matcher.matchY = false;
    matcher.offset = {1, 1};

    Step(3);
    // x is 3 + 1. y is not matched, so it gets neither the target's 4 nor the offset's 1. Three
    // frames give the same result as one: the offset must not add up.
    EXPECT_EQ(matcher.Object().Position(), Vector3(4, 0, 0));
}

TEST_F(Placement, AMatcherHasMovedItsObjectBeforeTheFirstUpdates) {
    SceneObject& target = SceneObject::Create("Target");
    target.SetPosition({3, 4, 5});
    // Created before the matcher, so plain creation order would let the reader update first and
    // see the follower unmoved.
    FirstSighting& reader = SceneObject::Create("Reader").Add<FirstSighting>();
    PositionMatcher& matcher = SceneObject::Create("Follower").Add<PositionMatcher>();
    reader.watched = matcher.Object();
    matcher.target = target;
    matcher.offset = {1, -1};

    Step();
    EXPECT_EQ(reader.seen, Vector3(4, 3, 0));
}

TEST_F(Placement, ASafeAreaFollowsANotchThatAppears) {
    Ref<UiRect> safe;
    Instantiate(CanvasScreen(0, {}).Over(Node("Safe").Bind(safe))).Add<SafeAreaRect>().SafeRect = safe;
    // Set after the component was added, so the change has to be noticed during the next frame. A
    // tenth off the left and a quarter off the top become anchors 0.1 and 0.75.
    Display::SetSafeInsets({.left = Display::Size().x / 10, .top = Display::Size().y / 4});

    Step();
    EXPECT_EQ(safe->AnchorMin(), Vector2(0.1F, 0));
    EXPECT_EQ(safe->AnchorMax(), Vector2(1, 0.75F));
}

TEST_F(Placement, AFadedGroupIsWholeAfterOneFrameWhateverItsDelay) {
    FadeInCanvasGroup& fade = SceneObject::Create("Row").Add<FadeInCanvasGroup>();
    fade.FadeIn(5, 5);
    // FadeIn hides the group at once, before any frame runs; a single Step then makes it whole,
    // although both arguments are 5.
    EXPECT_EQ(fade.Get<CanvasGroup>()->Alpha(), 0);
    Step();
    EXPECT_EQ(fade.Get<CanvasGroup>()->Alpha(), 1);
}

TEST_F(Placement, ASidewaysHighlightIsTurnedOntoItsBox) {
    BoxSprite& box = SceneObject::Create("Box").Add<BoxSprite>();
    Instantiate(Swatch(Skin::Card).Bind(box.background), &box.Object());
    Instantiate(Swatch(Skin::Tab).Bind(box.highlight), &box.Object());
    box.width = 4;
    box.height = 1;
    box.highlightDirection = BoxSprite::HighlightDirection::Left;

    box.Reload();
    Step();
    // The area is measured before its quarter turn, so a 4 by 1 box needs a highlight of 1 by 4.
    EXPECT_EQ(box.highlight->Area().Size(), Vector2(1, 4));
    // Proves the turn: the point is within 2 of the centre sideways, but an unturned highlight
    // would reach only 0.5.
    EXPECT_TRUE(box.highlight->Area().ContainsWorldPoint({1.9F, 0.4F, 0}));
}

TEST_F(Placement, APickerReportsTheColourUnderTheTap) {
    Bitmap palette(8, 8, {0, 0, 255, 255});
    // Row 0 is the top of the picture, so the red patch fills the upper right quarter. The taps go
    // right of the centre, first above it and then below, and must give red, then blue.
    palette.Overlay(Bitmap(4, 4, {255, 0, 0, 255}), 4, 0);
    SceneObject& picker = Instantiate(ColorPicker(Sprite::Create(Texture::Create(palette))).Size(400));
    std::vector<Color> picked;
    picker.Get<ColorPickerSprite>()->SelectedColor.Add([&](Color color) { picked.push_back(color); });
    Step();

    Tap(CenterOf(picker) + Vector2(50, 50));
    Tap(CenterOf(picker) + Vector2(50, -50));
    EXPECT_THAT(picked, testing::ElementsAre(Color{1, 0, 0, 1}, Color{0, 0, 1, 1}));
}

} // namespace Com::Brenmoor::Talvane
