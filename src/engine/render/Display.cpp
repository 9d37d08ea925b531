#include "engine/render/Display.h"

#include "base/Logger.h"
#include "engine/input/InputMethodLocale.h"
#include "engine/render/Graphics.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Com::Brenmoor {

namespace {

constexpr int SmallestWidth = 480;
constexpr int SmallestHeight = 320;
constexpr const char* OffScreenDriver = "offscreen";
constexpr glm::ivec2 OffScreenDesktop{1920, 1080};

struct DisplayState {
    DisplayOptions options{.offScreen = true};
    ScreenInsets insets;
    float pixelsPerPoint = 1;
    bool fullScreen = false;
    /// Off screen, the size to go back to on leaving full screen.
    glm::ivec2 windowedSize{0};
    /// A size asked for in the frame in which the window changed its mode. The window system is still busy with the
    /// change then, and would undo the size, so it is asked for again in the next frame.
    std::optional<glm::ivec2> pendingSize;
    bool isChangingMode = false;
    /// Frames left in which the size is also asked of the window system itself. After a change of mode or size the
    /// library reports the size it asked for until the window system says otherwise, and a window system that
    /// refuses the change, or has no window manager to carry it out, may never say so.
    int framesToCheck = 0;
    /// Whether the window system's size stood in for the library's in the last frame; it is asked again each frame
    /// until the two agree.
    bool isOverridden = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

DisplayState state;

void DestroyWindow() {
    if (state.context) {
        SDL_GL_DeleteContext(std::exchange(state.context, nullptr));
    }
    if (state.window) {
        SDL_DestroyWindow(std::exchange(state.window, nullptr));
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

[[noreturn]] void Fail(const std::string& what) {
    const std::string message = what + ": " + SDL_GetError();
    DestroyWindow();
    throw std::runtime_error(message);
}

void StartVideo(bool offScreen) {
    // The frame loop has its own way of leaving on a signal, and a game in a window should not switch off the
    // desktop's compositor.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (offScreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, OffScreenDriver, SDL_HINT_OVERRIDE);
    }
    bool started = false;
    {
        // The window system opens its input method with the video.
        const InputMethodLocale inputLocale;
        started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (inputLocale.Lent()) {
            Logger::GetLogger<Display>().Info("The desktop's locale is not UTF-8, so keys are composed in " +
                                              *inputLocale.Lent());
        }
    }
    if (!started) {
        Fail("Could not reach a display");
    }
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == std::string_view(OffScreenDriver)) {
        Logger::GetLogger<Display>().Warn("No display was found, so the game runs without a window");
    }
}

void CreateWindow() {
    const DisplayOptions& options = state.options;
    StartVideo(options.offScreen);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    state.window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!state.window) {
        Fail("Could not open a window");
    }
    state.context = SDL_GL_CreateContext(state.window);
    if (!state.context) {
        Fail("OpenGL ES 3 is not available");
    }
    SDL_SetWindowMinimumSize(state.window, std::min(SmallestWidth, options.width),
                             std::min(SmallestHeight, options.height));
    SDL_GL_SetSwapInterval(options.offScreen ? 0 : 1);
}

bool HasWindow() {
    return state.window && !state.options.offScreen;
}

/// About two seconds of frames: long enough for a window manager to finish a change of mode.
constexpr int FramesToCheckAfterAChange = 120;

/// The window's size in pixels as its window system has it, where that can be asked directly.
std::optional<glm::ivec2> WindowSystemSize() {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(state.window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) != 0) {
            return glm::ivec2(attributes.width, attributes.height);
        }
    }
#endif
    return std::nullopt;
}

} // namespace

void Display::Open(const DisplayOptions& options) {
    Close();
    state.options = options;
    SetSize(options.width, options.height);
    if (!options.offScreen) {
        CreateWindow();
        Refresh();
    }
}

void Display::Close() {
    Graphics::Release();
    if (state.window) {
        DestroyWindow();
    }
    state = {};
}

