#pragma once

#include "engine/render/Sprite.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// The sprites of one table of `assets/art`. A sprite takes room in the common atlas when it is first asked for, and
/// is painted when it is first drawn.
class SpriteCollection {
public:
    explicit SpriteCollection(std::string_view table);

    /// The sprite of the first row that answers to the name, or none.
    SpritePtr Get(std::string_view name);
    /// Puts a sprite made elsewhere under its name, in place of whatever the table has for that.
    void Add(SpritePtr sprite);

    /// The first name of each row.
    std::vector<std::string> Names() const;

private:
    struct Row {
        std::vector<std::string> patterns;
        std::vector<std::string> layers;
        int side;
        SpritePtr sprite;
    };

    std::vector<Row> rows;
    /// Names that share a row share its texels too, but each has a sprite that bears that name.
    std::map<std::string, SpritePtr, std::less<>> sprites;
};

} // namespace Com::Brenmoor::Talvane
