/*
 * Writes two lines, one for the required research and one for the required module, each as a name
 * with its level or as a muted text for none. Opening goes through the controller, which hands the
 * requirements to `Set`.
 */
#include "ui/windows/RequirementsPopup.h"

#include "base/Format.h"
#include "model/codex/CodexDefinition.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/StringExtensions.h"
#include "ui/windows/GameWindowController.h"

namespace Com::Brenmoor::Talvane {
namespace Windows {
namespace {

std::string NoRequirement() {
    return StringExtensions::ColorMuted("{T:Requirements_None}");
}

/// Levels are stored from 0 and shown from 1.
std::string AtLevel(const std::string& name, int level) {
    // The doubled braces come out as single ones, so a stored level of 2 is passed on as
    // {T:Stats_Level|level:3}.
    return name + " " + StringExtensions::ColorLevel(Format("{{T:Stats_Level|level:{0}}}", level + 1));
}

} // namespace

void RequirementsPopup::Set(const Requirements& requirements) {
    const auto& research = requirements.research;
    // The definition is looked up only for a requirement that is present, and its id must have
    // one. Both texts are written on every call, so nothing from an earlier filling stays.
    researchItem->SetText(research
                              ? AtLevel(CodexDefinition::GetResearchDefinition(research->_id)->name, research->level)
                              : NoRequirement());
    const auto& module = requirements.module;
    moduleText->SetText(module ? AtLevel(CodexDefinition::GetModuleDefinition(module->_id)->name, module->level)
                               : NoRequirement());
}

} // namespace Windows

void GameWindowController::OpenRequirementsPopup(const Requirements& requirements) {
    FillAndOpenWindow<Windows::RequirementsPopup>([&](auto& popup) { popup.Set(requirements); });
}

} // namespace Com::Brenmoor::Talvane
