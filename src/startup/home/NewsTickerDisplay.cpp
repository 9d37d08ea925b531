#include "startup/home/NewsTickerDisplay.h"

#include "base/Strings.h"
#include "base/Utf8.h"
#include "client/managers/NewsTickerManager.h"
#include "engine/scene/Time.h"
#include "ui/text/Translation.h"

namespace Com::Brenmoor::Talvane::Startup {
namespace {

// Both count from when a line is complete.
constexpr float SecondsShown = 5;
constexpr float SecondsToNextLine = 20;

constexpr float SlideRate = 5;

} // namespace

void NewsTickerDisplay::OnCreate() {
    container->SetLocalPosition({0, hiddenHeight, 0});
}

void NewsTickerDisplay::OnEnable() {
    WhileEnabled(NewsTickerManager::OnNewsTickerUpdated, &NewsTickerDisplay::Restart);
    WhileEnabled(Translation::OnCurrentLanguageChanged, &NewsTickerDisplay::TypeAgain);
    Restart();
}

void NewsTickerDisplay::OnUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (Strings::IsBlank(current) || NewsTickerManager::CurrentNewsTicker.empty()) {
        SlideTo(hiddenHeight, seconds);
        return;
    }
    if (index == current.size()) {
        holdTime += seconds;
    }
    SlideTo(holdTime <= SecondsShown ? 0 : hiddenHeight, seconds);
    if (holdTime >= SecondsToNextLine) {
        NextLine();
    } else {
        Type(seconds);
    }
}

void NewsTickerDisplay::Restart() {
    tickerIndex = 0;
    NextLine();
}

void NewsTickerDisplay::NextLine() {
    const std::vector<std::string>& lines = NewsTickerManager::CurrentNewsTicker;
    if (lines.empty()) {
        return;
    }
    tickerIndex = (tickerIndex + 1) % lines.size();
    // A line may be a translation tag: it is typed out in the language of the moment, never as markup.
    current = Translation::TranslateString(lines[tickerIndex]);
    index = 0;
    t = 0;
    holdTime = 0;
    label->SetText("");
}

void NewsTickerDisplay::TypeAgain() {
    const std::vector<std::string>& lines = NewsTickerManager::CurrentNewsTicker;
    if (tickerIndex < lines.size()) {
        current = Translation::TranslateString(lines[tickerIndex]);
        index = 0;
        label->SetText("");
    }
}

void NewsTickerDisplay::Type(float seconds) {
    t += seconds * typeSpeed;
    if (t >= 1 && index < current.size()) {
        t = 0;
        Utf8::Next(current, index);
        label->SetText(current.substr(0, index));
    }
}

void NewsTickerDisplay::SlideTo(float y, float seconds) {
    Vector3 position = container->LocalPosition();
    position.y = Lerp(position.y, y, std::min(seconds * SlideRate, 1.0F));
    container->SetLocalPosition(position);
}

} // namespace Com::Brenmoor::Talvane::Startup
