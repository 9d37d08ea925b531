/*
 * Gives each introduction a type of its own while the behaviour stays in one base class. A
 * member's constructor hands its id to the base, which keeps it, reports it as the tutorial's
 * identity and finds the lines with it when the tutorial begins. Adding an introduction therefore
 * takes two steps: a member here, and a row with the same id in the table. The compiler does not
 * tie the two together, so a mismatch shows only when the tutorial begins.
 */
#pragma once

#include "tutorials/TutorialBehaviour.h"

#include <string>
#include <string_view>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// Introduces a feature the first time a young station opens its window: the advisor speaks a few lines, and the tap
/// after the last one ends it. It lies in the template of the window or page it explains and plays by itself; closing
/// that window in the middle of the conversation counts it as viewed.
///
/// The members differ only in their id; their lines are looked up from the table beside `Messages`.
class IntroductionTutorial : public TutorialBehaviour {
public:
    // Final, so that the id reported to others is the same one that `OnBegin` looks its lines up
    // with.
    std::string_view ID() const final { return id; }
    // Left open to overriding, unlike the id; the workshop's pages replace it.
    std::string_view EditorHelpInfo() const override { return "New Conversation"; }

    /// The advisor's lines, in the order they are spoken: translation tags and the markup of the text display.
    static std::vector<std::string> Messages(std::string_view id);

protected:
    // Protected, so that it is reached only through a derived class that names its id. `autoPlay`
    // is switched on here for the whole family.
    explicit IntroductionTutorial(std::string_view id) : id(id) { autoPlay = true; }

    // Throws `std::logic_error` before a prompt is set when the id has no row.
    void OnBegin() override;

private:
    // A view that owns no text: it has to be given a string literal, as the members do, or text
    // that outlives the object.
    std::string_view id;
};

// The mail window and its pages.
class Mail_InfoTutorial final : public IntroductionTutorial {
public:
    // The ids do not follow the class names: this one is `MailMain`, not `Mail_Info`. Search the
    // table for the id and not for the class.
    Mail_InfoTutorial() : IntroductionTutorial("MailMain") {}
};
class Mail_FeedTutorial final : public IntroductionTutorial {
public:
    Mail_FeedTutorial() : IntroductionTutorial("MailFeed") {}
};
class Mail_RewardsTutorial final : public IntroductionTutorial {
public:
    Mail_RewardsTutorial() : IntroductionTutorial("MailRewards") {}
};

// Trade and the station.
class Market_InfoTutorial final : public IntroductionTutorial {
public:
    Market_InfoTutorial() : IntroductionTutorial("MarketInfo") {}
};
class DroneBayTutorial final : public IntroductionTutorial {
public:
    DroneBayTutorial() : IntroductionTutorial("DroneBayMain") {}
};
class Bounty_InfoTutorial final : public IntroductionTutorial {
public:
    // Its row holds two lines, so the conversation ends after the second.
    Bounty_InfoTutorial() : IntroductionTutorial("BountyMain") {}
};
class Bounty_PlaceTutorial final : public IntroductionTutorial {
public:
    // One line, joined from three translation tags when the table is built.
    Bounty_PlaceTutorial() : IntroductionTutorial("PlaceBounty") {}
};
class ControlCenter_InfoTutorial final : public IntroductionTutorial {
public:
    // Two lines, numbered in their tags, while the id itself carries no number.
    ControlCenter_InfoTutorial() : IntroductionTutorial("ControlCenter") {}
};
class Research_InfoTutorial final : public IntroductionTutorial {
public:
    // The longest of the introductions, with three lines in its row.
    Research_InfoTutorial() : IntroductionTutorial("ResearchMain") {}
};
/// The workshop's two pages say nothing to whoever places them.
class Workshop_CraftTutorial final : public IntroductionTutorial {
public:
    Workshop_CraftTutorial() : IntroductionTutorial("WorkshopMain") {}
    // An empty view in place of the base's text. Its data pointer is null, so go by its length and
    // do not read it as a C string.
    std::string_view EditorHelpInfo() const override { return {}; }
};
class Workship_ForgeTutorial final : public IntroductionTutorial {
public:
    // The tag in its row is numbered, `Tutorial_ForgeMain1`, yet the row holds just this one line.
    Workship_ForgeTutorial() : IntroductionTutorial("ForgeMain") {}
    std::string_view EditorHelpInfo() const override { return {}; }
};
class Inventory_InfoTutorial final : public IntroductionTutorial {
public:
    Inventory_InfoTutorial() : IntroductionTutorial("InventoryMain") {}
};
class Inventory_SubsystemTutorial final : public IntroductionTutorial {
public:
    // A separate id from `InventoryMain`, so each of the two is introduced on its own.
    Inventory_SubsystemTutorial() : IntroductionTutorial("InventorySubs") {}
};
class ScrapItem_InfoTutorial final : public IntroductionTutorial {
public:
    ScrapItem_InfoTutorial() : IntroductionTutorial("ScrapItemMain") {}
};
class ScrapShip_InfoTutorial final : public IntroductionTutorial {
public:
    ScrapShip_InfoTutorial() : IntroductionTutorial("ScrapShipMain") {}
};
class StoreTutorial final : public IntroductionTutorial {
public:
    StoreTutorial() : IntroductionTutorial("StoreMain") {}
};
class Purchases_InfoTutorial final : public IntroductionTutorial {
public:
    Purchases_InfoTutorial() : IntroductionTutorial("PurchasesMain") {}
};

