/*
 * Shows tutorial prompts over the whole screen: a conversation panel with portraits, a floating
 * message with a framed target, or a floating message with a cursor to tap. Each Set method clears
 * the last prompt, fills in its own parts and stores the action that a tap will run. OnUpdate then
 * glides the cursor, frame and box after their scene objects, while the panel types its text and
 * slides its portraits. Taps arrive through the blocker or the cursor, which take the stored
 * action before they run it.
 */
#include "tutorials/HelpPrompts.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiRect.h"
#include "engine/scene/Time.h"
#include "engine/text/TextRenderer.h"
#include "runtime/StaticCameras.h"
#include "ui/input/InputElement.h"
#include "ui/kit/Kit.h"
#include "ui/layout/CanvasExtensions.h"
#include "ui/render/SpriteManager.h"
#include "ui/text/BaseTextDisplay.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane {
namespace {

using namespace Kit;

/// Canvas pixels between an element and the highlight frame around it.
constexpr float FrameMargin = 12;
/// Canvas pixels kept between the message box and the screen's edge.
constexpr float EdgeMargin = 16;

/// The share of the remaining way that a glide covers a second.
constexpr float TargetSpeed = 6;
// Half of TargetSpeed, so the box trails the cursor and the frame: at 60 frames a second it covers
// 0.05 of the remaining way in a frame, and they cover 0.1.
constexpr float MessageSpeed = 3;
constexpr float AvatarSpeed = 4;

// The message's insets in the panel, with the portrait on the other side.
constexpr float RedSunLeftInset = 22;
constexpr float RedSunRightInset = 510.4F;
constexpr float AdvisorLeftInset = 532.41F;
constexpr float AdvisorRightInset = 22;

constexpr float PortraitSide = 320;

constexpr const char* TapHint = "{T:Tutorial_TapToContinue}";
// Lower than PortraitSide by 90, so the portraits, which stand on the same bottom edge, rise above
// the panel.
constexpr float PanelHeight = 230;

// Turns a speed into this frame's share of the way. At speed 6 a frame of 1/60 second gives 0.1;
// one of half a second would give 3, and the clamp makes it 1, so that a glide lands on its goal
// instead of overshooting. Unscaled time keeps prompts moving while the game is paused.
float Fraction(float speed) {
    return std::clamp(Time::UnscaledDelta() * speed, 0.0F, 1.0F);
}

Vector2 Toward(Vector2 from, Vector2 to, float fraction) {
    return from + (to - from) * fraction;
}

/// The nearest place to `wanted` where the whole box lies on the canvas, clear of its edges; the middle on an axis
/// where it cannot fit.
Vector2 Inside(const UiRect& box, const Canvas& canvas, Vector2 wanted) {
    const Vector2 half = canvas.Area().Size() / 2.0F;
    // Measured from the box's pivot, so the limits below hold for any pivot.
    const Rect extent = box.LocalRect();
    // On a canvas 1920 wide, a box reaching from -200 to 200 gets the limits -744 and 744, so a
    // wanted 900 becomes 744. A box 2000 wide gets 56 and -56; low is then above high, and the
    // middle, 0, is used.
    const Vector2 low = -half + EdgeMargin - extent.min;
    const Vector2 high = half - EdgeMargin - extent.max;
    Vector2 placed;
    for (const int axis : {0, 1}) {
        placed[axis] =
            low[axis] <= high[axis] ? std::clamp(wanted[axis], low[axis], high[axis]) : (low[axis] + high[axis]) / 2.0F;
    }
    return placed;
}

Node StaticMessageTemplate(TutorialStaticMessage& panel) {
    const Node text = Column({
                                 Paragraph().Grow().Bind(panel.messageText),
                                 Caption(TapHint).Tint(Tone::Muted).Bind(panel.tapText),
                             })
                          .Gap(1)
                          .Grow();
    // The text grows between two empty nodes, whose widths SetInsets changes to make room for the
    // portrait of whoever speaks.
    const Node box = Row({Node("LeftInset").Bind(panel.leftInset), text, Node("RightInset").Bind(panel.rightInset)})
                         .Padding(0, 2)
                         .Height(PanelHeight)
                         .On(Skin::Panel);
    const Node advisor = Art(SpriteManager::Get("Characters", "Advisor"))
                             .Size(PortraitSide)
                             .At(Anchor::BottomLeft)
                             .Bind(panel.advisorContainer);
    const Node redSun = Art(SpriteManager::Get("Characters", "RedSun_Man"))
                            .Size(PortraitSide)
                            .At(Anchor::BottomRight)
                            .Bind(panel.redSunContainer);
    // The portraits come after the column so that they are drawn in front of the panel.
    return Node("Conversation")
        .Over(Column({Spacer(), box}).Align(Place::Stretch))
        .Over(advisor)
        .Over(redSun)
        .Hidden()
        .Bind(panel.container);
}

Node FloatingMessageTemplate(TutorialFloatingMessage& floating) {
    // Anchored at the centre because CanvasPositionOf and Inside count from the canvas's middle.
    const Node box = Column({
                                Paragraph().MaxWidth(520).Bind(floating.messageText),
                                Caption(TapHint).Tint(Tone::Muted).Bind(floating.tapLabel),
                            })
                         .Gap(1)
                         .Padding(2.5F, 2)
                         .On(Skin::Bubble)
                         .At(Anchor::Center)
                         .Hidden()
                         .Bind(floating.container);
    return Node("FloatingMessage").Over(box);
}

Node HelpPromptsTemplate(HelpPrompts& prompts) {
    // Far larger than any screen, wherever the canvas is.
    const Node backdrop = Swatch(Skin::Shade).Size(8000).At(Anchor::Center).Hidden().Bind(prompts.messageBackground);
    // Takes the taps that would otherwise reach the game behind a prompt. It is separate from the
    // backdrop, because a floating message blocks taps without darkening the screen.
    const Node blocker =
        Node("Blocker").Size(8000).At(Anchor::Center).Tappable().Hidden().Bind(prompts.interactionBlocker);
    const Node highlight = Node("Highlight")
                               .On(Skin::Pip)
                               .Tint(Tone::Accent, 0.9F)
                               .Over(Swatch(Skin::Glow))
                               .Over(Swatch(Skin::Outline).Tint(Tone::Accent))
                               .At(Anchor::Center)
                               .Hidden()
                               .Bind(prompts.highlightBlocker);
    const Node cursor = Art(SpriteManager::GetIconSprite("tutorialcursor"))
                            .Named("Cursor")
                            .Tint(Tone::Accent)
                            .Size(128)
                            .At(Anchor::Center)
                            .Tappable()
                            .Hidden()
                            .Bind(prompts.cursor);
    // The order is from back to front. The cursor has to stay above the blocker, or the blocker
    // would take its taps.
    return CanvasScreen(Depth::Help, {})
        .Bind(prompts.helpCanvas)
        .Over(backdrop)
        .Over(blocker)
        .Over(highlight)
        .Over(View(prompts.floatingMessage, FloatingMessageTemplate))
        .Over(View(prompts.staticMessage, StaticMessageTemplate))
        .Over(cursor);
}

} // namespace

