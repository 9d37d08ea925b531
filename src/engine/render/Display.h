#pragma once

#include "base/Vectors.h"

#include <string>

namespace Com::Brenmoor {

struct DisplayOptions {
    std::string title;
    int width = 1280;
    int height = 720;
    /// Draws into memory only. The size is then whatever `SetSize` says.
    bool offScreen = false;
};

/// The strips along the screen's edges that a notch or a rounded corner may hide, in pixels.
struct ScreenInsets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

/// The window and its OpenGL ES 3 context. Sizes and positions are in pixels, from the bottom left corner.
/// A display that was never opened is an off-screen one of the default size, and an off-screen one starts its context
/// only when the first frame is rasterised.
class Display {
public:
    /// Throws when there is no OpenGL ES 3. On a machine without a screen, SDL gives a window that nobody sees.
    static void Open(const DisplayOptions& options);
    static void Close();

    /// Takes over the window's present size. Called once a frame, so that the size is steady within one.
    static void Refresh();

    static int Width();
    static int Height();
    static Vector2 Size();
    static void SetSize(int width, int height);
    /// The pixels in one unit of the window system's pointer positions; more than 1 on a dense screen.
    static float PixelsPerPoint();

    static Rect SafeArea();
    static void SetSafeInsets(const ScreenInsets& insets);

    /// The whole screen that the window is on. Off screen, a stand-in of 1920x1080.
    static glm::ivec2 DesktopSize();
    /// As the window system has it: a window manager may refuse or undo a change.
    static bool IsFullScreen();
    /// Off screen, full screen is as large as the stand-in desktop, and leaving it gives back the size before.
    static void SetFullScreen(bool fullScreen);

    static bool IsOffScreen();
    /// Whether anybody can see what is drawn: false off screen and while the window is minimised.
    static bool IsVisible();

    /// Makes sure that the context exists.
    static void RequireContext();
    /// Shows what was drawn to the window's back buffer.
    static void SwapBuffers();
};

} // namespace Com::Brenmoor
