/*
 * Drives the chat verification and referral panels with scripted taps while server replies are
 * held or faked. The outcome is read from the screen, the verification service, the recorded
 * analytics and the URLs that the phone was asked to open. The fixture listens for URLs from its
 * constructor on, and its helpers reach a panel through its card on the home panel. Settings that
 * a restart should pick up are written before it, while the live-update cases write to the
 * database with the panel already open.
 */
#include "Pelto/PeltoServices.h"
#include "Pelto/Service/DiscordVerifyService.h"
#include "Sandbox/World.h"
#include "support/ScreenFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Pelto::UI::Arcade {
namespace {

using namespace testing;

class ChatAndReferralPanelsTest : public Testing::ScreenFixture {
protected:
    // Starts from the game bar, so the home panel must be closed when this is called. The card is
    // scrolled into view before the tap, and the last wait lets the panel settle before the
    // caller's next step.
    void OpenCard(std::string_view card, std::string_view panel) {
        Play(fmt::format(
            "tap #GameBar/MenuButton\nuntil #HomePanel\nwait 1\nscroll #{0}\ntap #{0}\nuntil #{1}\nwait 0.6", card,
            panel));
    }
    void OpenChatPanel() { OpenCard("DiscordButton", "DiscordVerifyPanel"); }
    void OpenReferralPanel() { OpenCard("ReferralCard", "ReferralPanel"); }

    ChatAndReferralPanelsTest() {
        _opening = Sandbox::World::Current().phone.UrlOpened.Connect(
            [this](const std::string& url) { _opened.push_back(url); });
    }

    static std::string Code() { return Sdk().Services().DiscordVerifyService().VerificationCode().Value(); }
    // Returns the details of the matching events in the order they were recorded, so index 0 is
    // the oldest one.
    static std::vector<Dynamic> Events(std::string_view name) {
        std::vector<Dynamic> found;
        for (const auto& event : Sandbox::World::Current().cloud.Analytics().Events())
            if (event.name == name) found.push_back(event.details);
        return found;
    }

