/*
 * Shows a corporation's project in one of three states: none, collecting its cost, or running
 * until it can be collected. ProjectView::Set picks the state, passes the project to the matching
 * view and describes the work in words. The funding view keeps up to two items, A and B, with the
 * amounts to give, which the text fields update and the donate button sends. The progress view
 * keeps a copy of the project and reads its production on every update.
 */
#include "windows/economy/outposts/ProjectView.h"

#include "base/Culture.h"
#include "client/ClientManager.h"
#include "client/ErrorText.h"
#include "model/ColorPallet.h"
#include "model/corporations/Corporation.h"
#include "model/station/Station.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/ProgressBars.h"
#include "ui/input/TextInputElement.h"
#include "ui/items/ItemDisplay.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/TextTools.h"
#include "ui/text/TimestampText.h"
#include "ui/text/TranslationConsts.h"
#include "ui/windows/GenericPopup.h"

#include <charconv>

namespace Com::Brenmoor::Talvane::Windows::Corporations {
namespace {

constexpr std::string_view TypeColour = "#FFcc11";

std::string TypeName(BuildingType type) {
    return ColorPallet::SetColorTag(TranslationConsts::RegionBuildingName(type), TypeColour);
}

/// The building's own name in bold on a line of its own, if the corporation still has it.
std::string Headline(const Shared<Corporation>& corporation, const std::string& buildingId) {
    // A missing corporation is treated like a missing building, and the description then starts
    // directly with the kind of work.
    const RegionBuilding* building = corporation ? corporation->GetRegionBuilding(buildingId) : nullptr;
    return building ? "<b>" + TextTools::AsLiteral(building->name) + "</b>\n" : "";
}

/// None for a project that builds nothing that the panel knows how to describe.
std::optional<std::string> Describe(const Shared<Corporation>& corporation, const CorporationProject& project) {
    const auto find = [&](const std::string& buildingId) {
        return corporation ? corporation->GetRegionBuilding(buildingId) : nullptr;
    };
    // A building torn down while its project ran leaves only the kind of work to name.
    const auto gone = [](const char* kind) { return ColorPallet::SetColorTag(kind, TypeColour); };
    // The kinds are tried in turn and the first one present is described.
    if (const auto& level = project.buildingLevelProject) {
        const RegionBuilding* building = find(level->buildingId);
        if (!building) {
            return gone("{T:CorpProject_BuildingUpgradeName}");
        }
        // Counted from 0 like a building's level, so a stored 1 reads as 2.
        const std::string shownLevel =
            ColorPallet::SetColorTag(Format("{{T:Outpost_Level|a:{0}}}", level->level + 1), ColorPallet::Level);
        return Headline(corporation, level->buildingId) + "{T:Project_Upgrading} " + TypeName(building->type) + " " +
               shownLevel;
    }
    if (const auto& module = project.buildingModuleProject) {
        const RegionBuilding* building = find(module->buildingId);
        if (!building) {
            return gone("{T:CorpProject_ModuleInstallName}");
        }
        return Headline(corporation, module->buildingId) + "{T:Project_InstallingModule} " + TypeName(building->type);
    }
    // The new building has no record yet, so its kind comes from the project and the headline
    // names the parent. If the parent is gone only the headline drops out.
    if (const auto& create = project.buildingCreateProject) {
        return Headline(corporation, create->parentBuildingId) + "{T:Project_Constructing} " +
               TypeName(create->buildingType);
    }
    return std::nullopt;
}

float Fraction(int given, int required) {
    // A cost of nothing fills no bar.
    return required > 0 ? std::clamp(static_cast<float>(given) / static_cast<float>(required), 0.0F, 1.0F) : 0.0F;
}

/// Digits only reach the field, so anything that does not read is too long to be held.
int ReadCount(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A text such as 99999999999 does not fit an int and reads as the largest one, which HeldBound
    // then cuts to the stock. An empty text is a different error and reads as 0.
    if (error == std::errc::result_out_of_range) {
        return std::numeric_limits<int>::max();
    }
    return error == std::errc() ? value : 0;
}

} // namespace

void ProjectView::Set(const CorporationProject* corporationProject) {
    if (!corporationProject) {
        descriptionText->SetText("{T:Project_Idle}");
        noProjectContainer->SetActive(true);
        projectFundingView->Object().SetActive(false);
        progressProjectView->Object().SetActive(false);
        return;
    }
    const CorporationProject& project = *corporationProject;
    // Any state other than funding goes to the progress view, finished projects included.
    const bool isFunding = project.CurrentState() == CorporationProject::State::Funding;
    noProjectContainer->SetActive(false);
    projectFundingView->Object().SetActive(isFunding);
    progressProjectView->Object().SetActive(!isFunding);
    if (isFunding) {
        projectFundingView->Set(project);
    } else {
        progressProjectView->Set(project);
    }
    if (const std::optional<std::string> description = Describe(corporation, project)) {
        descriptionText->SetText(*description);
    }
}

void ProjectFundingView::Set(const CorporationProject& corporationProject) {
    project = corporationProject;
    const Inventory& cost = project->cost;
    // Cleared first, because the loop takes an empty donationItemA to mean that place A is still
    // free.
    donationItemA.clear();
    donationItemB.clear();
    for (const auto& [itemId, amount] : cost) {
        // Decided once per item, before the assignment below fills donationItemA. Asking again
        // afterwards would send the first item's text and bar to B.
        const bool isA = donationItemA.empty();
        (isA ? donationItemA : donationItemB) = itemId;
        const int given = project->items.CountOf(itemId);
        (isA ? amountRequiredA : amountRequiredB)->SetText(DisplayFormat("{0:N0}/{1:N0}", given, amount));
        (isA ? progressA : progressB)->value = Fraction(given, amount);
    }
    const bool hasB = !donationItemB.empty();
    itemContainerB->SetActive(hasB);
    donateContainerB->SetActive(hasB);

    const Inventory required = project->Required();
    const auto fill = [&](const std::string& itemId, ItemDisplay& item, ItemDisplay& donate, TextInputElement& field) {
        if (!itemId.empty()) {
            item.Set(itemId);
            donate.Set(itemId);
        }
        // An item given beyond its cost leaves a negative amount to give.
        const int held = station ? station->inventory.CountOf(itemId) : 0;
        // With 40 still needed and 25 held, 25 is offered; with a need of -5, 0 is.
        const int amount = itemId.empty() ? 0 : std::max(0, std::min(required.CountOf(itemId), held));
        field.defaultText = std::to_string(amount);
        field.SetText(field.defaultText, true, false);
        return amount;
    };
    // The offered amounts are stored as well as shown, so a donation sent without touching the
    // fields gives what they display.
    donationA = fill(donationItemA, *itemIconA, *donateIconA, *donateInputA);
    donationB = fill(donationItemB, *itemIconB, *donateIconB, *donateInputB);
    // A project that asks for credits or chips is paid with them, like any other spending.
    donateButton->SetSpends(cost);
}

int ProjectFundingView::HeldBound(TextInputElement& field, const std::string& itemId) const {
    const int held = station ? station->inventory.CountOf(itemId) : 0;
    // With 30 held, an entry of 45 counts as 30, though the field keeps its text. The inner max
    // keeps the upper bound from falling below 0, as std::clamp needs its bounds in order.
    return std::clamp(ReadCount(field.GetText()), 0, std::max(0, held));
}

void ProjectFundingView::DonateInputA_OnUpdate() {
    donationA = HeldBound(*donateInputA, donationItemA);
}

void ProjectFundingView::DonateInputB_OnUpdate() {
    donationB = donationItemB.empty() ? 0 : HeldBound(*donateInputB, donationItemB);
}

void ProjectFundingView::DonateButton_OnClick() {
    // Nothing is sent before a project with an id and at least one cost item has been set.
    if (!project || !project->_id || donationItemA.empty()) {
        return;
    }
    Inventory donation{donationItemA, donationA};
    if (!donationItemB.empty()) {
        donation.Inc(donationItemB, donationB);
    }
    // The answer comes later, when this view may be gone, so the callback is wrapped and not bound
    // to the bare pointer.
    ClientManager::CorporationProjectDonation(*project->_id, donation,
                                              IfAlive(this, &ProjectFundingView::OnDonationResponse));
}

void ProjectFundingView::OnDonationResponse() {
    // The new totals come with the next corporation update, which redraws the panel.
}

void ProjectFundingView::OnEnable() {
    GameEventBehaviour::OnEnable();
    WhileEnabled(donateInputA->OnTextUpdate, &ProjectFundingView::DonateInputA_OnUpdate);
    WhileEnabled(donateInputB->OnTextUpdate, &ProjectFundingView::DonateInputB_OnUpdate);
    WhileEnabled(donateButton->OnClick, &ProjectFundingView::DonateButton_OnClick);
}

void ProjectProgressView::Set(const CorporationProject& corporationProject) {
    project = corporationProject;
    timerText->Set(project->production.end, TimestampText::DisplayMode::TimeUntilDayHour);
    // Run once by hand, so that the bar and button fit the new project at once and not only after
    // the next update.
    OnUpdate();
}

void ProjectProgressView::CollectButton_OnClick() {
    if (!project || !project->_id) {
        return;
    }
    ClientManager::CorporationProjectCollection(*project->_id,
                                                IfEnabled(this, &ProjectProgressView::OnCollectResponse));
}

void ProjectProgressView::OnCollectResponse(const OptionalError& error) {
    // Only a failure is reported; a success changes nothing in this view.
    if (error) {
        GenericPopup::OpenGenericError(*ErrorTextOf(error));
    }
}

void ProjectProgressView::OnEnable() {
    GameEventBehaviour::OnEnable();
    WhileEnabled(collectButton->OnClick, &ProjectProgressView::CollectButton_OnClick);
}

void ProjectProgressView::OnUpdate() {
    // Updates can come before the first Set, when there is no project to read.
    if (!project) {
        return;
    }
    progressBar->value = project->production.Progress();
    // Checked on each update, so the button opens when the production completes without waiting
    // for new data.
    collectButton->SetEnabled(project->production.IsComplete());
}

} // namespace Com::Brenmoor::Talvane::Windows::Corporations
