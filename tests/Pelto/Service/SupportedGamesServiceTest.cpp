/*
 * Checks which sister games the service promotes and what each game's row shows and opens. The
 * tests write the boot-up record, the profile and the draws into the sandbox's stored state, call
 * StartUp, and then read the service's lists and the cell controllers in them. Ticket counts reach
 * a cell only while its listeners are enabled, so those tests switch them on and advance the clock
 * a little before they look.
 */
#include "Pelto/Service/SupportedGamesService.h"

#include "Pelto/PeltoServices.h"
#include "Pelto/UI/Arcade/Cells/MoreGamesCellController.h"
#include "Pelto/UI/Arcade/Cells/SubscriptionGameItemController.h"
#include "support/SignedInFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Pelto {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using UI::MoreGamesCellController;

/// What a subscriber hears first.
template <class T>
T Latest(const IObservable<T>& source) {
    // Relies on the source telling its current value during Subscribe: if nothing was heard by
    // then, value() throws. The group is declared after heard, which the callback writes to, and
    // so is destroyed first.
    std::optional<T> heard;
    SubscriptionGroup group;
    source.Subscribe([&](const T& value) { heard = value; }).AddTo(group);
    return heard.value();
}

class SupportedGamesServiceTest : public Testing::SignedInFixture {
protected:
    // Start::Later leaves StartUp to each test, so that it can change the boot-up record before
    // the service reads it.
    SupportedGamesServiceTest() : SignedInFixture({}, Start::Later) {}

    static SupportedGamesService& Games() { return Services().SupportedGamesService(); }

    static std::vector<std::string> PromotedIds() {
        std::vector<std::string> ids;
        for (const auto& cell : Games().PromotedGames().Value()) ids.push_back(cell->GameId());
        return ids;
    }

    // Null for a game that is not promoted.
    static std::shared_ptr<MoreGamesCellController> Cell(std::string_view gameId) {
        for (const auto& cell : Games().PromotedGames().Value())
            if (cell->GameId() == gameId) return cell;
        return nullptr;
    }

    // Looks up the id of the current draw at each call, so the path moves to another event once
    // that id changes.
    static std::string ReefDashScore() {
        return "events/" + Stored("prizeDraws/reefdash/0/id").AsString() + "/entries/{uid}/score";
    }
};

TEST_F(SupportedGamesServiceTest, PromotesTheOtherGamesThatTheBootUpRecordEnablesInTheListsOrder) {
    // The record enables velmora, but that is the game that is running, so it is not promoted.
    // With reefdash switched off, two games are left.
    World().state.ledger.Set("bootup/crossPromoRewards/velmora", DynamicMap{{"enablePromotion", true}});
    World().state.ledger.Set("bootup/crossPromoRewards/reefdash/enablePromotion", false);
    StartUp();
    EXPECT_THAT(PromotedIds(), ElementsAre("orbitmerge", "acornhop"));
    EXPECT_EQ(Games().CrossPromoRewards().Value().at("orbitmerge").ticketBonus, 300);

    // An empty record ends all promotion. The subscription list does not depend on it and still
    // names the running game and the disabled one.
    Games().LoadCrossPromoRewards(Dynamic());
    EXPECT_THAT(PromotedIds(), IsEmpty());
    std::vector<std::string> members;
    for (const auto& item : Games().SubscriptionGames().Value()) members.push_back(item->GameName());
    EXPECT_THAT(members, ElementsAre("Velmora", "Reef Dash", "Orbit Merge"));
}

TEST_F(SupportedGamesServiceTest, AnEntryOfTheWrongKindFailsTheBootUp) {
    World().state.ledger.Set("bootup/crossPromoRewards/reefdash/ticketBonus", "many");
    EXPECT_ANY_THROW(StartUp());
    // The failure is also logged as an exception, which is expected here and taken out of the log.
    Logged().Take(LogLevel::Exception);
}

