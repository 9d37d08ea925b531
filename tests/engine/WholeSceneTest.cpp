/*
 * Renders one picture that combines a lit model, particles, a line, world text and two canvas
 * windows, then checks chosen pixels and bounds in it. Two cameras share the work: one draws the
 * World layer in perspective with a sky, the other lays the canvas over it. Helpers build the
 * windows from nested layouts, whose sizes are settled by the frames advanced before the
 * screenshot. The expected pixels come from the same colours and positions that the scene is built
 * with, so moving an object usually means moving its sample point as well.
 */
#include "engine/canvas/GridLayout.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/SequenceLayout.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/text/TextRenderer.h"
#include "support/engine/CanvasTest.h"

#include <numeric>

namespace Com::Brenmoor {
namespace {

constexpr Color Panel = Color::FromRgb(0x0E1828);
constexpr Color Raised = Color::FromRgb(0x16263C);
constexpr Color Ink = Color::FromRgb(0xE4F0FA);
constexpr Color Accent = Color::FromRgb(0x38C8F0);
// Also written as #4CD98A in the markup of the Cyrillic label, whose pixels are counted by this
// constant, so the two must change together.
constexpr Color Good = Color::FromRgb(0x4CD98A);
// Also written as #FFB648 in the markup of the Chinese text, and counted there in the same way.
constexpr Color Warning = Color::FromRgb(0xFFB648);

/// A faceted dart with its nose along +x.
MeshPtr Dart() {
    // The outline behind the nose, mirrored about y = 0, with the wing tips at y = 1.6 and -1.6.
    const std::array<Vector3, 6> rim{
        {{-1.2, 0, -0.7}, {-1.4, 0.5, -0.3}, {-2, 1.6, 0}, {-1.2, 0, 0.4}, {-2, -1.6, 0}, {-1.4, -0.5, -0.3}}};
    std::vector<Vector3> positions;
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const Vector3 next = rim[(i + 1) % rim.size()];
        // Two triangles per rim edge, one to the nose and one to the tail point. The tail triangle
        // takes the edge in the opposite order, so that both face outwards. Corners are repeated
        // and not shared, which keeps the facets apart: 6 edges give 36 positions.
        positions.insert(positions.end(), {Vector3(2.6, 0, 0), rim[i], next, Vector3(-1.7, 0, 0), next, rim[i]});
    }
    std::vector<std::uint32_t> indices(positions.size());
    // With no shared corners the indices simply count from 0 to 35.
    std::iota(indices.begin(), indices.end(), 0);
    auto mesh = std::make_shared<Mesh>();
    // The colours need the number of positions, so they are set before the positions are moved
    // away.
    mesh->SetColors(std::vector(positions.size(), Color::FromRgb(0x6C8098)));
    mesh->SetPositions(std::move(positions));
    mesh->SetIndices(std::move(indices));
    return mesh;
}

/// A ship in space under a tilted camera, and over it a window and a list on a canvas.
class WholeScene : public CanvasTest {
protected:
    WholeScene() {
        // Limits the canvas camera to its own layer. Its higher depth draws it after the space
        // camera, so the windows lie on top.
        camera.SetLayers(Layer::Default);
        camera.SetDepth(1);
        canvas.SetReferenceHeight(CanvasHeight);

        spaceCamera.SetLayers(Layer::World);
        spaceCamera.SetClearing(ClearMode::Sky);
        spaceCamera.SetOrthographic(false);
        spaceCamera.SetFieldOfView(40);
        spaceCamera.Object().SetLocalPosition({0, -14, -18});
        // Turns the camera from where it stands, so the position has to be set first.
        spaceCamera.Object().LookAt({0, 0, 0});
    }

    template <class T, class... Args>
    static T& AddToSpace(Vector3 position, Args&&... args) {
        SceneObject& object = SceneObject::Create("Thing");
        // The layer decides which camera draws the object: World belongs to the space camera, and
        // the canvas camera leaves it out.
        object.SetLayer(Layer::World);
        object.SetLocalPosition(position);
        return object.Add<T>(std::forward<Args>(args)...);
    }

    static TextRenderer& AddLabel(Component& parent, const std::string& text, float size = 25) {
        auto& label = AddChild<TextRenderer>(parent);
        label.SetText(text);
        label.SetFontSize(size);
        label.SetTint(Ink);
        // A wrapping label takes its height from the width that its layout gives it.
        label.SetWraps(true);
        return label;
    }

