#pragma once

#include "engine/canvas/UiRect.h"
#include "ui/text/BaseTextDisplay.h"

#include <optional>

namespace Com::Brenmoor::Talvane::Startup {

/// Types the server's news lines out one after another. Each stays for a moment, and slides away until the next is due.
class NewsTickerDisplay final : public Component {
public:
    /// Shown at local y 0, and hidden above that. Its layout keeps it centred.
    Ref<SceneObject> container;
    Ref<BaseTextDisplay> label;
    /// The panel that holds the line, which the other panels of the screen keep clear of.
    Ref<UiRect> panel;
    /// Characters a second.
    float typeSpeed = 4;
    /// How far up the container hides, in its parent's units.
    float hiddenHeight = 3;

    /// The line that is being typed, whole.
    const std::string& CurrentLine() const { return current; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    void Restart();
    void NextLine();
    /// Types the line again in the language that the player chose.
    void TypeAgain();
    void Type(float seconds);
    void SlideTo(float y, float seconds);
    /// Moves the ticker to where the panels of the screen leave room for its longest line.
    void KeepClear();
    /// As wide as the panel grows for a line of the longest width, and as high as it is.
    Vector2 WidestPanel() const;
    void LimitLine(float width);

    std::string current;
    std::size_t tickerIndex = 0;
    /// How many bytes of the line have been typed. It always lies between two characters.
    std::size_t index = 0;
    /// The progress towards the next character.
    float t = 0;
    /// The seconds since the line was complete.
    float holdTime = 0;
    /// The widest that the template lets a line grow.
    std::optional<float> longestLine;
    /// Where the template placed it.
    std::optional<Vector2> restOffset;
};

} // namespace Com::Brenmoor::Talvane::Startup