TEST_F(SupportedGamesServiceTest, ARowShowsTheDrawsTicketsUnlessABonusWaitsForANewPlayer) {
    StartUp();
    const auto reefDash = Cell("reefdash");
    reefDash->EnableListeners(true);
    Store(ReefDashScore(), 42);
    // Whether the game was played, the bonus, and the text. The bonus shows in just one of the
    // four combinations: not played yet and a bonus above zero. The 42 tickets are there
    // throughout.
    for (const auto& [played, bonus, text] :
        {std::tuple(true, 500, "42"), {false, 500, "Start with 500 free tickets"}, {false, 0, "42"}, {true, 0, "42"}}) {
        Store("users/{uid}/profile/playedGames/reefdash", played);
        reefDash->UpdateCrossPromoReward({.enablePromotion = true, .ticketBonus = bonus});
        EXPECT_EQ(Latest(reefDash->TicketsLabelText()), text) << played << " " << bonus;
    }
}

TEST_F(SupportedGamesServiceTest, TicketsAreFollowedOnlyWhileEnabledAndOnlyInARunningDraw) {
    StartUp();
    const auto reefDash = Cell("reefdash");
    Store(ReefDashScore(), 42);
    EXPECT_EQ(reefDash->PlayerTickets().Value(), 0);

    Games().EnableListeners(true);
    // Enabling twice is on purpose: the single call with false below must still end the listening,
    // so the calls are not counted.
    Games().EnableListeners(true);
    Advance(0.1);
    EXPECT_EQ(reefDash->PlayerTickets().Value(), 42);
    Games().EnableListeners(false);
    Store(ReefDashScore(), 50);
    // The last count stays when listening ends, and the 50 arrives after the next enabling.
    EXPECT_EQ(reefDash->PlayerTickets().Value(), 42);

    Games().EnableListeners(true);
    Advance(0.1);
    EXPECT_EQ(reefDash->PlayerTickets().Value(), 50);
    const auto at = [](TimeSpan span) { return ToUnixMilliseconds(Clock::UtcNow() + span); };
    // The schedule is stored before the draw points to it, so the cell does not meet an event
    // without one. The draw starts in an hour, and until then the count is 0.
    Store("events/later/schedule", DynamicMap{{"start", at(1h)}, {"end", at(2h)}});
    Store("prizeDraws/reefdash/0/id", "later");
    Advance(0.1);
    EXPECT_EQ(reefDash->PlayerTickets().Value(), 0);
}

TEST_F(SupportedGamesServiceTest, PlayOpensAnInstalledGameAndGetItsPageAndAResumeNoticesAnInstall) {
    StartUp();
    std::vector<std::string> opened;
    const Connection opening = World().phone.UrlOpened.Connect([&](const std::string& url) { opened.push_back(url); });
    const auto reefDash = Cell("reefdash");
    EXPECT_EQ(reefDash->PlayButtonTitle().Value(), "Get");
    reefDash->OpenGame();
    Cell("orbitmerge")->OpenGame();

    // Installs the game on the sandbox device. The title follows once the app resumes, which the
    // next line reports.
    World().state.device.Set("settings/apps/example.orvak.reefdash", "Reef Dash");
    Sdk().ApplicationPauseChanged(false);
    EXPECT_EQ(reefDash->PlayButtonTitle().Value(), "Play");
    reefDash->OpenGame();

    // Reef Dash leads to its store page first and to its own scheme after the install. Orbit Merge
    // is on the device from the start.
    EXPECT_THAT(opened, ElementsAre("https://store.example/apps/details?id=example.orvak.reefdash",
                            "example.orvak.orbitmerge://open", "example.orvak.reefdash://open"));
    const std::vector<Dynamic> taps = Events("cross_promo_click");
    ASSERT_EQ(taps.size(), 3);
    EXPECT_EQ(taps[0]["current_game"], "velmora");
    EXPECT_EQ(taps[0]["cross_promo_game"], "reefdash");
    EXPECT_EQ(taps[0]["cross_promo_game_installed"], 0);
    EXPECT_EQ(taps[2]["cross_promo_game_installed"], 1);
}

} // namespace
} // namespace Orvak::Pelto
