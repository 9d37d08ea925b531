/*
 * Lays out the list of hunts and binds its parts to the fields of BountyView and BountyListItem,
 * which fill and switch them at run time. The view builds its rows from the row template, and each
 * row builds its reward tiles from a template of its own.
 */
#include "windows/social/self/BountyTemplates.h"

#include "ui/controls/GenericButton.h"
#include "ui/controls/ProgressBars.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/input/ScrollingArea.h"
#include "ui/items/ItemDisplay.h"
#include "ui/kit/Items.h"
#include "ui/kit/Kit.h"
#include "ui/render/FadeInCanvasGroup.h"
#include "ui/render/Picture.h"
#include "ui/text/BaseTextDisplay.h"
#include "windows/social/self/BountyView.h"

namespace Com::Brenmoor::Talvane::Windows {
namespace {

using namespace Kit;

Node BountyRowTemplate(BountyListItem& row) {
    // The row must carry a FadeInCanvasGroup, because BountyView fetches it from each row and uses
    // it without a check.
    return Card(Row({
                        Icon("bounty").Size(72).Tint(Tone::Warning),
                        Column({
                                   Caption().Tint(Tone::Warning).Bind(row.levelLabel),
                                   Heading().Bind(row.titleLabel),
                                   Paragraph().Tint(Tone::Muted).Bind(row.descriptionLabel),
                               })
                            .Gap(0.5F)
                            .Grow(),
                        Row({Template(row.rewardTemplate, ItemTile)}).Gap(1),
                        TextButton("{T:Bounty_Accept}").Bind(row.acceptButton),
                    })
                    .Gap(3))
        .Padding(2, 1.5F)
        .With<FadeInCanvasGroup>();
}

} // namespace

Node BountyTemplate(BountyView& view) {
    // Loading text, notice and list share one place. The first two start hidden, and
    // BountyView::RefreshContainers later leaves either the notice or the list active.
    return Stack({
        Body("{T:Bounty_Loading}").Centred().Tint(Tone::Muted).Hidden().Bind(view.loadingObject),
        Notice("bounty", "{T:Bounty_NoneOffered}").Hidden().Bind(view.noBountysObject),
        Column({Template(view.rowTemplate, BountyRowTemplate)}).Gap(1.5F).Bind(view.listObject),
    });
}

} // namespace Com::Brenmoor::Talvane::Windows
