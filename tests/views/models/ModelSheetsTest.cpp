/*
 * Renders the library's models side by side into sheets and fails when a cell holds little but
 * background. The tests hand Show a run of names, a column count and a cell size in pixels. Show
 * places models and camera in world units, takes the screenshot, then cuts it up by the same index
 * arithmetic to judge each picture.
 */
#include "support/engine/DrawingTest.h"
#include "views/models/ModelLibrary.h"
#include "views/models/ModelObjects.h"

namespace Com::Brenmoor::Talvane::Models {

namespace {

class ModelSheets : public DrawingTest {
protected:
    /// Shows each model in a cell of its own, tilted as in the game, and expects to see it there.
    void Show(const std::string& screenshot, std::span<const std::string> names, int columns, int cell) {
        const int rows = (static_cast<int>(names.size()) + columns - 1) / columns;
        Display::SetSize(columns * cell, rows * cell);
        camera.SetBackground(Color::FromRgb(0x0A1020));
        // Half the view's height in world units, so one unit fills one cell: index 13 in 11
        // columns stands at (2, -1).
        camera.SetOrthographicSize(static_cast<float>(rows) / 2);
        camera.Object().SetPosition({(columns - 1) / 2.0, -(rows - 1) / 2.0, -50});
        for (int index = 0; const std::string& name : names) {
            const ModelPtr model = ModelLibrary::Get(name);
            SceneObject& stand = SceneObject::Create(name);
            stand.SetPosition({index % columns, -(index / columns), 0});
            stand.SetEulerAngles({20, 0, 25});
            // Dividing by the radius brings models of any size to fit within their cell.
            stand.SetLocalScale(Vector3((name.ends_with("Sun") || name == "Blackhole" ? 0.2F : 0.48F) / model->radius));
            AddModel(stand, model);
            ++index;
        }

        const Bitmap sheet = Screenshot(screenshot);
        for (int index = 0; const std::string& name : names) {
            const Bitmap picture = sheet.Region(index % columns * cell, index / columns * cell, cell, cell);
            // The sheet's top left pixel stands for the background. A cell of 180 pixels has
            // 32,400, of which more than 648 must differ from it.
            EXPECT_LT(std::ranges::count(picture.Pixels(), sheet.At(0, 0)), cell * cell * 0.98) << name << " is blank";
            ++index;
        }
    }

    const std::vector<std::string> all = ModelLibrary::Names();
};

TEST_F(ModelSheets, EveryModelIsDrawn) {
    Show("models", all, 11, 180);
}

TEST_F(ModelSheets, ShipsAreDrawnCloseUp) {
    // The range stops before XenoCorvette, where the next test's begins, so both depend on the
    // order of the library's names.
    Show("models-ships", {all.begin(), std::ranges::find(all, "XenoCorvette")}, 6, 330);
}

TEST_F(ModelSheets, OutsidersAndStationsAreDrawnCloseUp) {
    Show("models-stations", {std::ranges::find(all, "XenoCorvette"), std::ranges::find(all, "Asteroid")}, 6, 330);
}

} // namespace

} // namespace Com::Brenmoor::Talvane::Models