void CreateHelpPrompts() {
    Instantiate(View(HelpPromptsTemplate).Named("HelpPrompts"));
}

// The prompts

void HelpPrompts::OnCreate() {
    // From here on the newest prompts are the ones in use, even if those of the old scene are
    // still to be destroyed.
    Instance = this;
}

void HelpPrompts::OnDestroy() {
    // A new scene must not find the old one's prompt still showing.
    if (!Instance || Instance.Get() == this) {
        isShowingHelp = false;
    }
}

void HelpPrompts::OnEnable() {
    WhileEnabled(interactionBlocker->OnClick, [this](InputElement&, InputItem&) { Blocker_OnClick(); });
    WhileEnabled(cursor->OnClick, [this](InputElement&, InputItem&) { Cursor_OnClick(); });
}

// Takes down whatever is showing. The pending actions are dropped without being run, so a prompt
// that is replaced never reports completion.
void HelpPrompts::Clear() {
    messageLocation = nullptr;
    targetLocation = nullptr;
    ScreenClickAction = nullptr;
    CursorClickAction = nullptr;
    staticMessage->SetVisible(false);
    floatingMessage->SetVisible(false);
    // Reads the visibility of both messages, so it has to follow the two calls that hide them.
    RefreshConflicts();
    ShowHighlight(false);
    RefreshConflicts();
    interactionBlocker->Object().SetActive(false);
    cursor->Object().SetActive(false);
    isShowingHelp = false;
}

