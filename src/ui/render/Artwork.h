#pragma once

#include "engine/render/Bitmap.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// Draws the pictures that the tables of `assets/art` describe; its README explains their form.
class Artwork {
public:
    /// Draws layers written `shape:ink@place`, from the back to the front. Throws for a name that no table has.
    static Bitmap Paint(std::span<const std::string> layers, int side);

    /// The lines of a table that are neither empty nor comments.
    static std::vector<std::string> Rows(std::string_view table);
    static std::vector<std::string> Words(const std::string& row);
};

} // namespace Com::Brenmoor::Talvane
