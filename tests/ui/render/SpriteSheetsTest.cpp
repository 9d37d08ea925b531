/*
 * Draws every sprite of a collection into one screenshot and checks cell by cell that none is
 * blank and no two look alike. LayOut and the test compute a sprite's cell from its index in the
 * same way, so both must use the same order of names and the same column count.
 */
#include "support/engine/DrawingTest.h"
#include "ui/render/SpriteCollection.h"
#include "ui/render/SpriteManager.h"

namespace Com::Brenmoor::Talvane {

namespace {

struct Sheet {
    const char* collection;
    int columns;
    int cellPixels;
};

// GoogleTest prints the parameter through this overload, so a failure names the collection.
void PrintTo(const Sheet& sheet, std::ostream* stream) {
    *stream << sheet.collection;
}

class SpriteSheets : public DrawingTest, public testing::WithParamInterface<Sheet> {
protected:
    /// Shows the sprites row by row, a unit apart, on a screen that they just fill.
    void LayOut(SpriteCollection& sprites, const std::vector<std::string>& names) {
        const int columns = GetParam().columns;
        // Rounds up: 19 names in 18 columns make (19 + 17) / 18 = 2 rows.
        const int rows = (static_cast<int>(names.size()) + columns - 1) / columns;
        Display::SetSize(columns * GetParam().cellPixels, rows * GetParam().cellPixels);
        camera.SetBackground(Color::FromRgb(0x16263C));
        // The orthographic size is half the height of the view, so a row is one unit high and
        // covers exactly cellPixels.
        camera.SetOrthographicSize(static_cast<float>(rows) / 2);
        // Sprites are centred on whole units from 0 to columns - 1, which puts the middle of the
        // sheet at (columns - 1) / 2. Rows run downwards, hence the minus.
        camera.Object().SetPosition({(columns - 1) / 2.0, -(rows - 1) / 2.0, -50});
        for (int index = 0; const std::string& name : names) {
            // At 0.875 of a unit a sprite leaves a sixteenth free on each side, 4 pixels in a cell
            // of 64. The blank check relies on it: the sheet's first pixel has to be background.
            AddBlock({index % columns, -(index / columns), 0}, {0.875F, 0.875F}, 0xFFFFFF).SetSprite(sprites.Get(name));
            ++index;
        }
    }
};

TEST_P(SpriteSheets, EveryRowPaintsAPictureOfItsOwn) {
    const auto [collection, columns, cell] = GetParam();
    SpriteCollection& sprites = *SpriteManager::Collection(collection);
    const std::vector<std::string> names = sprites.Names();
    LayOut(sprites, names);
    const Bitmap sheet = Screenshot(std::string("art-") + collection);

    std::map<std::string, std::string> namesByPicture;
    for (int index = 0; const std::string& name : names) {
        const Bitmap picture = sheet.Region(index % columns * cell, index / columns * cell, cell, cell);
        const std::span<const Color32> pixels = picture.Pixels();
        // A picture counts as blank when at least 97 percent of its cell has the background's
        // colour, which is 3974 of 4096 pixels in a cell of 64.
        EXPECT_LT(std::ranges::count(pixels, sheet.At(0, 0)), cell * cell * 0.97) << name << " is blank";
        // The raw pixel bytes are the key, so pictures are twins only if they match exactly. A
        // failed emplace keeps the earlier entry, which supplies the name for the message.
        const auto [twin, isNew] = namesByPicture.emplace(
            std::string(reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes()), name);
        EXPECT_TRUE(isNew) << name << " looks like " << twin->second;
        ++index;
    }
}

INSTANTIATE_TEST_SUITE_P(Art, SpriteSheets,
                         testing::Values(Sheet{"IconSprites", 18, 64}, Sheet{"ItemSprites", 18, 96},
                                         Sheet{"ShipSprites", 8, 128}, Sheet{"CorpSprites", 6, 128},
                                         Sheet{"LeagueSprites", 6, 160}, Sheet{"MapSprites", 8, 96},
                                         Sheet{"StatusEffectIcons", 9, 96}, Sheet{"PlayerAwardSprites", 6, 128},
                                         Sheet{"CorpDesign", 9, 128}, Sheet{"Characters", 4, 400}));

} // namespace

} // namespace Com::Brenmoor::Talvane
