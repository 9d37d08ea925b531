#pragma once

// Components that give the button on their object a fixed job outside the game.

#include "base/Vectors.h"
#include "engine/scene/Component.h"

namespace Com::Brenmoor {
class UiRect;
}

namespace Com::Brenmoor::Talvane {

/// Opens a web page.
class ExternalLinkButton : public Component {
public:
    std::string url;
    /// Names the tap to analytics, unless it is empty.
    std::string tag;

protected:
    void OnEnable() override;

private:
    void Input_OnClick();
};

/// Shares the game's invitation, with its own picture or with one of the screen.
class GenericShareButton : public Component {
public:
    /// The panel that the button belongs to. Nothing is shared unless it is shown.
    Ref<SceneObject> container;
    /// Handed to the share sheet's caller, which shares the game's own invitation instead.
    std::string shareText;
    std::string trackingTag;
    /// Hides the panel until the sharing is over.
    bool hideSelf = false;
    bool captureScreen = false;
    /// The part of the screen to capture; all of it when not set.
    Ref<UiRect> captureArea;

protected:
    void OnEnable() override;

private:
    void Button_OnClick();
    std::optional<Rect> CaptureRect() const;
};

/// Starts a mail to support, with the facts about the device, the build and the connections filled in.
class SupportButton : public Component {
public:
    // In milliseconds, and -1 for a connection that is down.
    static double MainPing();
    static double BattlePing();
    static double RegionPing();
    static double StationPing();

protected:
    void OnEnable() override;
};

} // namespace Com::Brenmoor::Talvane
