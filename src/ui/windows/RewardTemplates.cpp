/*
 * Builds the node trees of three popups and registers the functions that do so. Each function
 * takes its popup by reference and binds nodes to the popup's fields, which the popup's own `Set`
 * later writes to. A field that `Set` uses therefore needs its binding here. All three are framed
 * on the front layer and share one dismiss button.
 */
#include "ui/windows/RewardTemplates.h"

#include "ui/kit/Items.h"
#include "ui/kit/Kit.h"
#include "ui/windows/ItemRewardsPopup.h"
#include "ui/windows/RequirementsPopup.h"
#include "ui/windows/SubsystemRewardPopup.h"

namespace Com::Brenmoor::Talvane {

namespace {

using namespace Kit;
using namespace Windows;

// The handler is added with the window as its target. `OnClickClose` is virtual, so a popup that
// overrides it gets its own version from this button as well.
Node DismissButton(Window& window) {
    return TextButton("{T:Button_Accept}")
        .Primary()
        .MinWidth(224)
        .At(Anchor::Center)
        .Configure<GenericButton>(
            [&window](GenericButton& button) { button.OnClick.Add(&window, &Window::OnClickClose); });
}

Node ItemRewardsTemplate(ItemRewardsPopup& popup) {
    // The bound tile is the template that `Set` copies. Its parent must be this row, because `Set`
    // scales that parent and puts the copies in it.
    const Node row = Node("Rewards").Height(192).Over(Template(popup.rewardItem, NamedItemTile).At(Anchor::Center));
    // The notice shares a stack with the row and starts hidden; `Set` shows it when the inventory
    // is empty.
    const Node content = Column({
        Body("{T:Rewards_Received}").Tint(Tone::Muted).Centred(),
        Well(Stack({row, Notice("reward", "{T:Rewards_None}").Hidden().Bind(popup.noRewards)})).Padding(0, 3, 0, 1),
        DismissButton(popup),
    });
    return Frame(popup, WindowLayer::Front, FrameSize::Medium, "{T:Title_ItemRewards}", OnCanvas(content.Gap(2)));
}

Node SubsystemRewardTemplate(SubsystemRewardPopup& popup) {
    const Node facts = Column({
        Heading().Bind(popup.nameText),
        Fact("{T:Rewards_Quality}", Value().Bind(popup.qualityText)),
        Fact("{T:Rewards_Type}", Value().Bind(popup.typeText)),
        Fact("{T:Rewards_ShipClass}", Value().Bind(popup.categoryText)),
    });
    // Each call makes a new card bound to the same list. `Set` reaches that list by index with a
    // bounds check, so the number of cards made below limits how many bonuses a subsystem can
    // show.
    const auto bonus = [&popup] { return Card(Body("-").Centred().Bind(popup.bonusText)).Padding(2, 1); };
    const Node content = Column({
        Row({SubsystemTile().Size(160).Bind(popup.icon), facts.Grow()}).Gap(3),
        Section("{T:Rewards_Bonuses}"),
        Column({bonus(), bonus(), bonus()}),
        DismissButton(popup),
    });
    return Frame(popup, WindowLayer::Front, FrameSize::Small, "{T:Title_SubsystemReward}", content.Gap(2));
}

// The text is a reference to the popup's own field, so that binding it here is what `Set` sees
// later.
Node Requirement(const char* icon, std::string caption, Ref<BaseTextDisplay>& text) {
    const Node words = Column({Caption(std::move(caption)), Value().Bind(text)});
    return Card(Row({Icon(icon).Size(56).Tint(Tone::Accent), words.Gap(0).Grow()}).Gap(2));
}

Node RequirementsTemplate(RequirementsPopup& popup) {
    const Node content = Column({
        Requirement("research", "{T:Requirements_Research}", popup.researchItem),
        Requirement("station", "{T:Requirements_Module}", popup.moduleText),
        DismissButton(popup),
    });
    return Frame(popup, WindowLayer::Front, FrameSize::Small, "{T:Shipyard_Requirements}", content.Gap(2));
}

} // namespace

void RegisterRewardPopups() {
    RegisterWindow(ItemRewardsTemplate);
    RegisterWindow(SubsystemRewardTemplate);
    RegisterWindow(RequirementsTemplate);
}

} // namespace Com::Brenmoor::Talvane
