/*
 * Drives the game's home screen against a sandbox server and checks what a player would read there
 * and be able to tap. A test sets up the account, world or language, calls StartAtHome, and then
 * changes sandbox data, sends it with one of the fixture's push helpers and reads the controls.
 * Data changed before StartAtHome is already there at login; data changed afterwards reaches the
 * client only through a push or a new login. The push helpers also let the game run on, so the
 * checks after them look at an updated screen.
 */
#include "base/Format.h"
#include "client/managers/MailNotificationCache.h"
#include "client/web/ApiClient.h"
#include "engine/canvas/UiRect.h"
#include "engine/render/Display.h"
#include "engine/scene/Resources.h"
#include "engine/text/TextRenderer.h"
#include "model/codex/ItemIds.h"
#include "net/client/Opcode.h"
#include "platform/services/VendorServices.h"
#include "runtime/GameSettings.h"
#include "sandbox/wire/RecordWriters.h"
#include "startup/home/FleetStatusArea.h"
#include "startup/home/GameMenu.h"
#include "startup/home/NewsTickerDisplay.h"
#include "startup/home/TinyFleetItem.h"
#include "startup/settings/SettingsWindow.h"
#include "support/journeys/JourneyTest.h"
#include "support/journeys/Screen.h"
#include "ui/controls/Buttons.h"
#include "ui/controls/NotificationPip.h"
#include "ui/text/Translation.h"
#include "views/WorldController.h"
#include "views/station/StationModuleSprite.h"
#include "views/station/StationScenery.h"
#include "windows/economy/workshop/WorkshopWindow.h"

namespace Com::Brenmoor::Talvane {
namespace {

using namespace Startup;
using State = GenericButton::State;
using JobState = StationModuleVisualAttachment::State;

class Home : public JourneyTest {
protected:
    // Sends what has changed in the sandbox's station data, then gives the client 0.3 seconds to
    // show it. Checks made right after editing the station, without this call, would still see the
    // old screen.
    void Publish() {
        sandbox.station.PushChanges();
        player.Wait(0.3);
    }

    // Each call sends a freshly built status, so a field the caller leaves out goes out at its
    // default. That is how a test says that no fleet is out or no battle is on. A single frame
    // passes before the caller's checks.
    void PushStatus(const PlayerStatus& status) {
        sandbox.station.Push(Opcode::PlayerStatusPush, Sandbox::ToMessage(status));
        player.Wait(FrameSeconds);
    }

    // The lines travel in a FleetEnd message under the key "newsTicker". The same opcode is the
    // recall request in the fleet panel test, so it does not tell the two uses apart by itself.
    void PushTicker(const std::vector<std::string>& lines) {
        sandbox.station.Push(Opcode::FleetEnd, {{"newsTicker", lines}});
        Settle();
    }

    /// As a player does, in the settings, until that text shows.
    void SwitchToSpanish(std::string_view shown) {
        // The size stays at 1280 by 720 after the return, so a caller that measures another shape
        // has to set it again afterwards.
        Display::SetSize(1280, 720);
        player.Wait(0.5);
        player.Tap(player.WaitFor<GameMenu>()->settingsButton);
        player.WaitFor<SettingsWindow>();
        player.Tap("Español");
        player.Back();
        player.WaitForText(shown);
    }

    // Finds the sprite by its module type and returns the visual it holds now. Tests that change
    // levels call this again after each Publish, because the sprite may then hold another visual.
    // A missing module throws, so a test cannot go on with the wrong object.
    static StationModuleVisual& VisualOf(ModuleType module) {
        for (const Ref<StationModuleSprite>& sprite : Scene::FindAll<StationModuleSprite>()) {
            if (sprite->stationModule == module) {
                return *sprite->current;
            }
        }
        throw std::logic_error("The station has no place for the module");
    }

    /// Empty while it is hidden.
    static std::string PipOf(const Ref<GenericButton>& button) {
        // The button has to be a HudButton that has a pip, since the result of the cast is used
        // unchecked.
        const NotificationPip& pip = *button.As<HudButton>()->notificationPip;
        return pip.Object().IsActiveSelf() ? pip.countText->Text() : "";
    }

