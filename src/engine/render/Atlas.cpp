/*
 * Places pictures in shared page textures and hands out sprites whose texture coordinates point at
 * them. A bitmap is wrapped in a painter, so both ways of adding meet in one method. That method
 * reserves a cell on the newest page, queues the painting with the texture and computes the
 * coordinates.
 */
#include "engine/render/Atlas.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace Com::Brenmoor {

/// Packs in blocks that shrink to one texel at the smallest mip level, so that no texel there mixes two pictures.
struct Atlas::Page {
    Page(int side, int mipLevels)
        : texture(std::make_shared<Texture>(side, side, TextureOptions{.mipLevels = mipLevels})),
          nodes(side >> mipLevels) {
        const int blocks = side >> mipLevels;
        stbrp_init_target(&packer, blocks, blocks, nodes.data(), blocks);
    }

    bool Place(stbrp_rect& blocks) { return stbrp_pack_rects(&packer, &blocks, 1) != 0; }

    TexturePtr texture;
    std::vector<stbrp_node> nodes;
    // The packer points into itself and into `nodes`, so a page must stay where it was built; the
    // atlas holds pages by pointer for this.
    stbrp_context packer{};
};

Atlas::Atlas(int pageSide, int mipLevels) : pageSide(pageSide), mipLevels(mipLevels) {}

Atlas::~Atlas() = default;

Atlas& Atlas::Common() {
    static Atlas atlas;
    return atlas;
}

SpritePtr Atlas::Add(std::string name, Bitmap bitmap) {
    const int width = bitmap.Width();
    const int height = bitmap.Height();
    return Add(std::move(name), width, height, [bitmap = std::move(bitmap)] { return bitmap; });
}

SpritePtr Atlas::Add(std::string name, int width, int height, Painter painter) {
    if (std::max(width, height) > pageSide / 2) {
        return Sprite::Create(Texture::Create(width, height, std::move(painter), {.mipLevels = mipLevels}),
                              std::move(name));
    }

    const int block = 1 << mipLevels;
    // Rounds up to whole blocks and adds one on either side: with blocks of 4, 30 texels take 8 +
    // 2 = 10 blocks.
    const auto blocksWithMargins = [block](int texels) { return (texels + block - 1) / block + 2; };
    stbrp_rect cell{};
    cell.w = blocksWithMargins(width);
    cell.h = blocksWithMargins(height);
    // Earlier pages are not tried again, even if they have room left.
    if (pages.empty() || !pages.back()->Place(cell)) {
        pages.emplace_back(std::make_unique<Page>(pageSide, mipLevels))->Place(cell);
    }

    const TexturePtr& texture = pages.back()->texture;
    texture->Write(cell.x * block, cell.y * block, cell.w * block, cell.h * block,
                   [painter = std::move(painter), cell, block] {
                       return painter().Region(-block, -block, cell.w * block, cell.h * block);
                   });

    const Vector2 texels(width, height);
    // Cells count rows from the top, texture coordinates from the bottom. A 30-texel picture in
    // cell (0, 0) of a 2048 page starts at (4, 2014).
    const Vector2 bottomLeft((cell.x + 1) * block, pageSide - (cell.y + 1) * block - height);
    return std::make_shared<Sprite>(Sprite{
        .name = std::move(name),
        .texture = texture,
        .uvMin = bottomLeft / static_cast<float>(pageSide),
        .uvMax = (bottomLeft + texels) / static_cast<float>(pageSide),
        .texels = texels,
    });
}

} // namespace Com::Brenmoor
