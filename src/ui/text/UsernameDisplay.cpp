/*
 * Turns a user id and a moderation level into one tagged string for the label, and opens the
 * profile on a tap. Set stores the id that the click handler reads later, so a tap leads to the
 * name shown last. System names get a colour of their own and ignore taps.
 */
#include "ui/text/UsernameDisplay.h"

#include "base/Ranges.h"
#include "model/UsernameUtils.h"
#include "ui/input/InputElement.h"
#include "ui/layout/BehaviourExtensions.h"
#include "ui/layout/BoxCollider2DFitter.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/StringExtensions.h"
#include "ui/text/TextTools.h"
#include "ui/windows/GameWindowController.h"

#include <array>

namespace Com::Brenmoor::Talvane {
namespace {

using StringExtensions::SetColorTag;

constexpr int BadgeSize = 18;

struct Badge {
    ModerationLevel level;
    std::string_view text;
    std::string_view color;
};

// The leading space of each text parts the badge from the name. ModerationLevel::User has no
// entry, so BadgeOf gives an empty string for it.
constexpr std::array<Badge, 5> Badges{{
    {ModerationLevel::PowerUser, " [ADVISOR]", "#ffdf6a"},
    {ModerationLevel::Moderator, " [MOD]", "#CCCC00"},
    {ModerationLevel::Admin, " [ADMIN]", "#CC7A00"},
    {ModerationLevel::Bot, " [BOT]", "#CCCCCC"},
    {ModerationLevel::Developer, " [DEV]", "#FF0000"},
}};

std::string BadgeOf(ModerationLevel level) {
    const Badge* badge = FindBy(Badges, &Badge::level, level);
    return badge ? StringExtensions::SetSizeTag(SetColorTag(badge->text, badge->color), BadgeSize) : "";
}

} // namespace

void UsernameDisplay::Set(std::string id, ModerationLevel moderationLevel) {
    userId = std::move(id);
    const Color color = UsernameUtils::IsSystemName(userId) ? UsernameUtils::SystemColor : UsernameUtils::UsernameColor;
    // The name is made literal before the colour tag goes round it, so that our own tag still
    // works as markup.
    const std::string name = SetColorTag(TextTools::AsLiteral(UsernameUtils::Pretty(userId)), color);
    Get<BaseTextDisplay>()->SetText(name + BadgeOf(moderationLevel));
    // The fitter is optional. It aligns only after SetText, because the new text may have another
    // width.
    if (const auto fitter = Get<BoxCollider2DFitter>()) {
        fitter->Align();
    }
    BehaviourExtensions::SendAlignEventUpwards(this);
}

void UsernameDisplay::OnEnable() {
    WhileEnabled(Object().GetOrAdd<InputElement>().OnClick, &UsernameDisplay::Input_OnClick);
}

void UsernameDisplay::Input_OnClick() {
    if (!userId.empty() && !UsernameUtils::IsSystemName(userId)) {
        GameWindowController::OpenUserProfile(userId);
    }
}

} // namespace Com::Brenmoor::Talvane
