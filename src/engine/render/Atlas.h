#pragma once

#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace Com::Brenmoor {

/// Packs many small pictures into a few large textures, so that the sprites made from them are drawn together.
/// Each picture is surrounded by a copy of its own edge, which keeps its neighbours from bleeding in.
class Atlas {
public:
    explicit Atlas(int pageSide = 2048, int mipLevels = 2);
    ~Atlas();

    /// The atlas for the interface's frames and icons.
    static Atlas& Common();

    SpritePtr Add(std::string name, Bitmap bitmap);
    /// Reserves the room at once and leaves the painting until the page is first drawn.
    SpritePtr Add(std::string name, int width, int height, Painter painter);

private:
    struct Page;

    int pageSide;
    int mipLevels;
    std::vector<std::unique_ptr<Page>> pages;
};

} // namespace Com::Brenmoor