// Derives the blocker and the backdrop from what is visible, and so must be called after every
// change to either message. Either message blocks taps; only the panel on its own darkens the
// screen, which leaves a framed or pointed-at target in full light.
void HelpPrompts::RefreshConflicts() {
    const bool panel = staticMessage->IsVisible();
    const bool floating = floatingMessage->IsVisible();
    interactionBlocker->Object().SetActive(panel || floating);
    messageBackground->SetActive(panel && !floating);
}

void HelpPrompts::ShowHighlight(bool shown) {
    highlightBlocker->Object().SetActive(shown);
}

void HelpPrompts::SetConversation(Conversation conversation, Action onComplete) {
    // Must come first, since it would also wipe the action stored below.
    Clear();
    floatingMessage->SetVisible(false);
    staticMessage->SetConversation(std::move(conversation));
    // Kept until a tap finds no message left, so it runs once, after the whole conversation.
    ScreenClickAction = std::move(onComplete);
    ShowHighlight(false);
    RefreshConflicts();
    isShowingHelp = true;
}

// A single line is a conversation of one message, spoken by the advisor.
void HelpPrompts::SetConversation(std::string message, Action onComplete) {
    SetConversation(Conversation().Add(Conversation::Speaker::Advisor, std::move(message)), std::move(onComplete));
}

// A tap anywhere completes this prompt. The box is placed by `position` and the frame by `target`;
// with a null position the box stays where it last was.
void HelpPrompts::SetBlockerMessage(std::string message, SceneObject* position, TutorialInterestLocation& target,
                                    Action onComplete) {
    Clear();
    floatingMessage->SetVisible(true);
    staticMessage->SetVisible(false);
    floatingMessage->SetText(message, true);
    messageLocation = position;
    targetLocation = target.Object();
    ScreenClickAction = std::move(onComplete);

    const Vector2 world = target.Size();
    // Turns a length into canvas pixels by converting two points and subtracting. If the origin
    // lands on (960, 540) and the size on (1160, 640), the frame is 200 by 100. The size is taken
    // once, and OnUpdate moves the frame without resizing it.
    const Vector2 size = UIPointToCanvas({world.x, world.y, 0}) - UIPointToCanvas({0, 0, 0});
    highlightBlocker->SetSize({std::abs(size.x), std::abs(size.y)});
    ShowHighlight(true);
    RefreshConflicts();
    isShowingHelp = true;
}

void HelpPrompts::SetBlockerMessage(std::string message, TutorialInterestLocation& position,
                                    TutorialInterestLocation& target, Action onComplete) {
    SetBlockerMessage(std::move(message), &position.Object(), target, std::move(onComplete));
}

// Only a tap on the cursor completes this prompt. The blocker is up as well, but Clear has emptied
// its action, so taps elsewhere do nothing.
void HelpPrompts::SetCursorMessage(std::string message, SceneObject* position, SceneObject& target, Action onComplete) {
    Clear();
    floatingMessage->SetVisible(true);
    staticMessage->SetVisible(false);
    // No tap hint, because a tap just anywhere would not continue.
    floatingMessage->SetText(message, false);
    messageLocation = position;
    targetLocation = target;
    CursorClickAction = std::move(onComplete);
    cursor->Object().SetActive(true);
    ShowHighlight(false);
    RefreshConflicts();
    isShowingHelp = true;
}

Vector2 HelpPrompts::UIPointToCanvas(const Vector3& point) const {
    const Ref<Camera> camera = StaticCameras::UI_Camera();
    if (!camera || !helpCanvas) {
        return {};
    }
    return CanvasExtensions::WorldToCanvas(*helpCanvas, *camera, point);
}

// Gives the place of an object as an offset from the canvas's middle, the measure in which the
// centred cursor, frame and box are positioned. Without a camera or a canvas it gives the middle
// itself.
Vector2 HelpPrompts::CanvasPositionOf(const SceneObject& object) const {
    // An object on the prompts' own layer is seen by the interface camera; all others are taken to
    // be in the world.
    const bool onInterface = object.Layer() == Object().Layer();
    const Ref<Camera> camera = onInterface ? StaticCameras::UI_Camera() : StaticCameras::World_Camera();
    if (!camera || !helpCanvas) {
        return {};
    }
    // An element of the interface is aimed at in its middle, wherever its pivot lies.
    Vector3 point = object.Position();
    if (const Ref<UiRect> rect = object.Get<UiRect>()) {
        const std::array<Vector3, 4> corners = rect->WorldCorners();
        // Corners 0 and 2 are opposite, so their mean is the centre.
        point = (corners[0] + corners[2]) / 2.0F;
    }
    // On a canvas of 1920 by 1080, the point (1200, 540) becomes (240, 0).
    return CanvasExtensions::WorldToCanvas(*helpCanvas, *camera, point) - helpCanvas->Area().Size() / 2.0F;
}

