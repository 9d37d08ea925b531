#pragma once

#include <memory>

namespace Com::Brenmoor {
struct Sprite;
}

namespace Com::Brenmoor::Talvane::Kit {

/// The nine-sliced surfaces that the interface is made of.
enum class Skin {
    // In the theme's colours.
    Window,
    Header,
    /// Floats over the world.
    Panel,
    /// A row or a tile, raised from its window.
    Card,
    /// Sunk into its window: a field, a slot, the ground of a list.
    Well,
    /// A well that takes input.
    Field,
    /// Opaque, to be read over anything.
    Bubble,
    Button,
    PrimaryButton,
    DangerButton,
    /// Lies over a button while it is held.
    Pressed,
    /// Lies over something to call attention to it, or to mark it as chosen.
    Glow,
    Tab,
    Underline,
    /// Dims the world behind a window, or whatever is locked.
    Shade,

    // White, to be given a tone.
    Flat,
    Plate,
    Outline,
    Pill,
    Disc,
    Ring,
    Hexagon,
    /// A step of a level: a lit outline around a dim fill.
    Pip,
    /// A triangle that hangs from the middle of its square.
    Pointer,
    /// A round light that fades to nothing.
    Halo,
};

/// Painted on first use.
const std::shared_ptr<Sprite>& SpriteOf(Skin skin);

} // namespace Com::Brenmoor::Talvane::Kit