    // Only the action differs between callers; the host is the sandbox's own game server and the
    // sector is a made-up name.
    static RegionFleetStatus Flying(FleetAction action) {
        return {.hostname = Sandbox::GameServer::Host, .sectorId = "nowhere", .action = action};
    }
};

// Runs through 16:9, the narrower 5:4 and the wider 21:9. Each module is checked twice, by its
// label and by its sprite, since a player may tap either one.
TEST_F(Home, EveryButtonIsWithinReachOnScreensOfAnyShape) {
    StartAtHome();
    player.Wait(8);
    const std::tuple<const char*, int, int> screens[] = {
        {"home", 1920, 1080}, {"home-5x4", 1280, 1024}, {"home-21x9", 1680, 720}};
    for (const auto& [name, width, height] : screens) {
        Display::SetSize(width, height);
        player.Screenshot(name);
        for (const Ref<HudButton>& button : Scene::FindAll<HudButton>()) {
            EXPECT_TRUE(player.CanTap(button->Object())) << name << ": " << button->Object().Path();
        }
        for (const ModuleType module : EnumValues<ModuleType>()) {
            const StationModuleVisual& visual = VisualOf(module);
            EXPECT_TRUE(player.CanTap(visual.nameAttachment->Object())) << name << ": " << EnumName(module);
            // The visual sits below its sprite in the scene, so the search goes upwards to reach
            // the object that is tapped.
            EXPECT_TRUE(player.CanTap(visual.GetInParents<StationModuleSprite>()->Object()))
                << name << ": " << EnumName(module);
        }
    }
}

// The levels stand at the first and last of each stage: 2 and 4 both give "02", while 5 already
// gives "03". Only the last stage is tested by its first level alone, 14. A shifted threshold
// therefore fails at one of these pairs.
TEST_F(Home, ModulesGrowWithTheirLevels) {
    Station& station = StartAtHome().station;
    const std::pair<int, const char*> stages[] = {{0, "01"}, {1, "01"}, {2, "02"},  {4, "02"}, {5, "03"},
                                                  {8, "03"}, {9, "04"}, {13, "04"}, {14, "05"}};
    for (const auto& [level, stage] : stages) {
        for (StationModule& module : station.modules) {
            module.level = level;
        }
        Publish();
        for (const ModuleType module : EnumValues<ModuleType>()) {
            EXPECT_EQ(VisualOf(module).Object().Name(), Format("Station_{0}_{1}", EnumName(module), stage));
        }
        // Stored levels count from zero and labels from one, so a module at level 4 reads "(5)".
        EXPECT_TRUE(player.Sees(Format("({0})", level + 1)));
        // One visual for each of the five modules: a visual left behind when a stage changes would
        // raise the count.
        EXPECT_EQ(Scene::FindAll<StationModuleVisual>().size(), 5);
    }
    player.Screenshot("home-grown");
}

TEST_F(Home, AModuleLabelTakesATapAtEveryPointOfItsBob) {
    StartAtHome();
    // The station's slow sway and the camera's drift stop, so that only the module's float moves its label.
    for (const Ref<StationSway>& sway : Scene::FindAll<StationSway>()) {
        sway->SetEnabled(false);
    }
    for (const Ref<StationCamera>& camera : Scene::FindAll<StationCamera>()) {
        camera->SetEnabled(false);
    }
    const StationModuleSprite& sprite = *VisualOf(ModuleType::WorkShop).GetInParents<StationModuleSprite>();
    const SceneObject& label = VisualOf(ModuleType::WorkShop).nameAttachment->Object();
    // Waits until the sprite's offset, as a share of FloatHeight, is within 0.05 of the wanted
    // height. The share runs from -1 at the bottom to 1 at the top, and 0.5 accepts 0.45 to 0.55,
    // whether the module is rising or sinking.
    const auto bobTo = [&](float height) {
        player.WaitUntil(Format("the workshop at {0} of its float", height), [&] {
            return std::abs(sprite.container->LocalPosition().y / StationModuleSprite::FloatHeight - height) < 0.05F;
        });
    };
    // A two-hundredth of the label's height, which puts the taps just inside the edges instead of
    // on the border itself.
    const Rect rect = label.Get<UiRect>()->LocalRect();
    const float inset = rect.Height() / 200;
    // Each phase's upper and lower edge, tapped where the float has carried the label farthest from it.
    for (const float height : {1.0F, 0.5F, 0.0F, -0.5F, -1.0F}) {
        bobTo(height);
        // The screen positions are fixed while the label is at this height. The label then moves
        // on, but the points do not: those taken at 1 are tapped when it has sunk to -1.
        const std::array edges{
            Screen::PositionOf(label, {rect.Center().x, rect.max.y - inset, 0}).value(),
            Screen::PositionOf(label, {rect.Center().x, rect.min.y + inset, 0}).value(),
        };
        for (const Vector2& edge : edges) {
            // Waited for before each tap and not once for both, because opening and closing the
            // window lets the float run on.
            bobTo(-height);
            player.TapAt(edge);
            EXPECT_TRUE(player.Find<Windows::Workshop::WorkshopWindow>()) << "at " << height << ", " << edge.y;
            player.Back();
            // The window has to be gone before the next tap, or the next Find could succeed with
            // the window of the tap before.
            player.WaitUntilGone<Windows::Workshop::WorkshopWindow>();
        }
    }
}

TEST_F(Home, AModuleShowsItsFurthestJobUntilThatIsDone) {
    Station& station = Remember().station;
    // Emptied before the login, so that the bay starts without a job and reads "IDLE".
    station.production = {};
    StartAtHome();
    const StationModuleVisual& bay = VisualOf(ModuleType::DroneBay);
    EXPECT_EQ(bay.nameAttachment->stateLabel->Text(), "IDLE");

    // The present is captured once, so all missions are laid out around the same moment. Progress
    // is the time passed over the whole time: 100 minutes ago with 300 left is 100 of 400, or 25%.
    const auto mission = [now = DateTime::UtcNow()](double minutesAgo, double minutesLeft) {
        return DroneProduction{{now - TimeSpan::FromMinutes(minutesAgo), now + TimeSpan::FromMinutes(minutesLeft)},
                               EnumValues<DroneMissionType>().front()};
    };
    station.production.droneL = mission(100, 300);
    // This mission is 300 of 400 minutes along, so its 75% has to win over the 25% of the one
    // above.
    station.production.droneS = mission(300, 100);
    Publish();
    EXPECT_EQ(bay.nameAttachment->stateLabel->Text(), "75%");
    EXPECT_EQ(bay.visualAttachment->CurrentState(), JobState::Busy);
    EXPECT_FALSE(bay.nameAttachment->alertIcon->IsActiveSelf());

    // Six seconds behind it and six ahead, so it starts near 50%, below the 75% already shown. It
    // passes that and finishes within seconds, and the label must then report the finished job
    // although the other two still run.
    station.production.droneM = mission(0.1, 0.1);
    Publish();
    player.WaitForText("100%");
    EXPECT_EQ(bay.visualAttachment->CurrentState(), JobState::Complete);
    EXPECT_TRUE(bay.nameAttachment->alertIcon->IsActiveSelf());
}

TEST_F(Home, PipsAndTheHeaderFollowTheServer) {
    Sandbox::Account& ann = StartAtHome();
    const Ref<GameMenu> menu = player.Find<GameMenu>();
    const std::string crate = ItemIds::Compose(ItemIds::ShipRewardTechCommonID, ItemQuality::Normal);

    // Cleared first, so that nothing from the demo inventory adds to the pip.
    ann.station.inventory = {};
    ann.station.inventory[crate] = 50;
    ann.station.inventory[ItemIds::Ore] = 1234567;
    ann.station.score = 76543;
    Publish();
    // The pip counts the crates and not the whole inventory: the 1,234,567 ore beside them leaves
    // it at 50.
    EXPECT_EQ(PipOf(menu->inventoryButton), "50");
    EXPECT_EQ(menu->inventoryButton->CurrentState(), State::Highlight);
    EXPECT_TRUE(player.Sees("1,234,567"));
    EXPECT_TRUE(player.Sees("76,543"));
    // Of the demo's four pending rewards only one can be collected now; the others are to come, expired or taken.
    constexpr int rewards = 1;
    // New mail and collectable rewards are added together and followed by a plus sign, so two new
    // mails and the one reward would read "3+".
    EXPECT_EQ(PipOf(menu->mailboxButton), Format("{0}+", MailNotificationCache::NewMailCount() + rewards));

    // One crate more than before takes the pip and the highlight away, so 50 and 51 lie on either
    // side of the change.
    ann.station.inventory[crate] = 51;
    Publish();
    EXPECT_EQ(PipOf(menu->inventoryButton), "");
    EXPECT_EQ(menu->inventoryButton->CurrentState(), State::Enabled);
}

TEST_F(Home, TheBannersFollowTheServerAndTheAccount) {
    StartAtHome();
    for (const char* banner : {"EVENT ACTIVE", "SALE ACTIVE", "SECURE YOUR ACCOUNT"}) {
        player.WaitForText(banner);
    }
    // The news does not show as long as an event and a sale are active; it appears below once both
    // lists are empty.
    EXPECT_FALSE(player.Sees("LATEST NEWS"));

    // Events and offers are asked for anew at every login.
    sandbox.world.events.clear();
    sandbox.world.offers.clear();
    sandbox.station.DropConnections();
    // The news text shows that the new login has taken effect. Only after it do the two checks for
    // missing banners mean anything.
    player.WaitForText("LATEST NEWS:\n" + Translation::TranslateString(sandbox.content.news.front().title));
    EXPECT_FALSE(player.Sees("EVENT ACTIVE"));
    EXPECT_FALSE(player.Sees("SALE ACTIVE"));

    player.Tap("SECURE YOUR ACCOUNT");
    player.WaitFor<SettingsWindow>();
    // Links the account by a direct call instead of filling in the window. The reminder goes only
    // some time later, hence the wait below.
    ApiClient::LinkWithEmail("ann@example.org", "secret", [](const JsonData&, const OptionalError&) {});
    player.Back();
    player.WaitUntil("the end of the reminder", [this] { return !player.Sees("SECURE YOUR ACCOUNT"); });
}

TEST_F(Home, TheFleetPanelFollowsTheFleetOutAndBack) {
    Station& station = Remember().station;
    // The fleet is shared with the station, so these edits go into the data that the login
    // delivers. They have to come before StartAtHome.
    const Shared<StationFleet> fleet = station.GetFleet(0);
    fleet->info->name = "";
    // The field holds the damage, not what is left: 74 shows as 26%, and 100 as destroyed. The
    // third ship is taken out of the fleet, so its row has to be hidden.
    fleet->ships.at(0)->repair = 74;
    fleet->ships.at(1)->repair = 100;
    fleet->ships.at(2)->fleet = Ship::NoFleetIndex;
    StartAtHome();
    // A status without a region fleet means that the fleet is not out.
    PushStatus({._id = station._id});
    const Ref<FleetStatusArea> area = player.Find<FleetStatusArea>();
    EXPECT_FALSE(player.Sees("My Fleet"));
    EXPECT_EQ(area->viewFleetButton->CurrentState(), State::Disabled);

    PushStatus({._id = station._id, .regionFleetStatus = Flying(FleetAction::WarpOut)});
    EXPECT_TRUE(player.Sees("My Fleet"));
    // OriginalText still has the colour markup and the translation tag, which lets the test check
    // the colours. Sees, further down, checks the translated word on the screen.
    EXPECT_EQ(area->shipRows[0].repair->OriginalText(), "<color=#FFEB04>26%</color>");
    EXPECT_EQ(area->shipRows[1].repair->OriginalText(), "<color=#FF0000>{T:Home_ShipDestroyed}</color>");
    EXPECT_TRUE(player.Sees("DESTROYED"));
    EXPECT_FALSE(area->shipRows[2].container->IsActiveSelf());
    EXPECT_TRUE(area->warpWarning->IsActiveSelf());

    // The fleet is still warping out, but the battle takes precedence: its warning replaces the
    // warp warning, and the fleet cannot be recalled.
    PushStatus({._id = station._id,
                .regionFleetStatus = Flying(FleetAction::WarpOut),
                .battleFleetStatus = BattleFleetStatus{.battleId = "skirmish"}});
    EXPECT_TRUE(area->attackWarning->IsActiveSelf());
    EXPECT_FALSE(area->warpWarning->IsActiveSelf());
    EXPECT_EQ(area->viewAttackButton->CurrentState(), State::Highlight);
    EXPECT_EQ(area->recallFleetButton->CurrentState(), State::Disabled);
    player.Screenshot("home-fleet");

    PushStatus({._id = station._id, .regionFleetStatus = Flying(FleetAction::Moving)});
    EXPECT_EQ(area->fleetStripe->Color(), (Color{0, 1, 0}));
    // The answer has to be in place before the tap, so that the recall request finds one. The
    // count then proves that one tap sends one request.
    sandbox.station.Answer(Opcode::FleetEnd, {});
    player.Tap("Recall");
    EXPECT_EQ(sandbox.station.Received(Opcode::FleetEnd).size(), 1);

    PushStatus({._id = station._id});
    EXPECT_EQ(area->recallFleetButton->CurrentState(), State::Disabled);
}

TEST_F(Home, AFleetWithoutANameIsCalledSoInTheLanguageChosenLast) {
    Station& station = Remember().station;
    station.GetFleet(0)->info->name = "";
    // Set before the start, so the panel first writes the substitute name in Spanish.
    GameSettings::SetLanguage("ES");
    StartAtHome();
    PushStatus({._id = station._id, .regionFleetStatus = Flying(FleetAction::Moving)});
    EXPECT_TRUE(player.Sees("Mi flota"));

    player.Tap(player.WaitFor<GameMenu>()->settingsButton);
    player.WaitFor<SettingsWindow>();
    player.Tap("English");
    player.Back();
    // No new status is pushed after the switch, so the panel has to rewrite the substitute name
    // because of the language change alone.
    player.WaitForText("My Fleet");
    EXPECT_FALSE(player.Sees("Mi flota"));
}

TEST_F(Home, AShipEntryBlinksOnlyWhenTheShipIsHurt) {
    // A copy, so the damage set below does not reach the account's own ship.
    Ship ship = *StartAtHome().station.GetFleet(0)->ships.at(0);
    const Ref<TinyFleetItem> item = Resources::Instantiate<TinyFleetItem>("TinyFleetItem");
    // The least green of a blink tells white, yellow and red apart.
    for (const auto& [damage, leastGreen] : {std::pair{49, 1.0F}, {50, 0.92F}, {75, 0.0F}}) {
        // The text shows what is left: damage of 49, 50 and 75 reads 51%, 50% and 25%. The blink
        // starts at 50 in yellow, and at 75 it is red.
        ship.repair = damage;
        item->Set(ship);
        // Starts at the most that green can be, so that any blink lowers it. Taking the least over
        // 50 frames makes the result independent of the phase in which the blink begins.
        float green = 1;
        for (int frame = 0; frame < 50; ++frame) {
            Step();
            green = std::min(green, item->repairText->Color().g);
        }
        EXPECT_EQ(item->repairText->Text(), Format("{0}%", 100 - damage));
        EXPECT_NEAR(green, leastGreen, 0.03) << damage;
    }
}

TEST_F(Home, TheTickerTypesWholeCharactersAndTakesTurns) {
    StartAtHome();
    const Ref<NewsTickerDisplay> ticker = player.Find<NewsTickerDisplay>();
    PushTicker({"First", "¡Ñu€!"});

    // Records a text only when it differs from the one before, so the list holds the typing steps
    // however many frames each one lasts.
    std::vector<std::string> shown{ticker->label->Text()};
    for (int frame = 0; frame < 100; ++frame) {
        Step();
        if (ticker->label->Text() != shown.back()) {
            shown.push_back(ticker->label->Text());
        }
    }
    // Typing starts with the second line pushed. Its characters take one to three bytes in UTF-8
    // (the euro sign takes three), so a ticker that cut by bytes would show broken steps between
    // these.
    EXPECT_EQ(shown, (std::vector<std::string>{" ", "¡", "¡Ñ", "¡Ñu", "¡Ñu€", "¡Ñu€!"}));

    // The typed line is still there after four seconds and gone after six. Twelve seconds later it
    // is back at full length, and the other line follows within four.
    player.Wait(4);
    EXPECT_TRUE(player.Sees("¡Ñu€!"));
    player.Wait(2);
    EXPECT_FALSE(player.Sees("¡Ñu€!"));
    player.Wait(12);
    EXPECT_EQ(ticker->label->Text(), "¡Ñu€!");
    player.WaitForText("First", 4);
}

TEST_F(Home, TheTickerTypesATaggedLineInThePlayersLanguage) {
    StartAtHome();
    Translation::SetCurrentLanguage("ES");
    const Ref<NewsTickerDisplay> ticker = player.Find<NewsTickerDisplay>();
    // The tag has to be translated before typing starts: the first step is "T" of "Tienda" and not
    // the opening brace.
    PushTicker({"{T:Home_Store}"});

    std::vector<std::string> shown{ticker->label->Text()};
    for (int frame = 0; frame < 100; ++frame) {
        Step();
        if (ticker->label->Text() != shown.back()) {
            shown.push_back(ticker->label->Text());
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{" ", "T", "Ti", "Tie", "Tien", "Tiend", "Tienda"}));

    PushTicker(sandbox.world.newsTicker);
    // The sandbox has a list of its own and this line need not be the first to be typed, so the
    // wait is longer.
    player.WaitForText("Iron Meridian se ha puesto en marcha", 20);
    player.Screenshot("ticker-es");
}

TEST_F(Home, TheTickerKeepsEachLineToOneWholeLineInEveryLanguageAndShape) {
    StartAtHome();
    const Ref<NewsTickerDisplay> ticker = player.Find<NewsTickerDisplay>();
    for (const char* language : {"EN", "ES"}) {
        // The string_view makes this compare characters; two plain char pointers would compare
        // addresses. English has to come first, as the switch is not undone.
        if (language == std::string_view("ES")) {
            SwitchToSpanish("Tienda");
        }
        for (const std::string& tagged : sandbox.world.newsTicker) {
            // Pushed alone, so no other line can take its turn while the three shapes are
            // measured.
            PushTicker({tagged});
            const std::string line = Translation::TranslateString(tagged);
            player.WaitUntil(
                "the whole line", [&] { return ticker->label->Text() == line; }, 30);
            for (const auto& [shape, width, height] :
                 {std::tuple("", 1280, 1024), {"-16x9", 1280, 720}, {"-21x9", 1680, 720}}) {
                Display::SetSize(width, height);
                player.Wait(0.2);
                const std::string where = Format("{0}{1}: {2}", language, shape, line);
                const TextLayout& lines = ticker->label->TextMesh().Lines();
                // Both checks are needed, since a text that is too long could keep to one line by
                // being cut off.
                EXPECT_EQ(lines.lineCount, 1) << where;
                EXPECT_FALSE(lines.truncated) << where;
                EXPECT_TRUE(Screen::RectOf(*ticker->label->Object().Parent())) << where;
                if (language == std::string_view("ES") && tagged == "{T:Ticker_XenoSignals}") {
                    player.Screenshot(std::string("ticker-one-line-es") + shape);
                }
            }
        }
    }
}

TEST_F(Home, TheModulesLabelsStayApartAndClearOfALongTickerLineAtEveryStage) {
    Sandbox::Account& account = StartAtHome();
    const Ref<NewsTickerDisplay> ticker = player.Find<NewsTickerDisplay>();
    const std::tuple<const char*, int, int> screens[] = {{"", 1280, 720}, {"-5x4", 1280, 1024}};
    // The first level of each stage: the labels at the back rise with their modules, highest at the last.
    const int stages[] = {0, 2, 5, 9, 14};
    for (const char* language : {"en", "es"}) {
        if (language == std::string_view("es")) {
            // The English round ends at level 14, which labels show as 15. The text to wait for
            // depends on that last stage.
            SwitchToSpanish("Laboratorio (15)");
        }
        for (const int level : stages) {
            for (StationModule& module : account.station.modules) {
                module.level = level;
            }
            Publish();
            PushTicker({"{T:Ticker_PyriteSeams}"});
            const std::string line = Translation::TranslateString("{T:Ticker_PyriteSeams}");
            // Measured only once fully typed, when the line is at its longest.
            player.WaitUntil(
                "the whole line", [&] { return ticker->label->Text() == line; }, 30);
            for (const auto& [shape, width, height] : screens) {
                Display::SetSize(width, height);
                player.Wait(0.2);
                const std::string where = Format("{0}{1} at level {2}", language, shape, level);
                // The panel that the line is written on.
                const Rect shown = Screen::RectOf(*ticker->label->Object().Parent()).value();
                std::vector<std::pair<ModuleType, Rect>> labels;
                for (const ModuleType module : EnumValues<ModuleType>()) {
                    const Rect label = Screen::RectOf(VisualOf(module).nameAttachment->Object()).value();
                    EXPECT_FALSE(shown.Overlaps(label)) << where << ": " << EnumName(module);
                    labels.emplace_back(module, label);
                }
                // Apart by a step of the spacing, so that no two panels touch.
                constexpr float Gap = 8;
                // Starting b after a compares each pair once and no label with itself.
                for (std::size_t a = 0; a < labels.size(); ++a) {
                    for (std::size_t b = a + 1; b < labels.size(); ++b) {
                        // One of the two is widened by the gap on every side, which is enough for
                        // the pair. Labels in the same row that end at 200 and start at 206 would
                        // fail, since the widened one reaches 208.
                        const Rect grown{labels[a].second.min - Gap, labels[a].second.max + Gap};
                        EXPECT_FALSE(grown.Overlaps(labels[b].second))
                            << where << ": " << EnumName(labels[a].first) << " and " << EnumName(labels[b].first);
                    }
                }
                if (level == stages[std::size(stages) - 1]) {
                    player.Screenshot(Format("home-labels-{0}{1}", language, shape));
                }
            }
        }
    }
}

TEST_F(Home, IsReachedWithNothingButTheRequiredKeys) {
    // The lists and tables are present but empty, so the client has to open the home screen
    // without a single definition to look up.
    sandbox.world.codexMessage = MessageDictionary::FromJson(R"({
        "hash": "bare", "spc": 1, "sprc": 1, "items": {}, "shipDefinitions": {}, "hardpointDefinitions": {},
        "consumableDefinitions": {}, "moduleDefinitions": {}, "riggingDefinitions": [], "craftingDefinition": [],
        "researchDefinitions": [], "achievementDefinitions": [], "shipPurchaseDefinitions": [],
        "shipUpgradeDefinitions": [], "instantMissions": [], "fleetSlotDefinitions": [], "forgeItemDefinitions": [],
        "buildings": {"modules": [], "citadels": []},
        "subsystemCodex": {"equipCosts": [], "equipMulti": [], "mergeCosts": [], "mergeQualityMulti": []},
        "dailyMissionDefinitions": {"dgd": [], "mrr": 0, "drl": []}, "craftingQualitySettings": [],
        "diplomacySettings": {"minAgeSecs": 0, "minMembers": 0, "maxWarsOut": 0, "maxAlliances": 0,
                              "minRepeatRequestSecs": 0},
        "leagueDefinition": {"b": []}, "shipRepairCostMulti": 1, "shipRepairTimeMulti": 1, "r_baow": false,
        "mfl": 1, "mfoe": 0, "src": 0, "fbminp": 0, "fbmaxp": 0, "fbt": 0})")
                                     .value();
    const MessageDictionary station = MessageDictionary::FromJson(R"({
        "i": "Ann", "ml": 0, "c": 0, "d": 639000000000000000, "s": {}, "p": {}, "v": {}, "su": [], "m": [], "h": {},
        "ah": {}, "r": {"expS": 0, "expM": 0, "expL": 0}, "fb": {"s": {}, "f": []}, "k": [], "bf": 0, "o": null,
        "mi": {"_id": 0, "complete": false}, "dm": [0, 0, false, 0, 0, 0, ["ore", 0]]})")
                                          .value();
    // Replaces the station in each message that carries one, so later updates cannot bring the
    // full demo station back; other messages pass unchanged. The station is captured by value
    // because the sandbox outlives this test's local variable.
    sandbox.station.OnCollectChanges.Add([station](Sandbox::Session&, MessageDictionary& message) {
        if (message.ContainsKey("station")) {
            message.Set("station", station);
        }
    });
    // Beyond the login, this server knows no request at all.
    for (int opCode = 0; opCode <= UINT8_MAX; ++opCode) {
        sandbox.station.On(static_cast<Opcode>(opCode), nullptr);
    }
    // As for the client alone, which has no store, game services or analytics.
    VendorServices::Current() = VendorServices::Unavailable();

    StartAtHome();
    // Gives delayed work and unanswered requests time to go wrong before the test checks that the
    // player is still at home.
    player.Wait(10);

    EXPECT_TRUE(WorldController::IsViewingHome());
    // A module stored at level 0 would read 1, as in the tests above; this bare station gives the
    // label a plain 0.
    EXPECT_TRUE(player.Sees("ResearchLab (0)"));
    player.Screenshot("home-bare");
}

} // namespace

} // namespace Com::Brenmoor::Talvane