void HelpPrompts::OnUpdate() {
    // The target is located anew on each update, so a moving one is followed. The cursor and the
    // frame move together even when one is hidden, and neither is reset between prompts, so the
    // next prompt's pointer sets out from the last target.
    if (targetLocation) {
        const Vector2 target = CanvasPositionOf(*targetLocation);
        const float fraction = Fraction(TargetSpeed);
        UiRect& pointer = *cursor->Object().Get<UiRect>();
        pointer.SetAnchoredPosition(Toward(pointer.AnchoredPosition(), target, fraction));
        highlightBlocker->SetAnchoredPosition(Toward(highlightBlocker->AnchoredPosition(), target, fraction));
    }
    if (messageLocation) {
        // Its anchor may lie near the edge, or off the screen while the station turns: the box stays whole on the
        // screen, and the cursor and the frame still go all the way to their target.
        UiRect& box = *floatingMessage->container;
        const Vector2 wanted = Inside(box, *helpCanvas, CanvasPositionOf(*messageLocation));
        // The step is confined as well as the goal: the box changes size with its text, so a place
        // that suited the last message may put this one over the edge.
        box.SetAnchoredPosition(
            Inside(box, *helpCanvas, Toward(box.AnchoredPosition(), wanted, Fraction(MessageSpeed))));
    }
}

void HelpPrompts::Blocker_OnClick() {
    // While the conversation has messages left, a tap only brings up the next one, even if the
    // current one is still being typed.
    if (staticMessage->IsVisible() && staticMessage->ShowNextMessage(false)) {
        return;
    }
    // The action is taken out before it runs, so a second tap cannot repeat it and it is free to
    // set up the next prompt, with an action of its own. The prompt stays on screen unless the
    // action clears or replaces it.
    if (Action action = std::exchange(ScreenClickAction, nullptr)) {
        action();
    }
}

void HelpPrompts::Cursor_OnClick() {
    Action action = std::exchange(CursorClickAction, nullptr);
    // Hidden before the action runs, because the action may start another cursor prompt, whose
    // cursor would otherwise be hidden here.
    cursor->Object().SetActive(false);
    if (action) {
        action();
    }
}

// The conversation's panel

bool TutorialStaticMessage::IsVisible() const {
    return container->IsActiveSelf();
}

void TutorialStaticMessage::SetVisible(bool visible) {
    container->SetActive(visible);
}

void TutorialStaticMessage::SetConversation(HelpPrompts::Conversation conversation) {
    Conversation = std::move(conversation);
    // Hidden, it missed any change of language.
    tapText->ResetToOriginal();
    SetVisible(true);
    ShowNextMessage(true);
}

// Takes the next message off the queue and starts typing it. False means that none was left and
// the panel is unchanged, which tells Blocker_OnClick to finish the conversation.
bool TutorialStaticMessage::ShowNextMessage(bool isFirst) {
    if (Conversation.messages.empty()) {
        return false;
    }
    const HelpPrompts::Conversation::Message message = std::move(Conversation.messages.front());
    Conversation.messages.pop_front();
    CurrentSpeaker = message.speaker;

    const bool redSun = CurrentSpeaker == Speaker::RedSun;
    // Text is aligned towards the speaker's portrait: to the right for RedSun, who stands there,
    // and to the left for the advisor.
    const Alignment side = redSun ? Alignment::End : Alignment::Start;
    tapText->TextMesh().SetAlignment(side, Alignment::Center);
    messageText->TextMesh().SetAlignment(side, Alignment::Center);
    if (redSun) {
        SetInsets(RedSunLeftInset, RedSunRightInset);
    } else {
        SetInsets(AdvisorLeftInset, AdvisorRightInset);
    }
    messageText->SetText(message.message);

    // The first message puts both portraits in place at once. For later ones OnUpdate slides them,
    // so a change of speaker is seen as one leaving and the other arriving.
    if (isFirst) {
        SetAdvisorOffset(redSun ? AvatarOffscreenPosition : AvatarOnscreenPosition);
        SetRedSunOffset(redSun ? AvatarOnscreenPosition : AvatarOffscreenPosition);
    }
    // Has to follow SetText, because TypeStep counts the characters of the new text. Stepping at
    // once also limits the new text before a frame can show it whole.
    revealed = 0;
    TypeStep();
    return true;
}