// Buildings of region space.
class Buildings_InfoTutorial final : public IntroductionTutorial {
public:
    Buildings_InfoTutorial() : IntroductionTutorial("BuildingInfo") {}
};
class BuildingModule_InfoTutorial final : public IntroductionTutorial {
public:
    BuildingModule_InfoTutorial() : IntroductionTutorial("BuildingModule") {}
};
class CreateBuilding_InfoTutorial final : public IntroductionTutorial {
public:
    CreateBuilding_InfoTutorial() : IntroductionTutorial("CreateBuilding") {}
};

// Corporations.
class CorpCreate_InfoTutorial final : public IntroductionTutorial {
public:
    CorpCreate_InfoTutorial() : IntroductionTutorial("CorpCreate") {}
};
class Corporation_InfoTutorial final : public IntroductionTutorial {
public:
    // The tag in this row is also the one that the diplomacy row speaks, so a change to that
    // translation changes both.
    Corporation_InfoTutorial() : IntroductionTutorial("CorpInfo") {}
};
class Corporation_MembersTutorial final : public IntroductionTutorial {
public:
    Corporation_MembersTutorial() : IntroductionTutorial("CorpMembers") {}
};
class CorpMember_InfoTutorial final : public IntroductionTutorial {
public:
    // One letter short of `CorpMembers` above. The lookup compares whole ids, so neither is taken
    // for the other.
    CorpMember_InfoTutorial() : IntroductionTutorial("CorpMember") {}
};
class Corporation_DiplomacyTutorial final : public IntroductionTutorial {
public:
    // Has an id of its own, so it is viewed separately from the info tab even though both say the
    // same words.
    Corporation_DiplomacyTutorial() : IntroductionTutorial("CorpDiplomacy") {}
};
class Corporation_FeedTutorial final : public IntroductionTutorial {
public:
    Corporation_FeedTutorial() : IntroductionTutorial("CorpFeed") {}
};
class Corporation_OutpostsTutorial final : public IntroductionTutorial {
public:
    Corporation_OutpostsTutorial() : IntroductionTutorial("CorpOutposts") {}
};
class Corporation_ProjectsTutorial final : public IntroductionTutorial {
public:
    Corporation_ProjectsTutorial() : IntroductionTutorial("CorpProjects") {}
};
class CorpProfile_InfoTutorial final : public IntroductionTutorial {
public:
    CorpProfile_InfoTutorial() : IntroductionTutorial("CorpProfileInfo") {}
};
class CorpProfile_MembersTutorial final : public IntroductionTutorial {
public:
    CorpProfile_MembersTutorial() : IntroductionTutorial("CorpProfileMembers") {}
};
class CorpProfile_DiplomacyTutorial final : public IntroductionTutorial {
public:
    // The id is shortened to `CorpProfileDiplo`; with the full word the lookup would find no row.
    CorpProfile_DiplomacyTutorial() : IntroductionTutorial("CorpProfileDiplo") {}
};

// Missions, news and scores.
class Missions_InfoTutorial final : public IntroductionTutorial {
public:
    Missions_InfoTutorial() : IntroductionTutorial("MissionInfo") {}
};
class News_InfoTutorial final : public IntroductionTutorial {
public:
    News_InfoTutorial() : IntroductionTutorial("NewsMain") {}
};
class News_EventsTutorial final : public IntroductionTutorial {
public:
    // The news pages share no prefix in their ids: this is `EventListMain`, and the next two are
    // `RoadmapMain` and `StatsMain`.
    News_EventsTutorial() : IntroductionTutorial("EventListMain") {}
};
class News_RoadmapTutorial final : public IntroductionTutorial {
public:
    News_RoadmapTutorial() : IntroductionTutorial("RoadmapMain") {}
};
class News_StatsTutorial final : public IntroductionTutorial {
public:
    News_StatsTutorial() : IntroductionTutorial("StatsMain") {}
};
class Scores_InfoTutorial final : public IntroductionTutorial {
public:
    Scores_InfoTutorial() : IntroductionTutorial("ScoresMain") {}
};
class PvPChallenge_InfoTutorial final : public IntroductionTutorial {
public:
    // Matching is case-sensitive: `PvpMain` finds its row, while `PvPMain`, spelled as in the
    // class name, would throw.
    PvPChallenge_InfoTutorial() : IntroductionTutorial("PvpMain") {}
};

// The account.
class EmailLink_InfoTutorial final : public IntroductionTutorial {
public:
    // The id has no `Main` or `Info` ending, and its row has it the same way.
    EmailLink_InfoTutorial() : IntroductionTutorial("EmailLink") {}
};

} // namespace Com::Brenmoor::Talvane