    template <class Group>
    static Group& AddPanel(Component& parent, const Color& color, float padding) {
        auto& group = AddChild<Group>(parent);
        group.SetPadding(Insets::All(padding));
        // The image sits on the same object as the layout, so it fills the panel including the
        // padding. The template keyword is needed because the type of group depends on Group.
        group.template Add<CanvasImage>().SetTint(color);
        return group;
    }

    ColumnLayout& AddWindow(const std::string& title, float width, Vector2 corner, Vector2 offset) {
        auto& window = AddPanel<ColumnLayout>(canvas, Panel, 24);
        window.SetSpacing(16);
        window.Area().SetWidth(width);
        // The width is fixed and the height follows the content, so a window grows as labels are
        // added after this call.
        window.Area().SetFitsContent(Axis::Vertical, true);
        window.Area().AnchorAt(corner, offset);
        AddLabel(window, "<b>" + title + "</b>", 40).SetTint(Accent);
        return window;
    }

    static void AddStats(ColumnLayout& window) {
        auto& grid = AddChild<GridLayout>(window);
        grid.SetColumns(3);
        grid.SetSpacing({8, 8});
        for (const char* stat : {"Hull 1,200", "Shield 640", "Speed 310", "Cargo 48", "Electronic warfare",
                                 "Point defence targeting computers"}) {
            TextRenderer& label = AddLabel(AddPanel<RowLayout>(grid, Raised, 12), stat, 22);
            // Undoes the wrapping from AddLabel, so that the two long names shrink on one line
            // instead of making their row taller.
            label.SetWraps(false);
            label.SetOverflow(TextOverflow::Shrink, 0.75f);
        }
    }

    static ScrollView& AddRanking(ColumnLayout& window) {
        auto& view = AddChild<ScrollView>(window);
        // Lower than its content, so there is something to scroll: twelve rows have 12 * 24 of
        // padding and 11 * 8 of spacing, 376 even without their text.
        view.Area().SetHeight(330);
        auto& rows = AddChild<ColumnLayout>(view);
        rows.SetSpacing(8);
        for (int rank = 1; rank <= 12; ++rank) {
            auto& row = AddPanel<RowLayout>(rows, Raised, 12);
            const std::string number = std::to_string(rank);
            AddLabel(row, rank <= 2 ? "<style=\"Rank" + number + "\">" + number + "</style>" : number)
                .Area()
                .SetWidth(48);
            // Takes the spare width of the row, which pushes the movement to the right edge.
            AddLabel(row, "Wing " + number).Area().SetHints(Axis::Horizontal, {.flexible = 1});
            AddLabel(row, rank % 2 == 0 ? "<style=\"RankDown\">-3</style>" : "<style=\"RankUp\">12</style>");
        }
        return view;
    }