void TutorialStaticMessage::SetInsets(float left, float right) {
    // With the minimum, preferred and maximum all equal the inset cannot stretch or shrink, and
    // the text alone takes up the remaining width.
    leftInset->SetHints(Axis::Horizontal, {.min = left, .preferred = left, .max = left});
    rightInset->SetHints(Axis::Horizontal, {.min = right, .preferred = right, .max = right});
}

void TutorialStaticMessage::TypeStep() {
    TextRenderer& text = messageText->TextMesh();
    // Set afresh rather than added to, so a long frame brings one step and not several to catch
    // up.
    countdown = DISPLAY_TIME_PER_CHARACTER;
    // In the renderer's characters, as the limit counts them: neither the bytes of a letter nor a tag's markup, so the
    // typing ends with the last letter instead of idling on through what is never drawn.
    revealed = std::min(revealed + CharactersPerStep, text.CharacterCount());
    text.SetVisibleCharacters(revealed);
}

float TutorialStaticMessage::AdvisorOffset() const {
    return advisorContainer->AnchoredPosition().x;
}

float TutorialStaticMessage::RedSunOffset() const {
    // Anchored at the right, so its offset from that edge runs leftwards.
    return -redSunContainer->AnchoredPosition().x;
}

void TutorialStaticMessage::SetAdvisorOffset(float offset) {
    advisorContainer->SetAnchoredPosition({offset, advisorContainer->AnchoredPosition().y});
}

void TutorialStaticMessage::SetRedSunOffset(float offset) {
    // Mirrored, so that the same on-screen and off-screen constants serve both portraits: an
    // offset of 40 is stored as x = -40 and read back as 40.
    redSunContainer->SetAnchoredPosition({-offset, redSunContainer->AnchoredPosition().y});
}

void TutorialStaticMessage::OnUpdate() {
    countdown -= Time::UnscaledDelta();
    if (countdown <= 0 && IsVisible()) {
        TypeStep();
    }
    if (IsVisible()) {
        const bool redSun = CurrentSpeaker == Speaker::RedSun;
        // At 60 frames a second this is 4/60, so a portrait covers about a fifteenth of its
        // remaining way in a frame.
        const float fraction = std::clamp(Time::UnscaledDelta() * AvatarSpeed, 0.0F, 1.0F);
        SetRedSunOffset(Approach(RedSunOffset(), redSun ? AvatarOnscreenPosition : AvatarOffscreenPosition, fraction));
        SetAdvisorOffset(
            Approach(AdvisorOffset(), redSun ? AvatarOffscreenPosition : AvatarOnscreenPosition, fraction));
    }
}

// The floating box

bool TutorialFloatingMessage::IsVisible() const {
    return container->Object().IsActiveSelf();
}

void TutorialFloatingMessage::SetVisible(bool visible) {
    container->Object().SetActive(visible);
}

// The hint belongs to messages that a tap anywhere will continue, so the caller says whether to
// show it.
void TutorialFloatingMessage::SetText(std::string_view text, bool showTapLabel) {
    messageText->SetText(text);
    tapLabel->ResetToOriginal();
    if (tapLabel->Object().IsActiveSelf() != showTapLabel) {
        tapLabel->Object().SetActive(showTapLabel);
    }
}

// Gives the size of the frame in world units, which SetBlockerMessage converts to canvas pixels.
// An object without a UiRect falls back to the width and height set on it, even when it is marked
// to fit its rect.
Vector2 TutorialInterestLocation::Size() const {
    if (fitsItsRect) {
        if (const Ref<UiRect> rect = Object().Get<UiRect>()) {
            const std::array<Vector3, 4> corners = rect->WorldCorners();
            // The frame's line stands off the element, so that it never runs through a title or a button at its edge.
            const float margin = 2 * FrameMargin / Theme::PixelsPerUnit;
            // The margin counts both sides. If PixelsPerUnit were 100, it would be 2 * 12 / 100 =
            // 0.24, and an element of 3 by 1 would get a frame of 3.24 by 1.24.
            return {std::abs(corners[2].x - corners[0].x) + margin, std::abs(corners[2].y - corners[0].y) + margin};
        }
    }
    return {width, height};
}

} // namespace Com::Brenmoor::Talvane
