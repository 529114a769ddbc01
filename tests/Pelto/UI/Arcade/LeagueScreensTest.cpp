/*
 * Plays league screens against a sample host and against a host without a plug-in, from joining to
 * the results of the day before. Joining and opening the panel are separate helpers, because some
 * cases need time to pass or data to change between them. Clock skips and direct database writes
 * stand in for days of play.
 */
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Iap/IapService.h"
#include "Pelto/League/LeagueService.h"
#include "support/SampleHost/SampleHost.h"
#include "support/ScreenFixture.h"

namespace Orvak::Pelto::UI::Arcade {
namespace {

class LeagueScreensTest : public Testing::ScreenFixture {
protected:
    // Takes the host as a parameter so that a derived fixture can supply its own.
    explicit LeagueScreensTest(App::Host host = Testing::SampleHost()) : ScreenFixture({.host = std::move(host)}) {}

    void Join() {
        Sdk().LeagueService().AssignDailyGroup();
        Play("wait 1");
    }

    void OpenLeagues() {
        Sdk().OpenOrvakPanel(ArcadePanelType::League);
        Play("wait 2");
    }
};

/// A game that switches leagues on, but supplies no plug-in.
class LeagueScreensWithoutPluginTest : public LeagueScreensTest {
protected:
    LeagueScreensWithoutPluginTest()
        : LeagueScreensTest({.prepare = [] { PeltoConfig::Override({{"gameSupportsLeagues", "1"}}); }}) {}
};

TEST_F(LeagueScreensTest, AFailedJoinClosesTheTutorialWithoutAWelcome) {
    OpenLeagues();
    // The failure is announced with "allow" before the tap that causes it. The reply has HTTP
    // status 200 and a 500 in its body.
    Play(R"(tap "Show me how"
        until "Climb the leagues"
        tap "Next"
        until "Nine attempts a day"
        tap "Next"
        allow "Failed to join league"
        net reply /user/assign-daily-group 200 {"status":500}
        tap "Join league"
        gone #WizardBackground
        absent "OK"
        absent #LeaguePanel
        expect #StaticLeagueCard)");
}

TEST_F(LeagueScreensTest, AVipSeesEverybodysAttemptsAndCountsDownTheWholeDay) {
    Join();
    OpenLeagues();
    // Both countdowns fit a clock just past noon: under 4 hours to the 4pm round, and under 12 to
    // midnight. The expiry of 1999999999000 ms falls in 2033, well after the 2030 date used here.
    Play(R"(scroll "Daily best score"
        expect "3h 59m"
        expect "4pm - 12am"
        tap #NoVipGrid
        until #SubscriptionPanel
        back
        gone #SubscriptionPanel
        db set device:membership/expiresAt 1999999999000)");
    Sdk().IapService().RestorePurchases();
    Play(R"(gone "Get VIP"
        absent #NoVipGrid
        absent "4pm - 12am"
        expect "11h 59m")");
}

TEST_F(LeagueScreensTest, TheResultsTellARelegationFromAStayAtTheTop) {
    Join();
    // A day passes without a score at index 5, so the results first show a relegation.
    Play("db set ledger:players/{uid}/league/leagueIndex 5\nskip 86400\nrestart\nuntil #PlayLeague");
    OpenLeagues();
    Play(R"(expect "You move down a league. Climb back today!")");

    // The group belongs to the day of joining, so the path keeps that date although the clock has
    // moved on by a day. Dereferencing the metadata requires that the join went through.
    const std::string group =
        "dailyGroups/{game}/2030-01-15/" + Sdk().LeagueService().CurrentLeagueMetadata().Value()->dailyGroup.id;
    // Writing the score while the results are open must turn the relegation into a stay at the
    // top.
    Play("db set esports:" + group + "/records/{uid}/dailyBestScore 99000");
    Play(R"(until "You stay at the top and win a free avatar spin!"
        tap #LeagueResultsPage/NoVipGrid
        wait 1
        absent #SubscriptionPanel)");
}

TEST_F(LeagueScreensTest, TheTopBarFollowsTheGamesMode) {
    Sdk().SetZenMode();
    Play("wait 1\nexpect #ZenBar\nexpect \"11h 59m\"\nabsent #MenuButton");
    Sdk().SetLeagueMode({.CurrentPeriod = League::LeagueTime::Period::Second});
    // Skipping 14400 seconds, or 4 hours, passes the end of a round that has 3h 59m left.
    Play(R"(until "Round ends in 3h 59m"
        absent #ZenBar
        skip 14400
        until "Round ended")");
    Sdk().SetNormalMode();
    Play("until #MenuButton\nabsent #LeagueBar");
}

TEST_F(LeagueScreensWithoutPluginTest, EveryLeagueLooksTheSameAndNothingStarts) {
    Join();
    Play("skip 86400\nwait 2");
    OpenLeagues();
    Play(R"(expect "You keep your place in this league."
        tap "View today's league"
        gone #WizardBackground
        wait 1
        expect "Atlantic City"
        allow "Unexpected state"
        tap "Start playing"
        gone #LeaguePanel
        expect #GameBar/MenuButton)");
}

} // namespace
} // namespace Orvak::Pelto::UI::Arcade
