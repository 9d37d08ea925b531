/*
 * Builds the achievement list and the card used for each of its rows, binding every changing part
 * to a field of StatsListItem. The card stacks three states in one place: progress, collect and
 * highest level reached. StatsListItem::Reload fills the bound parts and decides which state is
 * active.
 */
#include "windows/social/self/SelfTemplates.h"

#include "ui/kit/Bars.h"
#include "ui/kit/Items.h"
#include "ui/kit/Kit.h"
#include "windows/social/self/StatsView.h"

namespace Com::Brenmoor::Talvane::Windows::Self {
namespace {

using namespace Kit;

// The figure in the middle is bound to currentValueTexts, as is the one in Collect. That field is
// a vector, so both labels are held and Reload writes the same number to each.
Node Progress(StatsListItem& row) {
    return Column({
                      Bar(Tone::Accent).Height(20).Bind(row.progressBar),
                      Row({Caption().Bind(row.minText), Spacer(), Value().Bind(row.currentValueTexts), Spacer(),
                           Caption().Bind(row.maxText)}),
                  })
        .Gap(0.5F)
        .Bind(row.progressObject);
}

// Takes the place of the progress bar once the stat reaches what the next level requires.
Node Collect(StatsListItem& row) {
    return Row({
                   Icon("check").Size(32).Tint(Tone::Good),
                   Value().Tint(Tone::Good).Bind(row.currentValueTexts),
                   Spacer(),
                   TextButton("{T:Stats_Collect}").Primary().Bind(row.collectButton),
               })
        .Gap(1.5F)
        .Bind(row.collectObject);
}

Node AchievementTemplate(StatsListItem& row) {
    // The prize column is bound as a whole to prizeObject, so its caption disappears together with
    // the tile when no level is left to earn.
    return Row({
                   Icon("achievement").Size(56).Tint(Tone::Warning),
                   Column({
                              Row({Heading().Bind(row.titleText).Grow(), Caption().Bind(row.levelText)}).Gap(1.5F),
                              Stack({
                                  Progress(row),
                                  Collect(row),
                                  Row({Icon("trophy").Size(32).Tint(Tone::Warning), Body("{T:Stats_MaxLevel}")})
                                      .Gap(1)
                                      .Bind(row.maxLevelObject),
                              }),
                          })
                       .Gap(1)
                       .Grow(),
                   Column({Caption("{T:Stats_Prize}").Centred(), WithItemInfo(ItemTile(), false).Bind(row.rewardItem)})
                       .Gap(0.5F)
                       .Width(120)
                       .Bind(row.prizeObject),
               })
        .Gap(2)
        .Padding(2, 1.5F)
        .On(Skin::Card);
}

} // namespace

Node StatsTemplate(StatsView& view) {
    return List(view.statsList, AchievementTemplate, Direction::Down, 1);
}

} // namespace Com::Brenmoor::Talvane::Windows::Self
