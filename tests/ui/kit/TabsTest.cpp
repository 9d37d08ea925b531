/*
 * Checks page switching, tab colours, badge text and list stacking on live scene objects. Pages
 * append + or - and their name to one string in the fixture, so a single comparison covers which
 * pages changed and in what order. The other tests build a control or a list and read its parts
 * after some frames have run.
 */
#include "support/ui/InterfaceTest.h"
#include "ui/controls/NotificationPip.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/kit/Kit.h"
#include "ui/lists/ListArea.h"
#include "ui/render/Picture.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/windows/SingleViewController.h"

namespace Com::Brenmoor::Talvane {
namespace {

using namespace Kit;

struct Page : Component {
    Page(std::string& story, std::string name) : story(story), name(std::move(name)) {}
    void OnEnable() override { story += "+" + name; }
    void OnDisable() override { story += "-" + name; }

    std::string& story;
    std::string name;
};

class Tabs : public InterfaceTest {
protected:
    Ref<Page> AddPage(const std::string& name) {
        SceneObject& object = SceneObject::Create(name);
        // Deactivated before the component is added, so that OnEnable does not run yet and the
        // story starts empty.
        object.SetActive(false);
        return object.Add<Page>(story, name);
    }

    std::string story;
};

TEST_F(Tabs, TheOldPageIsHiddenBeforeTheNewIsShownAndTheCurrentOneIsLeftAlone) {
    const Ref<Page> first = AddPage("first");
    const Ref<Page> second = AddPage("second");
    const SingleViewController pages(first, second);

    pages.Show(second);
    pages.Show(first);
    pages.Show(first);
    // A page the controller was not given still hides the current one but is not shown itself: the
    // story gains -first and no +stranger.
    pages.Show(AddPage("stranger"));
    EXPECT_EQ(story, "+second-second+first-first");
}

TEST_F(Tabs, ATabEasesTowardTheColoursOfItsNewState) {
    UISubmenuButton& tab = *Instantiate(Tab("Fleet")).Get<UISubmenuButton>();
    tab.SetDisabled();
    // Lets the disabled colours settle, so the next ease starts from a known 0.3.
    Advance(5);
    EXPECT_NEAR(tab.labelText->Color().r, 0.3, 1e-3);
    EXPECT_NEAR(tab.highlight->Color().a, 0, 1e-3);

    tab.SetHighlight();
    Advance(1, 0.01);
    // After one second the label has covered about 86% of the way from 0.3 to 1, which is 0.902;
    // the highlight moves faster and has covered about 95%.
    EXPECT_NEAR(tab.labelText->Color().r, 0.3 + 0.7 * 0.86, 0.02);
    EXPECT_NEAR(tab.highlight->Color().a, 0.95, 0.02);
    Advance(5);
    EXPECT_NEAR(tab.labelText->Color().r, 1, 1e-3);
}

TEST_F(Tabs, ABadgeCountsToNinetyNineAndHidesAtZero) {
    NotificationPip& pip = *Instantiate(Pip()).Get<NotificationPip>();
    // The first entry names the tuple type and the others take it over. Counts above 99 read 99+
    // with or without andMore, and never get a second plus.
    for (const auto& [count, andMore, text] :
         {std::tuple(7, true, "7+"), {99, false, "99"}, {100, false, "99+"}, {1234, true, "99+"}}) {
        pip.Set(count, andMore);
        EXPECT_TRUE(pip.Object().IsActiveSelf());
        EXPECT_EQ(pip.countText->Text(), text);
    }
    pip.Set(0, true);
    EXPECT_FALSE(pip.Object().IsActiveSelf());
}

TEST_F(Tabs, AListAreaStacksItsItemsByTheirHeightsAndClosesGaps) {
    ListArea& area = SceneObject::Create("List").Add<ListArea>();
    area.verticalSpacing = 0.5F;
    std::vector<Ref<SceneObject>> items;
    for (const float units : {1.0F, 2.0F, 1.0F}) {
        area.Add(*items.emplace_back(Instantiate(Swatch(Skin::Flat).Size(units * Theme::PixelsPerUnit))));
    }
    // Each item starts below the previous one's height plus the spacing: 1 + 0.5 = 1.5, then 1.5 +
    // 2 + 0.5 = 4.
    EXPECT_NEAR(items[1]->LocalPosition().y, -1.5, 1e-3);
    EXPECT_NEAR(items[2]->LocalPosition().y, -4, 1e-3);

    area.Remove(*items[1]);
    Step();
    EXPECT_FALSE(items[1]);
    EXPECT_NEAR(items[2]->LocalPosition().y, -1.5, 1e-3);
}

} // namespace
} // namespace Com::Brenmoor::Talvane
