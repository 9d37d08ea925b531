#include "runtime/URIHandler.h"
#include "support/ui/ItemsTest.h"
#include "windows/social/users/UserProfilePopup.h"
#include "windows/social/users/UsersTemplates.h"

#include <gmock/gmock.h>

namespace Com::Brenmoor::Talvane {
namespace {

using namespace Kit;

class NameLinks : public ItemsTest, public testing::WithParamInterface<Surface> {
protected:
    NameLinks() {
        Windows::Users::RegisterUserWindows();
        Windows::Users::UserProfilePopup::UserId.clear();
    }

    /// Whether a player's profile has opened; it is closed again, since it would cover the rest.
    bool OpenedUserProfile() {
        player.Wait(0.2);
        const Ref<Windows::Users::UserProfilePopup> popup = Player::Find<Windows::Users::UserProfilePopup>();
        if (!popup) {
            return false;
        }
        popup->Close();
        player.Wait(0.1);
        return Windows::Users::UserProfilePopup::UserId == "Mira#12";
    }
    /// Whether a corporation's profile has been asked for. Its window is not registered here, so it is asked for in
    /// vain, and the complaint names it.
    bool OpenedCorporationProfile() { return log.Take("CorporationProfilePopup") > 0; }

    std::vector<std::string> links;
    ScopedSubscription linkWatch{
        URIHandler::OnInternalURI.Add([this](const std::string& link) { links.push_back(link); })};
};

TEST_P(NameLinks, ATapOnANameInATextOpensThatProfile) {
    Ref<BaseTextDisplay> user;
    Ref<BaseTextDisplay> corporation;
    Show(Column({Body("{@Mira#12}").WithLinks().Bind(user), Body("{#Iron Meridian}").WithLinks().Bind(corporation)})
             .Align(Place::Center)
             .Gap(8),
         GetParam());

    player.Tap(user);
    EXPECT_TRUE(OpenedUserProfile());
    EXPECT_FALSE(OpenedCorporationProfile());
    EXPECT_THAT(links, testing::ElementsAre("user/Mira#12"));
    player.Tap(corporation);
    EXPECT_TRUE(OpenedCorporationProfile());
    // The controller, which hears the link first, complains that the popup is not registered, so the link stops there.
}

TEST_P(NameLinks, ANameDisplayOpensItsProfileOnlyIfThereIsOne) {
    Ref<UsernameDisplay> user;
    Ref<AllianceNameDisplay> corporation;
    Show(Column({PlayerName().Bind(user), CorporationName().Bind(corporation)}).Gap(8), GetParam());

    user->Set("_Xeno");
    player.Tap(user);
    for (const std::optional<std::string>& none : {std::optional<std::string>(), std::optional<std::string>("")}) {
        corporation->Set(none);
        EXPECT_EQ(corporation->Get<BaseTextDisplay>()->OriginalText(), "{T:User_NoAlliance}");
        player.Tap(corporation);
    }
    EXPECT_FALSE(OpenedUserProfile() || OpenedCorporationProfile());

    user->Set("Mira#12");
    corporation->Set("Iron Meridian");
    player.Tap(user);
    EXPECT_TRUE(OpenedUserProfile());
    player.Tap(corporation);
    EXPECT_TRUE(OpenedCorporationProfile());
}

INSTANTIATE_TEST_SUITE_P(Surfaces, NameLinks, testing::Values(Surface::World, Surface::Canvas),
                         [](const auto& info) { return info.param == Surface::World ? "World" : "Canvas"; });

} // namespace
} // namespace Com::Brenmoor::Talvane
