/*
 * Turns a text table into rows of name patterns, layers and a side, and hands out sprites from
 * them. The constructor fills the rows; a lookup tries the sprites already kept by name, then the
 * rows in table order. The first match on a row reserves its place in the atlas, and names that
 * match it later get copies of that sprite.
 */
#include "ui/render/SpriteCollection.h"

#include "base/Strings.h"
#include "engine/render/Atlas.h"
#include "engine/scene/RunGuarded.h"
#include "ui/render/Artwork.h"

#include <fnmatch.h>

#include <algorithm>

namespace Com::Brenmoor::Talvane {

namespace {

SpritePtr Reserve(const std::string& name, const std::vector<std::string>& layers, int side) {
    // The painter runs later than this call, so it holds copies of its arguments.
    SpritePtr sprite = Atlas::Common().Add(name, side, side, [name, layers, side] {
        // A mistake in one row leaves one sprite blank, and the frame is drawn all the same.
        Bitmap picture;
        RunGuarded("painting " + name, [&] { picture = Artwork::Paint(layers, side); });
        return picture;
    });
    // One unit spans the whole side, so sprites of 64 and 128 texels come out equally large.
    sprite->pixelsPerUnit = static_cast<float>(side);
    return sprite;
}

} // namespace

SpriteCollection::SpriteCollection(std::string_view table) {
    // A size row holds for the rows below it until the next one; rows above the first use 128.
    int side = 128;
    for (const std::string& row : Artwork::Rows(table)) {
        const std::vector<std::string> words = Artwork::Words(row);
        if (words.front() == "@size") {
            side = Strings::ParseInt(words.at(1)).value();
        } else {
            rows.push_back({Strings::Split(Strings::Replace(words.front(), "+", " "), ','),
                            {words.begin() + 1, words.end()},
                            side});
        }
    }
}

SpritePtr SpriteCollection::Get(std::string_view name) {
    if (const auto known = sprites.find(name); known != sprites.end()) {
        return known->second;
    }
    const std::string wanted(name);
    const auto matches = [&wanted](const std::string& pattern) {
        return fnmatch(pattern.c_str(), wanted.c_str(), 0) == 0;
    };
    const auto row = std::ranges::find_if(
        rows, [&](const Row& candidate) { return std::ranges::any_of(candidate.patterns, matches); });
    if (row == rows.end()) {
        return nullptr;
    }
    if (!row->sprite) {
        row->sprite = Reserve(wanted, row->layers, row->side);
    }
    auto sprite = std::make_shared<Sprite>(*row->sprite);
    sprite->name = wanted;
    Add(sprite);
    return sprite;
}

void SpriteCollection::Add(SpritePtr sprite) {
    // The key is copied from the sprite before the pointer is moved away.
    SpritePtr& entry = sprites[sprite->name];
    entry = std::move(sprite);
}

std::vector<std::string> SpriteCollection::Names() const {
    std::vector<std::string> names;
    for (const Row& row : rows) {
        names.push_back(row.patterns.front());
    }
    return names;
}

} // namespace Com::Brenmoor::Talvane
