/*
 * Turns a corporation id into the label's text and keeps the id, so that a later tap opens the
 * profile of the corporation shown. Setting needs a `BaseTextDisplay` on the object and enabling
 * needs an `InputElement`; the collider fitter is optional.
 */
#include "ui/items/AllianceNameDisplay.h"

#include "model/UsernameUtils.h"
#include "ui/input/InputElement.h"
#include "ui/layout/BehaviourExtensions.h"
#include "ui/layout/BoxCollider2DFitter.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/TextTools.h"
#include "ui/text/TranslationConsts.h"
#include "ui/windows/GameWindowController.h"

namespace Com::Brenmoor::Talvane {

namespace {

constexpr Color NameColor = Color::FromRgb(0xFFEB04);

} // namespace

void AllianceNameDisplay::Set(std::optional<std::string> id) {
    allianceId = std::move(id);
    BaseTextDisplay& label = *Get<BaseTextDisplay>();
    label.SetText(HasAlliance() ? TextTools::AsLiteral(UsernameUtils::Pretty(*allianceId))
                                : TranslationConsts::User_NoAlliance);
    label.SetColor(NameColor);
    // Runs after the text is set, so that this alignment and the event sent upwards meet the new
    // label, not the previous one.
    if (const auto fitter = Get<BoxCollider2DFitter>()) {
        fitter->Align();
    }
    BehaviourExtensions::SendAlignEventUpwards(this);
}

void AllianceNameDisplay::OnEnable() {
    WhileEnabled(Get<InputElement>()->OnClick, &AllianceNameDisplay::Input_OnClick);
}

void AllianceNameDisplay::Input_OnClick() {
    if (HasAlliance()) {
        GameWindowController::OpenCorporationProfile(*allianceId);
    }
}

} // namespace Com::Brenmoor::Talvane
