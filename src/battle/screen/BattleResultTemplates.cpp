/*
 * Lays out the popup that shows how a battle ended: a victory and a defeat verdict, two cards with
 * what was earned, the rewards, and a button that closes it. `BattleResultTemplate` binds these
 * nodes to fields of the popup, so that the popup can fill and show them later, and
 * `RegisterBattleResultPopup` hands the template to the window registry.
 */
#include "battle/screen/BattleResultPopup.h"
#include "ui/kit/Items.h"
#include "ui/kit/Kit.h"

namespace Com::Brenmoor::Talvane::Windows {
namespace {

using namespace Kit;

// The halo is 560 by 220 against a medal of 144, so its tint spreads well past the hexagon on both
// sides.
Node Verdict(const char* icon, std::string text, Tone tone) {
    const Node medal = Node("Medal")
                           .Size(144)
                           .Over(Swatch(Skin::Halo).Tint(tone, 0.4F).Size(560, 220).At(Anchor::Center))
                           .Over(Swatch(Skin::Hexagon).Tint(tone, 0.3F))
                           .Over(Icon(icon).Tint(tone).Size(84).At(Anchor::Center));
    return Column({medal.At(Anchor::Center), Label(TextRole::Display, std::move(text)).Tint(tone).Centred()})
        .Gap(0.5F)
        .Padding(0, 2, 0, 0);
}

// `amount` is the popup's own field; binding the title to it lets the popup write the number in
// later.
Node Earning(const char* icon, std::string caption, Ref<BaseTextDisplay>& amount) {
    const Node words = Column({Caption(std::move(caption)), Title().Bind(amount)});
    return Card(Row({Icon(icon).Size(52).Tint(Tone::Accent), words.Gap(0).Grow()}).Gap(2)).Grow();
}

Node BattleResultTemplate(BattleResultPopup& popup) {
    // Holds the popup by reference, so it may only run while that popup exists.
    const auto closes = [&popup](GenericButton& button) { button.OnClick.Add(&popup, &Window::OnClickClose); };
    const Node content = Column({
        Stack({
            Verdict("trophy", "{T:BattleResult_Victory}", Tone::Warning).Bind(popup.victoryAnimation),
            Verdict("skull", "{T:BattleResult_Defeat}", Tone::Danger).Bind(popup.defeatAnimation),
        }),
        Row({
                Earning("star", "{T:BattleResult_Score}", popup.scoreText),
                Earning("experience", "{T:BattleResult_Experience}", popup.expText),
            })
            .Gap(2),
        Well(RevealedItems().Bind(popup.rewards)).Padding(0, 2, 0, 0),
        TextButton("{T:Button_Accept}").Primary().MinWidth(224).At(Anchor::Center).Configure<GenericButton>(closes),
    });
    return Frame(popup, WindowLayer::Front, FrameSize::Small, "{T:BattleResult_Title}", content.Gap(2));
}

} // namespace

void RegisterBattleResultPopup() {
    RegisterWindow(BattleResultTemplate);
}

} // namespace Com::Brenmoor::Talvane::Windows
