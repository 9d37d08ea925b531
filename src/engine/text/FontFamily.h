#pragma once

#include "engine/text/FontFace.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Com::Brenmoor {

/// The game's type face in one weight, backed by the system's fonts for the characters it lacks. Those are looked
/// for only when such a character turns up, and each is opened only when it is needed.
class FontFamily {
public:
    /// Throws when the system has no font at all.
    static FontFamily& Get(bool bold);

    const FontFace& Primary() const { return *primary; }
    /// The first face that has the character, or else the primary one, which shows a box for it.
    const FontFace& FaceFor(char32_t character);

private:
    struct Fallback;

    explicit FontFamily(bool bold);
    ~FontFamily();

    void ListFallbacks();
    const FontFace& FindFallback(char32_t character);

    bool bold;
    std::unique_ptr<FontFace> primary;
    std::vector<Fallback> fallbacks;
    std::unordered_map<char32_t, const FontFace*> chosenFallbacks;
};

} // namespace Com::Brenmoor
