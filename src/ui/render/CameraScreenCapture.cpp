/*
 * Queues capture requests in one list shared by all instances, and runs them when a component gets
 * its end-of-frame call. Each action takes its picture and hands it straight to its callback.
 */
#include "ui/render/CameraScreenCapture.h"

#include "base/Format.h"
#include "base/Logger.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/scene/RunGuarded.h"

namespace Com::Brenmoor::Talvane {

namespace {

std::vector<std::function<void()>> pendingActions;

} // namespace

void CameraScreenCapture::Capture(std::optional<Rect> area, OnCapture onCapture) {
    pendingActions.push_back([area, onCapture = std::move(onCapture)] { onCapture(CaptureScreen(area)); });
}

std::optional<Bitmap> CameraScreenCapture::CaptureScreen(std::optional<Rect> area) {
    const Rect wanted = area.value_or(Rect{{0, 0}, Display::Size()});
    // Cuts the area to the screen: one from x -10 to 100 becomes 0 to 100, and so 100 wide rather
    // than 110.
    const Rect shown{glm::max(wanted.min, 0.0f), glm::min(wanted.max, Display::Size())};
    const int x = SaturatingCast(shown.min.x);
    const int y = SaturatingCast(shown.min.y);
    const int width = SaturatingCast(shown.Width());
    const int height = SaturatingCast(shown.Height());
    Logger::GetLogger<CameraScreenCapture>().Info(
        Format("ScreenCapture x:{0} y:{1} width:{2} height:{3}", x, y, width, height));

    std::optional<Bitmap> picture;
    RunGuarded("a screen capture", [&] { picture = Graphics::Capture(x, y, width, height); });
    return picture;
}

void CameraScreenCapture::OnEndOfFrame() {
    // The list is emptied before the loop, so a callback may ask for another capture without
    // disturbing it; that one waits for the next call.
    for (const auto& action : std::exchange(pendingActions, {})) {
        RunGuarded("a screen capture's callback", action);
    }
}

} // namespace Com::Brenmoor::Talvane
