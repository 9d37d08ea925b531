/*
 * Builds a window that shows one fleet list in the world and again on a canvas, then checks taps
 * and drags on both surfaces. The templates describe the tree and bind its parts to the window's
 * fields, so the fixture can fill both lists before it activates the window. Row buttons report
 * their number to one shared vector. The suite runs once per surface, with the rows of that
 * surface as targets.
 */
#include "ui/kit/Kit.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/UiRect.h"
#include "engine/scene/Resources.h"
#include "support/ui/InterfaceTest.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/input/ScrollingArea.h"
#include "ui/lists/UITemplateList.h"
#include "ui/windows/Window.h"

namespace Com::Brenmoor::Talvane {
namespace {

using namespace Kit;

struct FleetRow : Component {
    Ref<BaseTextDisplay> nameText;
    Ref<GenericButton> button;
};

Node FleetRowTemplate(FleetRow& row) {
    return Card(Row({
                        Icon("fleet").Size(56).Tint(Tone::Accent),
                        Column({Heading().Bind(row.nameText), Caption("Docked at the station")}).Gap(0).Grow(),
                        TextButton("Dispatch").Bind(row.button),
                    })
                    .Gap(2));
}

/// The same list twice: in the world on the left, on a canvas on the right.
struct ListsWindow : Window {
    // The template binds its three tabs to this one vector and the fixture picks the first two by
    // index, so the order of the tabs in the template matters.
    std::vector<Ref<UISubmenuButton>> tabs;
    Ref<TemplateList<FleetRow>> worldList;
    Ref<ScrollingArea> worldScroll;
    // Serves as the pattern for the canvas rows; the fixture wraps a UITemplateList around it to
    // make the copies.
    Ref<FleetRow> canvasRow;
    Ref<ScrollView> canvasScroll;
    Ref<GenericButton> footerButton;
};

Node ListsTemplate(ListsWindow& window) {
    return Frame(
        window, WindowLayer::Back, FrameSize::Full, "Fleet Bay",
        {Tab("Fleets").Bind(window.tabs), Tab("Hangar").Bind(window.tabs), Tab("Skills").Bind(window.tabs)},
        Column({
                   Row({
                           Scroll(List(window.worldList, FleetRowTemplate)).Grow().Bind(window.worldScroll),
                           OnCanvas(
                               Scroll(Column({Template(window.canvasRow, FleetRowTemplate)})).Bind(window.canvasScroll))
                               .Grow(),
                       })
                       .Align(Place::Stretch)
                       .Gap(2)
                       .Grow(),
                   Section("Orders"),
                   Row({
                       Chip("All"),
                       CompactButton("Details"),
                       IconButton("close"),
                       IconTextButton("fleet", "Recall"),
                       HudIcon("fleet", "Fleets"),
                       Spacer(),
                       TextButton("Scrap").Dangerous(),
                       TextButton("Upgrade").Primary().Bind(window.footerButton),
                   }),
               })
            .Gap(2));
}

class KitLists : public InterfaceTest, public testing::WithParamInterface<Surface> {
protected:
    KitLists() {
        // Must come before Instantiate, which asks for the window by name.
        RegisterWindow(ListsTemplate);
        window = Resources::Instantiate<ListsWindow>("ListsWindow");
        UITemplateList<FleetRow> canvasList(window->canvasRow);
        // Twelve rows are more than the scroll areas can show, which gives the tap test a clipped
        // row to aim at.
        for (int number = 0; number < 12; ++number) {
            Fill(*window->worldList->CreateAndAdd(), number, Surface::World);
            Fill(*canvasList.Add(), number, Surface::Canvas);
        }
        window->tabs[0]->SetHighlight();
        window->tabs[1]->SetPipCount(3);
        window->Object().SetActive(true);
        Step(5);
    }

    void Fill(FleetRow& row, int number, Surface surface) {
        row.nameText->SetText("Wing " + std::to_string(number));
        row.button->OnClick.Add([this, number] { clicked.push_back(number); });
        row.Object().SetActive(true);
        // GoogleTest sets the parameter before it constructs the fixture, so GetParam() already
        // works here. Rows arrive in number order, which makes rows[7] the row that reports 7.
        if (surface == GetParam()) {
            rows.emplace_back(row);
        }
    }

    Ref<ListsWindow> window;
    std::vector<Ref<FleetRow>> rows;
    std::vector<int> clicked;
};

} // namespace

TEST_P(KitLists, ARowTakesATapOnlyWhereItCanBeSeen) {
    Screenshot("ui-lists");
    Tap(rows[1]->button);
    Tap(rows[7]->button);

    EXPECT_EQ(clicked, std::vector{1});
    // Without this check the test would also pass if row 7 lay below the screen's edge, where a
    // tap misses for a reason other than clipping.
    EXPECT_GT(CenterOf(rows[7]->button->Object()).y, 0) << "the clipped row should still be on the screen";
}

TEST_P(KitLists, ADragThatStartsOnAButtonScrollsAndDoesNotClick) {
    const Vector2 start = CenterOf(rows[2]->button->Object());
    Drag(start, start + Vector2(0, 30));
    Advance(1);

    EXPECT_TRUE(clicked.empty());
    // The content need not follow the pointer one to one: of the 30 dragged, more than 15 must
    // arrive.
    EXPECT_GT(CenterOf(rows[2]->button->Object()).y, start.y + 15);
}

// The lambda puts the surface's name into the test name, where GoogleTest would otherwise print an
// index.
INSTANTIATE_TEST_SUITE_P(OnBothSurfaces, KitLists, testing::Values(Surface::World, Surface::Canvas),
                         [](const auto& info) { return info.param == Surface::World ? "World" : "Canvas"; });

} // namespace Com::Brenmoor::Talvane