    // Created before the constructor body runs, which sets it up.
    Camera& spaceCamera = SceneObject::Create("Space camera").Add<Camera>();
};

TEST_F(WholeScene, DrawsModelsEffectsLayoutsAndTextTogether) {
    auto& ship = AddToSpace<MeshRenderer>({3, -4, 0}, Dart(), Material::Lit());
    ship.Object().SetLocalEulerAngles({15, 0, 25});
    // The exhaust starts just behind the tail and points backwards along the ship's turn of 25
    // degrees, as 0.42 / 0.9 is about tan 25.
    auto& exhaust = AddToSpace<ParticleEmitter>({1.4, -4.75, 0}, ParticleSettings{.rate = 150,
                                                                                  .shape = EmitterShape::Cone,
                                                                                  .direction = {-0.9, -0.42, 0},
                                                                                  .coneDegrees = 10,
                                                                                  .speed = {2, 4},
                                                                                  .size = {0.3, 0.7},
                                                                                  .startColor = Warning,
                                                                                  .endColor = {1, 0.2, 0}});
    auto& course = AddToSpace<LineRenderer>({0, 0, 0});
    course.SetPoints({{5.6, -2.8, 0}, {9, -1.4, 0}, {11, -4, 0}});
    course.SetWidth(0.1f);
    course.SetColor(Good);
    auto& name = AddToSpace<TextRenderer>({4, -6.2, 0});
    name.SetUnitsPerPixel(0.016f);
    name.SetAlignment(Alignment::Center, Alignment::Center);
    name.SetText("<b>Kestrel</b>  <size=0.2>lvl 12</size>");

    ColumnLayout& report = AddWindow("Fleet report", 680, {0, 1}, {32, -32});
    AddLabel(report, "The <b>Third Fleet</b> reached the <color=#38C8F0>outer belt</color> and <i>waits for "
                     "orders</i>. <size=80%>Losses: none. 3 < 5, and <u>this</u> is no tag.</size>");
    const TextRenderer& cyrillic = AddLabel(report, "Флот достиг <color=#4CD98A><b>внешнего пояса</b></color>.");
    const TextRenderer& ideographs =
        AddLabel(report, "<color=#FFB648>舰队已抵达外环带。</color>艦隊は命令を待っています。함대가 도착했습니다.");
    // Greek, Arabic, Hebrew and Thai in one label, two of them written from right to left.
    AddLabel(report, "Ο στόλος έφτασε · وصل الأسطول · הצי הגיע · กองเรือมาถึง");
    AddStats(report);
    for (const float size : {14, 18, 20, 22, 30, 64}) {
        AddLabel(report, "Quick jumps " + std::to_string(RoundToInt(size)), size);
    }
    ScrollView& ranking = AddRanking(AddWindow("Ranking", 440, {1, 1}, {-32, -32}));
    // Slightly below the top, which is at 1, so that the first row is partly scrolled out of view.
    ranking.SetPosition(0.96f);
    // One second of frames gives the emitter time to fill and the layouts time to settle.
    Advance(1, FrameSeconds);

    const Bitmap picture = Screenshot("engine");

    const auto seenAt = [&](Vector3 point) { return PixelOf(picture, Vector2(spaceCamera.WorldToScreen(point))); };
    // The camera is on the side of negative z, so this point lies under the visible side of the
    // hull.
    const Vector3 hull = ship.Object().LocalToWorld({0, 0, -0.3});
    EXPECT_GT(seenAt(hull).g, 80);
    // A rate of 150 over one second leaves some margin above 100.
    EXPECT_GT(exhaust.LiveCount(), 100);
    // Half a unit from the emitter along the exhaust's direction.
    EXPECT_GT(seenAt({0.9, -4.98, 0}).r, 150);
    // The middle of the first stretch of the line: (5.6 + 9) / 2 and (-2.8 - 1.4) / 2.
    EXPECT_EQ(seenAt({7.3, -2.1, 0}), Color32::From(Good));
    // Pixels in the tag's colour show both that the script was drawn and that the markup was
    // applied.
    EXPECT_GT(CountPixels(picture, OnScreen(cyrillic.WorldBounds()), Good), 150);
    EXPECT_GT(CountPixels(picture, OnScreen(ideographs.WorldBounds()), Warning), 150);

    const Rect window = OnScreen(report.Get<CanvasImage>()->WorldBounds());
    // The offset of 32 canvas units is 32 * 720 / 1024 = 22.5 pixels, and from the top 720 - 22.5
    // = 697.5.
    EXPECT_NEAR(window.min.x, 22.5, 0.01);
    EXPECT_NEAR(window.max.y, 697.5, 0.01);
    // Covers the stats and the 64 point line as well, so no text may stick out of the fitted
    // window.
    for (const Ref<TextRenderer>& label : report.GetAllInChildren<TextRenderer>()) {
        const Rect text = OnScreen(label->WorldBounds());
        EXPECT_TRUE(window.Contains(text.min) && window.Contains(text.max)) << label->Text();
    }

    // The first row is cut off by the top of the view.
    const Vector2 viewCorner(camera.WorldToScreen(ranking.Area().WorldCorners()[3]));
    // Three pixels in is still within the row's padding, so no letter can cover the sample. Just
    // below the edge the row shows, and just above it the window does, which proves the clipping.
    EXPECT_EQ(PixelOf(picture, viewCorner + Vector2(3, -2)), Color32::From(Raised));
    EXPECT_EQ(PixelOf(picture, viewCorner + Vector2(3, 2)), Color32::From(Panel));
}

} // namespace
} // namespace Com::Brenmoor
