#pragma once

#include "base/Vectors.h"
#include "engine/scene/Component.h"

#include <deque>
#include <functional>
#include <string>

namespace Com::Brenmoor {
class Canvas;
class UiRect;
} // namespace Com::Brenmoor

namespace Com::Brenmoor::Talvane {

class BaseTextDisplay;
class InputElement;
class TutorialFloatingMessage;
class TutorialInterestLocation;
class TutorialStaticMessage;

/// The one layer through which the tutorials talk to the player, above every window. It shows a conversation, a
/// message over a highlighted element, or a message with a cursor that must be tapped. While any shows, a blocker over
/// the whole screen takes every other tap.
class HelpPrompts : public Component {
public:
    using Action = std::function<void()>;

    class Conversation {
    public:
        enum class Speaker { Advisor = 0, RedSun = 1 };
        struct Message {
            Speaker speaker = Speaker::Advisor;
            std::string message;
        };

        Conversation& Add(Speaker speaker, std::string message) {
            messages.push_back({speaker, std::move(message)});
            return *this;
        }

        /// The panel takes each message off the front as it shows it.
        std::deque<Message> messages;
    };

    static inline Ref<HelpPrompts> Instance;
    static bool IsShowingHelp() { return isShowingHelp; }

    Ref<Canvas> helpCanvas;
    Ref<TutorialStaticMessage> staticMessage;
    /// Dims the screen behind the conversation.
    Ref<SceneObject> messageBackground;
    Ref<TutorialFloatingMessage> floatingMessage;
    Ref<InputElement> interactionBlocker;
    /// Lies above the blocker, so that it gets its own tap.
    Ref<InputElement> cursor;
    Ref<UiRect> highlightBlocker;

    /// Each tap shows the next message; the tap after the last runs `onComplete`.
    void SetConversation(Conversation conversation, Action onComplete);
    /// One line of the advisor.
    void SetConversation(std::string message, Action onComplete);
    /// A message that goes to `position` while the marker is framed; any tap runs `onComplete`.
    void SetBlockerMessage(std::string message, SceneObject* position, TutorialInterestLocation& target,
                           Action onComplete);
    void SetBlockerMessage(std::string message, TutorialInterestLocation& position, TutorialInterestLocation& target,
                           Action onComplete);
    /// A message at `position` and a cursor on `target`; only a tap on the cursor runs `onComplete`.
    void SetCursorMessage(std::string message, SceneObject* position, SceneObject& target, Action onComplete);
    /// Leaves the cursor, frame and box where they are, so that the next prompt's glide from there.
    void Clear();

    /// Relative to the middle of the prompts' canvas, through the interface's camera for what lies on the interface's
    /// layer and through the world's for the rest.
    Vector2 CanvasPositionOf(const SceneObject& object) const;
    /// For those that follow a target: none while it has gone.
    bool IsFollowingTarget() const { return static_cast<bool>(targetLocation); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void RefreshConflicts();
    void ShowHighlight(bool shown);
    Vector2 UIPointToCanvas(const Vector3& point) const;
    void Blocker_OnClick();
    void Cursor_OnClick();

    static inline bool isShowingHelp = false;
    // Each goes empty when its object is destroyed; the prompt then stays where it was.
    Ref<SceneObject> messageLocation;
    Ref<SceneObject> targetLocation;
    Action ScreenClickAction;
    Action CursorClickAction;
};

/// The conversation's panel: the portraits of both speakers, one of whom slides in, and the message typed out.
class TutorialStaticMessage : public Component {
public:
    using Speaker = HelpPrompts::Conversation::Speaker;

    static constexpr float AvatarOnscreenPosition = 202;
    static constexpr float AvatarOffscreenPosition = -450;
    static constexpr float DISPLAY_TIME_PER_CHARACTER = 0.005F;
    static constexpr int CharactersPerStep = 3;

    Ref<SceneObject> container;
    Ref<BaseTextDisplay> messageText;
    Ref<BaseTextDisplay> tapText;
    Ref<UiRect> advisorContainer;
    Ref<UiRect> redSunContainer;
    /// The room kept free beside the message for the speaker's portrait.
    Ref<UiRect> leftInset;
    Ref<UiRect> rightInset;

    HelpPrompts::Conversation Conversation;
    Speaker CurrentSpeaker = Speaker::Advisor;

    bool IsVisible() const;
    void SetVisible(bool visible);
    /// Shows the first message at once.
    void SetConversation(HelpPrompts::Conversation conversation);
    /// False when none was left to show.
    bool ShowNextMessage(bool isFirst);
    /// How many characters of the message the typing has revealed: letters and spaces, not bytes, tags not counted.
    std::size_t RevealedCharacters() const { return revealed; }

protected:
    void OnUpdate() override;

private:
    void TypeStep();
    void SetInsets(float left, float right);
    static float Approach(float from, float to, float fraction) { return from + (to - from) * fraction; }
    float AdvisorOffset() const;
    float RedSunOffset() const;
    void SetAdvisorOffset(float offset);
    void SetRedSunOffset(float offset);

    float countdown = 0;
    std::size_t revealed = 0;
};

/// The message box that glides to where a prompt points.
class TutorialFloatingMessage : public Component {
public:
    Ref<UiRect> container;
    Ref<BaseTextDisplay> messageText;
    Ref<BaseTextDisplay> tapLabel;

    bool IsVisible() const;
    void SetVisible(bool visible);
    void SetText(std::string_view text, bool showTapLabel);
};

/// A marker on an element that a tutorial explains or points at, sized in world units.
class TutorialInterestLocation : public Component {
public:
    /// How the tutorial that lies above finds it.
    std::string name;
    float width = 7.87F;
    float height = 3.14F;
    /// Frames the element's own rectangle instead of the size above.
    bool fitsItsRect = false;

    Vector2 Size() const;
};

/// Adds the prompts' canvas to the scene, above the Overlay windows.
void CreateHelpPrompts();

} // namespace Com::Brenmoor::Talvane