    std::vector<std::string> _opened;
    // Members are destroyed in reverse order, so the connection goes before the vector that its
    // callback writes to.
    Connection _opening;
};

TEST_F(ChatAndReferralPanelsTest, OnlyTheWayToTheChatKeepsTheCodeAndAnalyticsNeverHearIt) {
    OpenChatPanel();
    // Waiting for the code first matters: leaving before it arrived would make the empty value
    // below prove nothing.
    Play("until #ChatCode\nback\nwait 1");
    EXPECT_EQ(Code(), "");

    Play("tap #DiscordButton\nuntil #DiscordVerifyPanel\nwait 0.6\ntap #VerifyOnDiscord\nuntil \"Send code\"");
    EXPECT_NE(Code(), "");
    ASSERT_THAT(Events("discord_verify"), SizeIs(1));
    // The service holds a code at this point, as the check above shows, yet the event carries an
    // empty one.
    EXPECT_EQ(Events("discord_verify")[0]["code"], "");
}

TEST_F(ChatAndReferralPanelsTest, WhereVerifyingIsOffTheCardOnlyLeadsToTheGamesChat) {
    Sandbox::World::Current().state.ledger.Set("bootup/gameBootupConfig/canVerifyOnDiscord", false);
    Play("restart\nuntil #GameBar/MenuButton\nwait 2\ntap #GameBar/MenuButton\nuntil #HomePanel\nwait 1");
    std::string opened;
    // Declared after the string it writes to, so the listener is destroyed first.
    const Connection listening =
        Sandbox::World::Current().phone.UrlOpened.Connect([&](const std::string& url) { opened = url; });
    Play("absent #DiscordCard\nscroll #CommunityCard\ntap #CommunityButton\nwait 0.5\nexpect #HomePanel");

    EXPECT_THAT(opened, HasSubstr("chat.example.com/velmora"));
    ASSERT_THAT(Events("external_link"), SizeIs(1));
    EXPECT_EQ(Events("external_link")[0]["link_name"], "discord");
}

TEST_F(ChatAndReferralPanelsTest, NothingCanBeCopiedOrSentBeforeTheCodeArrives) {
    // The hold must be in place before the panel opens, or the code could arrive before the two
    // taps. Both taps must then do nothing: no copy notice, no sheet and the panel still there.
    // Once released, the same copy button works.
    Play("net hold /api/v0/user/discord/generate-code");
    OpenChatPanel();
    Play(R"(tap #CopyCode
        tap #VerifyOnDiscord
        wait 0.5
        expect #DiscordVerifyPanel
        absent "Copied"
        absent #SandboxSheet
        net release
        until #ChatCode
        tap #CopyCode
        expect "Copied")");
    EXPECT_THAT(_opened, IsEmpty());
    EXPECT_THAT(Events("discord_verify"), IsEmpty());
}

TEST_F(ChatAndReferralPanelsTest, ARefusalIsShownOnlyWhileThePanelIsOpen) {
    // The refusal sits in the body: the HTTP status is 200, and the "status" field of 500 is what
    // makes it a failure.
    Play(R"(net reply /api/v0/user/discord/generate-code 200 {"status": 500, "msg": "Busy"})");
    OpenChatPanel();
    Play("until \"No code right now\"\ntap \"OK\"\nwait 0.5\nexpect #DiscordVerifyPanel");
    EXPECT_EQ(Code(), "");

    // Here the refusal is held until the panel has closed. The wait after the release gives a late
    // alert time to appear, without which the final check could pass too early.
    Play(R"(
        back
        wait 1
        net hold /api/v0/user/discord/generate-code
        net reply /api/v0/user/discord/generate-code 200 {"status": 500, "msg": "Busy"}
        tap #DiscordButton
        until #DiscordVerifyPanel
        wait 0.6
        back
        wait 1
        net release
        wait 1
        absent "No code right now"
    )");
}

TEST_F(ChatAndReferralPanelsTest, AVerificationWhileThePanelIsOpenTakesTheRewardAway) {
    OpenChatPanel();
    // The reward and the step numbered "4." go together when the id is written, without the panel
    // being reopened.
    Play(R"(
        expect #VerifyReward
        expect "4."
        db set users/{uid}/profile/discord/discordId "member-1"
        gone #VerifyReward
        absent "4."
        expect "The code works once. Come back here for a new one."
    )");
}

TEST_F(ChatAndReferralPanelsTest, AVerifiedPlayersCardLeadsIntoTheGamesChat) {
    // The id is written before the menu opens, so the card already shows the verified state. Its
    // button then leaves for the chat instead of opening the verification panel.
    Play(R"(db set users/{uid}/profile/discord/discordId "member-1"
        tap #GameBar/MenuButton
        until #HomePanel
        wait 1
        scroll #DiscordCard
        expect "You are verified"
        tap #DiscordButton
        wait 0.5
        absent #DiscordVerifyPanel)");
    EXPECT_THAT(_opened, ElementsAre(HasSubstr("chat.example.com/velmora")));
}

TEST_F(ChatAndReferralPanelsTest, WithoutReferralsOrVerificationTheArcadeOnlyInvitesToTheCommunity) {
    // Both switches are written before the restart. The first value is a quoted string and the
    // second a bare boolean.
    Play(R"(db set ledger:remoteConfig/allow_referrals "false"
        db set ledger:bootup/gameBootupConfig/canVerifyOnDiscord false
        restart
        until #GameBar/MenuButton
        tap #GameBar/MenuButton
        until #HomePanel
        wait 1
        scroll #CommunityCard
        absent #ReferralCard
        absent #DiscordCard
        expect #MoreGamesCard
        tap #AccountSettingsRow
        until #AccountPanel
        wait 1
        expect #AdvancedSettings
        absent #VerifyOnDiscord)");
}

TEST_F(ChatAndReferralPanelsTest, ThePlayersFiguresStandWithoutSeparatorsAndTheBonusWithThem) {
    Play(
        R"(db set users/{uid}/profile/referredGames/{game} {"usersReferred": 1200, "orangePilled": 1000, "withdrawnSats": 123456})");
    OpenReferralPanel();
    // The bare "1000" is the player's own figure, while the "1,000" in the sentence below belongs
    // to the offer and does have a separator.
    Play(R"(
        expect "Your friends"
        expect "1200"
        expect "1000"
        expect "123456"
        scroll "Your friend gets 1,000 tickets, and you earn 10% of the sats they win for 30 days."
        scroll "Orange-pilled friends"
    )");
}

TEST_F(ChatAndReferralPanelsTest, AFirstFriendSwitchesTheFiguresButNotTheSections) {
    // Without a reward setting the panel must still open, reading 0% and 0 days. The first
    // referral is written only after that, so the heading changes in place while the section for
    // orange-pilled friends stays out.
    Play("db set games/{game}/settings/referralReward null");
    OpenReferralPanel();
    Play(R"(
        expect "Bring your friends"
        expect "0%"
        scroll "You earn from a friend's prizes for 0 days after they join."
        db set users/{uid}/profile/referredGames/{game}/usersReferred 1
        until "Your friends"
        absent "Orange-pilled friends"
    )");
}

TEST_F(ChatAndReferralPanelsTest, ALinkThatArrivesAfterThePanelClosedIsNotShared) {
    OpenReferralPanel();
    // Holding the reply keeps the link from arriving before the panel has closed. After the
    // release it does arrive, and no share sheet may open over whatever is then on screen.
    Play(R"(
        net hold /api/v0/user/referral/generate
        tap #ShareReferral
        wait 0.2
        back
        wait 1
        net release
        wait 1
        absent "Share a message"
    )");
}

} // namespace
} // namespace Orvak::Pelto::UI::Arcade
