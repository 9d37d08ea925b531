/*
 * Tests the simulated player on small hand-built scenes: tapping, seeing, filling a field and
 * pinching. The fixture sets up a camera that takes input, and Button makes labelled controls that
 * add their text to a shared list when clicked. That list shows both which control a tap reached
 * and in what order.
 */
#include "support/journeys/Player.h"
#include "engine/canvas/CanvasPixels.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/text/TextRenderer.h"
#include "ui/input/InputCamera.h"
#include "ui/input/PinchGesture.h"
#include "ui/input/TextInputElement.h"

namespace Com::Brenmoor::Talvane {

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Journeys prove something only if the player really cannot do what a real one could not.
class PlayerTest : public SandboxTest {
protected:
    PlayerTest() {
        SceneObject& camera = SceneObject::Create("Camera");
        // The camera stands at z -50, so a control at z -1 is nearer to it than one at z 0 and
        // covers it. The tests build their covers on this.
        camera.SetLocalPosition({0, 0, -50});
        camera.Add<Camera>();
        camera.Add<InputCamera>(LayerMask::All(), InputCamera::Mode::TwoD);
    }

    SceneObject& Button(const std::string& text, Vector3 position) {
        SceneObject& button = SceneObject::Create("Button");
        button.SetLocalPosition(position);
        button.Add<BoxCollider2D>(Vector2(3, 1));
        // The text is captured by value because the handler runs long after the parameter is gone.
        // It is recorded with its markup, which is why expected clicks contain the tags.
        button.Add<InputElement>().OnClick.Add([this, text](InputElement&, InputItem&) { clicks.push_back(text); });
        TextRenderer& label = SceneObject::Create("Label", &button).Add<TextRenderer>();
        label.SetUnitsPerPixel(WorldUnitsPerCanvasPixel);
        label.SetText(text);
        return button;
    }

    Player player{*this};
    std::vector<std::string> clicks;
};

TEST_F(PlayerTest, WaitsForAControlToBeUncoveredAndTapsIt) {
    SceneObject& launch = Button("<b>Launch</b>", {-3, 2, 0});
    Button("Dock", {3, 0, 0});
    Button("Cover", {3, 0, -1}).DestroyAfter(2);

    player.Tap(launch);
    // The label is matched without its tags and without regard to case, yet the recorded click is
    // the raw text.
    player.Tap("launch");
    // Dock stays covered until Cover is destroyed, so this tap has to wait. A click that got
    // through to Cover would add its name to the list.
    player.Tap("Dock");
    EXPECT_THAT(clicks, testing::ElementsAre("<b>Launch</b>", "<b>Launch</b>", "Dock"));
}

TEST_F(PlayerTest, GivesUpOnWhatIsCoveredHiddenOrOffTheScreenAndSaysWhatItSaw) {
    SceneObject& covered = Button("Dock", {0, 0, 0});
    Button("Cover", {0, 0, -1});
    SceneObject& away = Button("Away", {40, 0, 0});
    SceneObject& hidden = Button("Hidden", {0, 3, 0});
    hidden.SetActive(false);

    EXPECT_FALSE(player.CanTap(covered) || player.CanTap(away) || player.CanTap(hidden));
    EXPECT_FALSE(player.Sees("Away") || player.Sees("Hidden"));
    // The message must name both the label that was sought and the control found in its way, so
    // that a failed journey can be understood from its text.
    EXPECT_THAT([this] { player.Tap("Dock"); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("labelled \"Dock\""), HasSubstr("\"Cover\" at"))));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(PlayerTest, ReplacesTheTextOfAField) {
    SceneObject& object = SceneObject::Create("Field");
    object.Add<BoxCollider2D>();
    TextInputElement& field = object.Add<TextInputElement>();

    player.Fill(field, "Annabel");
    // The second fill must replace the first; if it appended, the field would hold "AnnabelBob".
    player.Fill(field, "Bob");
    EXPECT_EQ(field.GetText(), "Bob");
}

TEST_F(PlayerTest, PinchesWithTwoFingers) {
    SceneObject::Create("Gestures").Add<PinchGesture>();
    float spread = 0;
    PinchGesture::Pinch.Add([&](const auto& pinch) { spread += pinch.delta; });

    player.Pinch({640, 360}, 100, 400);
    // The handler adds up the changes in finger distance, so the sum is the end minus the start,
    // 400 - 100 = 300, however many steps the pinch is split into.
    EXPECT_NEAR(spread, 300, 0.01);
}

} // namespace

} // namespace Com::Brenmoor::Talvane
