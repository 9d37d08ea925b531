/*
 * Finds what the tutorial's message box hides by comparing rectangles on the screen, either within
 * one view or across everything but the prompts themselves. Both ways share TextsUnder, which
 * takes the choice of labels as a predicate; only the search within a view looks at item tiles
 * too.
 */
#include "support/journeys/PromptCover.h"

#include "base/Format.h"
#include "engine/canvas/UiRect.h"
#include "support/journeys/Screen.h"
#include "tutorials/HelpPrompts.h"
#include "ui/items/ItemDisplay.h"

#include <functional>

namespace Com::Brenmoor::Talvane {

namespace {

// Climbs from the object itself to the root, so a view also lies in itself.
bool LiesIn(const SceneObject& object, const SceneObject& view) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        if (at == &view) {
            return true;
        }
    }
    return false;
}

// The box has to be showing with both its corners on the screen; otherwise there is no rectangle
// and value() throws.
Rect MessageBox() {
    return Screen::RectOf(HelpPrompts::Instance->floatingMessage->container->Object()).value();
}

std::vector<std::string> TextsUnder(const Rect& box, const std::function<bool(const SceneObject&)>& counts) {
    std::vector<std::string> covered;
    for (const ShownText& shown : Screen::Texts()) {
        if (counts(*shown.object) && box.Overlaps(shown.area)) {
            covered.push_back(
                Format("\"{0}\" at ({1:F0}, {2:F0})-({3:F0}, {4:F0}) under ({5:F0}, {6:F0})-({7:F0}, {8:F0})",
                       shown.text, shown.area.min.x, shown.area.min.y, shown.area.max.x, shown.area.max.y, box.min.x,
                       box.min.y, box.max.x, box.max.y));
        }
    }
    return covered;
}

} // namespace

std::vector<std::string> CoveredByTheMessage(const SceneObject& view) {
    const Rect box = MessageBox();
    std::vector<std::string> covered =
        TextsUnder(box, [&view](const SceneObject& object) { return LiesIn(object, view); });
    for (const Ref<ItemDisplay>& tile : view.GetAllInChildren<ItemDisplay>()) {
        // A tile that is inactive, or has a corner off the screen, has no rectangle and is passed
        // over.
        if (const std::optional<Rect> area = Screen::RectOf(tile->Object()); area && box.Overlaps(*area)) {
            covered.push_back(tile->Object().Path());
        }
    }
    return covered;
}

std::vector<std::string> CoveredByTheMessage() {
    const SceneObject& prompts = HelpPrompts::Instance->Object();
    return TextsUnder(MessageBox(), [&prompts](const SceneObject& object) { return !LiesIn(object, prompts); });
}

} // namespace Com::Brenmoor::Talvane
