#include "windows/social/corporations/CorpMemberWindow.h"

#include "base/Format.h"
#include "client/ClientManager.h"
#include "model/UsernameUtils.h"
#include "model/corporations/Corporation.h"
#include "model/station/Station.h"
#include "ui/controls/GenericButton.h"
#include "ui/input/InputElement.h"
#include "ui/render/Picture.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/TextTools.h"
#include "ui/text/TranslationConsts.h"
#include "ui/text/UsernameDisplay.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/GenericPopup.h"

namespace Com::Brenmoor::Talvane {

namespace Windows::Corporations {

namespace {

constexpr float FaintOpacity = 0.6F;

} // namespace

void MemberRankChangeItem::SetAccess(bool canAccess) {
    hasAccess = canAccess;
    const float alpha = canAccess ? 1 : FaintOpacity;
    for (const Ref<Picture>& picture : Object().GetAllInChildren<Picture>(Inactive::Include)) {
        picture->SetColor(picture->Color().WithAlpha(alpha));
    }
    for (const Ref<BaseTextDisplay>& label : Object().GetAllInChildren<BaseTextDisplay>(Inactive::Include)) {
        label->SetColor(label->Color().WithAlpha(alpha));
    }
}

void MemberRankChangeItem::OnEnable() {
    WhileEnabled(Get<InputElement>()->OnClick, [this](auto&...) { InputElement_OnClick(); });
}

void MemberRankChangeItem::InputElement_OnClick() {
    OnSelect(rank);
}

const CorporationMember* CorpMemberWindow::Member() const {
    if (!corporation) {
        return nullptr;
    }
    const auto found = std::ranges::find(corporation->members, member_id, &CorporationMember::_id);
    return found != corporation->members.end() ? &*found : nullptr;
}

bool CorpMemberWindow::CanChangeRank(MemberRank from, MemberRank to) const {
    const MemberRank own = station && station->corporation ? station->corporation->rank : MemberRank::Guest;
    return Talvane::CanChangeRank(own, from, to);
}

std::string CorpMemberWindow::ConfirmationText(const std::string& memberId, MemberRank from, MemberRank to) {
    const std::string name = TextTools::AsLiteral(UsernameUtils::Pretty(memberId));
    if (from == MemberRank::Guest && to == MemberRank::Guest) {
        return Format("{{T:Corp_ConfirmReject|n:{0}}}", name);
    }
    if (from == MemberRank::Guest && to == MemberRank::Member) {
        return Format("{{T:Corp_ConfirmAccept|n:{0}}}", name);
    }
    if (to == MemberRank::Owner) {
        return Format("{{T:Corp_ConfirmOwner|n:{0}}}", name);
    }
    if (to != MemberRank::Guest) {
        return Format("{{T:Corp_ConfirmRank|n:{0}|r:{1}}}", name, TranslationConsts::MemberRankName(to));
    }
    return Format("{{T:Corp_ConfirmKick|n:{0}}}", name);
}

void CorpMemberWindow::OnEnable() {
    GameEventWindow::OnEnable();
    SetTitle("{T:Title_CorpMember}");
    WhileEnabled(kickButton->OnClick, [this] { Item_OnSelect(MemberRank::Guest); });
    WhileEnabled(rejectButton->OnClick, [this] { Item_OnSelect(MemberRank::Guest); });
    WhileEnabled(acceptButton->OnClick, [this] { Item_OnSelect(MemberRank::Member); });
    for (const Ref<MemberRankChangeItem>& item : items) {
        WhileEnabled(item->OnSelect, &CorpMemberWindow::Item_OnSelect);
    }
    OnCorporationUpdate();
}

void CorpMemberWindow::OnCorporationUpdate() {
    GameEventWindow::OnCorporationUpdate();
    const CorporationMember* member = Member();
    if (!member) {
        Close();
        return;
    }
    usernameText->Set(member_id);
    for (const Ref<MemberRankChangeItem>& item : items) {
        item->SetAccess(CanChangeRank(member->rank, item->rank));
        if (item->rank == member->rank) {
            const Vector3 place = item->Object().LocalPosition();
            currentAccess->SetLocalPosition(
                {currentAccess->LocalPosition().x, place.y, currentAccess->LocalPosition().z});
        }
    }
    kickButton->SetEnabled(CanChangeRank(member->rank, MemberRank::Guest));
    memberContainer->SetActive(member->rank != MemberRank::Guest);
    guestContainer->SetActive(member->rank == MemberRank::Guest);
}

void CorpMemberWindow::Item_OnSelect(MemberRank rank) {
    const CorporationMember* member = Member();
    if (!member || !CanChangeRank(member->rank, rank)) {
        return;
    }
    GenericPopup::OpenGenericConfirm(ConfirmationText(member_id, member->rank, rank), IfAlive(this, [this, rank] {
                                         ClientManager::ChangeMemberRank(member_id, rank);
                                         Close();
                                     }));
}

} // namespace Windows::Corporations

void GameWindowController::OpenCorporationMember(const std::string& userId) {
    FillAndOpenWindow<Windows::Corporations::CorpMemberWindow>([&](auto& window) { window.Set(userId); });
}

} // namespace Com::Brenmoor::Talvane
