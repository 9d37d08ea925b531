#include "windows/social/chat/ChatTemplates.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/UiRect.h"
#include "model/social/ChatMessage.h"
#include "tutorials/TutorialPlacement.h"
#include "tutorials/region/RegionTutorials.h"
#include "ui/alerts/ToastFreeArea.h"
#include "ui/controls/NotificationPip.h"
#include "ui/items/AllianceNameDisplay.h"
#include "ui/kit/Forms.h"
#include "ui/kit/Items.h"
#include "ui/kit/Kit.h"
#include "ui/layout/ScreenCover.h"
#include "ui/text/TimestampText.h"
#include "ui/text/UsernameDisplay.h"
#include "windows/social/chat/ChatList.h"
#include "windows/social/chat/ChatPanel.h"
#include "windows/social/chat/ChatTab.h"

namespace Com::Brenmoor::Talvane::Windows::Chat {
namespace {

using namespace Kit;

constexpr float DrawerWidth = 664;
/// Above the home screen's menu, which on a 5:4 screen begins where the open drawer's toggle would stand.
constexpr float ToggleLift = 112;

Node LineTemplate(ChatItem& line) {
    return Column({
                      Row({
                              PlayerName().Bind(line.sender),
                              CorporationName(TextRole::Caption).Bind(line.corporation),
                              Spacer(),
                              Icon("language").Size(26).Tint(Tone::Accent).Bind(line.translationIcon),
                              Caption().With<TimestampText>().Bind(line.timeStamp),
                          })
                          .Gap(1.5F),
                      Paragraph().WithLinks().Bind(line.body),
                  })
        .Gap(0.5F)
        .Padding(2, 1.5F)
        .On(Skin::Card);
}

Node ListTemplate(ChatList& list) {
    list.canvas = list.Object().Add<Canvas>(CanvasSpace::World);
    return Scroll(Column({Template(list.chatItemTemplate, LineTemplate)}).Justify(Place::End)).Bind(list.scrollRect);
}

Node ChannelTab(const char* icon) {
    return Widget("ChannelTab", [icon](const Site& site) {
        ChatTab& tab = site.object.Add<ChatTab>();
        // The tab of a channel that the player lacks explains how to get one.
        tab.allowClickOnDisabled = true;
        return Stack({Icon(icon).At(Anchor::Center).Bind(tab.icon)})
            .Height(Theme::TouchTarget)
            .On(Skin::Card)
            .Tappable()
            .Over(Pip().Bind(tab.pip));
    });
}

void HangOffTheLeftEdge(UiRect& drawer) {
    drawer.SetAnchors({0, 0}, {0, 1});
    drawer.SetPivot({0, 0.5F});
    drawer.SetOffsets({-DrawerWidth, 0}, {0, 0});
}

Node PanelTemplate(ChatPanel& panel) {
    panel.toggleLift = ToggleLift;
    const Node drawer =
        Column({
                   Title().Centred().Bind(panel.channelName),
                   Row({
                           ChannelTab("galaxy").Bind(panel.globalButton),
                           ChannelTab("corporation").Bind(panel.corpButton),
                           ChannelTab("help").Bind(panel.newPlayerButton),
                           ChannelTab("members").Bind(panel.groupAButton),
                           ChannelTab("members").Bind(panel.groupBButton),
                           ChannelTab("members").Bind(panel.groupCButton),
                       })
                       .Justify(Place::Stretch),
                   Stack({
                             View(panel.chatList, ListTemplate),
                             Notice("corporation", "{T:Chat_JoinCorporation}").Bind(panel.joinCorpContainer),
                             Notice("members", "{T:Chat_JoinGroup}").Bind(panel.joinCustomContainer),
                         })
                       .Grow(),
                   TextField("{T:Chat_Placeholder}")
                       .Then(Lengths(1, ChatMessage::LongestLine))
                       .Bind(panel.messageInput)
                       .Bind(panel.inputArea),
               })
            .Gap(2)
            .Padding(2.5F)
            .On(Skin::Window)
            .Tappable()
            .With<ToastFreeArea>();

    const Node screen = CanvasScreen(Depth::Drawer, {})
                            .Over(drawer
                                      .Over(Marked(HudIcon("chat").With<ScreenCover>(), "chatButton")
                                                .At(Anchor::BottomRight, 96, 16)
                                                .Bind(panel.toggleButton))
                                      .Configure<UiRect>(HangOffTheLeftEdge)
                                      .Bind(panel.container))
                            .Over(MessageAt("chatMessage", Anchor::BottomLeft, 460, 200));
    return Tutorial<ViewChatTutorial>(screen, [&panel](auto& tutorial, SceneObject& here) {
        // It waits for the first region's tour, which every road into region space passes.
        RequiredTutorial& tour = here.Add<RequiredTutorial>();
        tour.id = "RegionMapTutorial";
        tutorial.required = {tour};
        tutorial.autoPlay = true;
        tutorial.chatPanel = panel;
        tutorial.chatButtonLocation = FindMarker(here, "chatButton");
        tutorial.chatMessageLocation = FindMarker(here, "chatMessage");
    });
}

} // namespace

void CreateChat(SceneObject& hud) {
    SceneObject::Create("Chat").Add<Chats::ChatManager>();
    Instantiate(View(PanelTemplate).Named("ChatPanel"), &hud);
}

} // namespace Com::Brenmoor::Talvane::Windows::Chat
