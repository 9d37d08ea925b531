/*
 * Shows one reusable sheet with a title, a message and one or two buttons. The first Show builds
 * it from the template, and later ones refill the same object. The click handlers stay fixed and
 * lead to Choose, which runs whichever action is stored at that moment. Closing only hides the
 * container, so the sheet is ready for the next Show.
 */
#include "sandbox/vendors/VendorSheet.h"

#include "ui/input/InputElement.h"
#include "ui/kit/Kit.h"
#include "ui/text/BaseTextDisplay.h"
#include <utility>

namespace Com::Brenmoor::Talvane::Sandbox {
namespace {

using namespace Kit;

/// Nearer than the client's toasts and tooltips, since the vendor draws over the whole app.
constexpr float SheetDepth = Depth::ToolTip - 2;

Node VendorSheetTemplate(VendorSheet& sheet) {
    // Far larger than any screen: while the sheet is up, the game behind it takes no taps.
    const Node shade = Node("Shade").Size(8000).On(Skin::Shade).Tappable();
    const Node buttons = Row({
                                 TextButton().Literal().MinWidth(240).Bind(sheet.cancelButton),
                                 TextButton().Literal().Primary().MinWidth(240).Bind(sheet.acceptButton),
                             })
                             .Justify(Place::Center)
                             .Gap(3);
    const Node panel = Column({
                                  Heading().Literal().Centred().Bind(sheet.titleText),
                                  Paragraph().Literal().Centred().Bind(sheet.messageText),
                                  buttons,
                              })
                           .Gap(2)
                           .Padding(4, 3)
                           .Width(760)
                           .On(Skin::Bubble)
                           .Tappable();
    const Node overlay = Node("Sheet").Over(shade.At(Anchor::Center)).Over(panel.At(Anchor::Bottom));
    // Starts hidden, so building the sheet shows nothing until Show activates the container.
    return WorldScreen(SheetDepth, {overlay.Hidden().Bind(sheet.container)});
}

Ref<VendorSheet> instance;

} // namespace

VendorSheet& VendorSheet::Instance() {
    if (!instance) {
        SceneObject& object = Instantiate(View(VendorSheetTemplate).Named("VendorSheet"));
        // The search takes in inactive objects, so a hidden part of the tree cannot keep the
        // component from being found.
        instance = object.GetInChildren<VendorSheet>(Inactive::Include);
    }
    return *instance;
}

void VendorSheet::Show(std::string title, std::string message, std::string acceptLabel, Action onAccept,
                       std::optional<std::string> cancelLabel, Action onCancel) {
    VendorSheet& sheet = Instance();
    // Both actions are overwritten, even by empty ones, so that a button cannot run what an
    // earlier Show left behind.
    sheet.onAccept = std::move(onAccept);
    sheet.onCancel = std::move(onCancel);
    sheet.titleText->SetText(title);
    sheet.messageText->SetText(message);
    sheet.acceptButton->GetInChildren<BaseTextDisplay>()->SetText(acceptLabel);
    // Set on every call, because an earlier Show without a cancel label may have switched the
    // button off.
    sheet.cancelButton->Object().SetActive(cancelLabel.has_value());
    if (cancelLabel) {
        sheet.cancelButton->GetInChildren<BaseTextDisplay>()->SetText(*cancelLabel);
    }
    sheet.container->SetActive(true);
}

bool VendorSheet::IsShown() {
    // Looks at instance directly, since going through Instance() would build the sheet just to
    // answer no.
    return instance && instance->container->IsActiveSelf();
}

void VendorSheet::OnCreate() {
    acceptButton->OnClick.Add(this, [this] { Choose(true); });
    cancelButton->OnClick.Add(this, [this] { Choose(false); });
}

void VendorSheet::Choose(bool isAccepted) {
    container->SetActive(false);
    // The chosen action is moved out and both fields are cleared before it runs. The action may
    // call Show again, and clearing afterwards would wipe the actions of that new sheet.
    const Action action = std::exchange(isAccepted ? onAccept : onCancel, {});
    onAccept = {};
    onCancel = {};
    // Empty for a button that merely closes the sheet, such as the one under the achievement list.
    if (action) {
        action();
    }
}

} // namespace Com::Brenmoor::Talvane::Sandbox