void Display::Refresh() {
    if (!HasWindow()) {
        return;
    }
    state.isChangingMode = false;
    if (const std::optional<glm::ivec2> size = std::exchange(state.pendingSize, std::nullopt)) {
        if (!IsFullScreen()) {
            SDL_SetWindowSize(state.window, size->x, size->y);
        }
    }
    int width = 0;
    int height = 0;
    int points = 0;
    SDL_GL_GetDrawableSize(state.window, &width, &height);
    SDL_GetWindowSize(state.window, &points, nullptr);
    if (width <= 0 || height <= 0 || points <= 0) {
        return;
    }
    state.pixelsPerPoint = static_cast<float>(width) / static_cast<float>(points);
    if (state.framesToCheck > 0 || state.isOverridden) {
        state.framesToCheck = std::max(state.framesToCheck - 1, 0);
        const std::optional<glm::ivec2> real = WindowSystemSize();
        state.isOverridden = real && real->x > 0 && real->y > 0 && *real != glm::ivec2(width, height);
        if (state.isOverridden) {
            // Such a window system counts in pixels, as the library does there.
            state.pixelsPerPoint = 1;
            width = real->x;
            height = real->y;
        }
    }
    state.options.width = width;
    state.options.height = height;
}

int Display::Width() {
    return state.options.width;
}

int Display::Height() {
    return state.options.height;
}

Vector2 Display::Size() {
    return {Width(), Height()};
}

void Display::SetSize(int width, int height) {
    state.options.width = std::max(width, 1);
    state.options.height = std::max(height, 1);
    if (HasWindow()) {
        const glm::ivec2 points(Size() / state.pixelsPerPoint);
        SDL_SetWindowSize(state.window, points.x, points.y);
        state.framesToCheck = FramesToCheckAfterAChange;
        if (state.isChangingMode) {
            state.pendingSize = points;
        }
    }
}

float Display::PixelsPerPoint() {
    return state.pixelsPerPoint;
}

Rect Display::SafeArea() {
    const auto& [left, bottom, right, top] = state.insets;
    const Vector2 size = glm::max(Size() - Vector2(left + right, bottom + top), 0.0F);
    return Rect::FromCorner({left, bottom}, size);
}

void Display::SetSafeInsets(const ScreenInsets& insets) {
    state.insets = insets;
}

glm::ivec2 Display::DesktopSize() {
    SDL_DisplayMode mode;
    if (HasWindow() && SDL_GetDesktopDisplayMode(std::max(SDL_GetWindowDisplayIndex(state.window), 0), &mode) == 0) {
        return {mode.w, mode.h};
    }
    return OffScreenDesktop;
}

bool Display::IsFullScreen() {
    return HasWindow() ? (SDL_GetWindowFlags(state.window) & SDL_WINDOW_FULLSCREEN) != 0 : state.fullScreen;
}

void Display::SetFullScreen(bool fullScreen) {
    if (fullScreen == IsFullScreen()) {
        return;
    }
    if (HasWindow()) {
        if (SDL_SetWindowFullscreen(state.window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
            state.isChangingMode = true;
            state.framesToCheck = FramesToCheckAfterAChange;
        }
        return;
    }
    if (fullScreen) {
        state.windowedSize = Size();
        SetSize(OffScreenDesktop.x, OffScreenDesktop.y);
    } else {
        SetSize(state.windowedSize.x, state.windowedSize.y);
    }
    state.fullScreen = fullScreen;
}

bool Display::IsOffScreen() {
    return state.options.offScreen;
}

bool Display::IsVisible() {
    return HasWindow() && (SDL_GetWindowFlags(state.window) & SDL_WINDOW_MINIMIZED) == 0;
}

void Display::RequireContext() {
    if (!state.context) {
        CreateWindow();
    }
}

void Display::SwapBuffers() {
    if (HasWindow()) {
        SDL_GL_SwapWindow(state.window);
    }
}

} // namespace Com::Brenmoor
