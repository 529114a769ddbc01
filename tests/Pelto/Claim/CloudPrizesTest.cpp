/*
 * Checks the player's prizes against reward documents: the open ones with their sum, countdown and
 * cells, and the history of claimed and expired ones, which comes in pages of three. A test adds
 * its rewards, lets time pass so that the changes arrive, and reads the lists. The history starts
 * over when asked without fetchMore, and otherwise grows by a page.
 */
#include "Pelto/UI/Arcade/Cells/PrizeHistoryCellController.h"
#include "support/PrizesFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Pelto::Claim {
namespace {

using namespace testing;
using namespace std::chrono_literals;

std::vector<std::string> Ids(const IReadableData<PrizeCells>& cells) {
    std::vector<std::string> ids;
    for (const auto& cell : cells.Value()) ids.push_back(cell->RewardId());
    return ids;
}

class CloudPrizesTest : public Testing::PrizesFixture {
protected:
    CloudPrizesTest() {
        // Any reward that is there from the start would add to the ids and sums that the tests
        // expect.
        Documents().Remove("rewards");
        Prizes().HasMoreHistoricalPrizes().Subscribe([this](bool more) { hasMore = more; }).AddTo(_subscriptions);
        Advance(0.1);
    }

    static std::vector<std::string> History(bool fetchMore) {
        // The update only starts the fetch, so the list is read after some time has passed. A test
        // that wants fetches to overlap calls the update directly.
        Prizes().UpdateHistoricalPrizes(fetchMore);
        Advance(0.2);
        return Ids(Prizes().HistoricalPrizes());
    }

    bool hasMore = false;

private:
    SubscriptionGroup _subscriptions;
};

TEST_F(CloudPrizesTest, CountsThePlayersOpenRewardsOfThisGameUntilTheyExpire) {
    AddReward("late", 48h, {{"status", "withdraw_failed"}, {"title", DynamicMap{{"en", "Bonus"}, {"de", "Zugabe"}}}});
    // The 30 seconds are slack: after 1.1 seconds, 3h 20m 28.9s are left, which still reads "3h
    // 20m".
    AddReward("soon", 3h + 20min + 30s, {{"payout", DynamicMap{{"user", 1}}}});
    // This reward and the next two each miss one condition: not yet claimed, this player's, this
    // game's.
    AddReward("claimed", 1h, {{"status", "withdrawn"}});
    AddReward("theirs", 1h, {{"userId", "somebody"}});
    AddReward("elsewhere", 1h, {{"prize", DynamicMap{{"gameId", "other"}}}});
    Advance(1.1);
    ASSERT_THAT(Ids(Prizes().ActiveUnclaimedPrizes()), ElementsAre("late", "soon"));
    const PrizeCells cells = Prizes().ActiveUnclaimedPrizes().Value();
    // 1000 sats for "late", whose failed withdrawal leaves it open, and 1 for "soon".
    EXPECT_EQ(Prizes().UnclaimedSats().Value(), 1001);
    EXPECT_EQ(Prizes().ExpiryTimeRemaining().Value(), "3h 20m");
    EXPECT_EQ(Prizes().LatestPrizeWon()->RewardId, "late");
    EXPECT_EQ(cells[0]->Title().Value(), "Bonus");
    EXPECT_EQ(cells[0]->SatsValue().Value(), "1,000 sats");
    EXPECT_EQ(cells[1]->Title().Value(), "Daily prize draw");
    EXPECT_EQ(cells[1]->SatsValue().Value(), "1 sat");
    EXPECT_EQ(cells[1]->StatusDescription().Value(), "Expires in 3h 20m");

    Skip(4h);
    // The 1 sat of "soon" has left the sum, though its cell stays in the list.
    EXPECT_EQ(Prizes().UnclaimedSats().Value(), 1000);
    EXPECT_EQ(Prizes().ExpiryTimeRemaining().Value(), "0s");

    // An expired row is final, and keeps its cell.
    AddReward("soon", 1h, {{"status", "processing"}});
    Advance(1.1);
    // The stored reward now has another hour to run, but the list still holds the two cells taken
    // earlier.
    EXPECT_EQ(Prizes().ActiveUnclaimedPrizes().Value(), cells);
    EXPECT_TRUE(cells[1]->HasExpired().Value());
    EXPECT_THAT(Reports(), IsEmpty());
}

TEST_F(CloudPrizesTest, TheHistoryMergesBothKindsThreeAtATime) {
    for (int hours : {2, 5}) AddReward("claimed" + std::to_string(hours), hours * -1h, {{"status", "withdrawn"}});
    for (int hours : {1, 3, 4, 6, 7}) AddReward("expired" + std::to_string(hours), hours * -1h - 1min);

    // The number in each id is the hours since its end, so the merged order runs from the latest
    // end backwards.
    EXPECT_THAT(History(false), ElementsAre("expired1", "claimed2", "expired3"));
    EXPECT_THAT(History(true), ElementsAre(_, _, _, "expired4", "claimed5", "expired6"));
    EXPECT_TRUE(hasMore);
    // The last page brings only one, as seven rewards make pages of 3, 3 and 1.
    EXPECT_THAT(History(true), SizeIs(7));
    EXPECT_FALSE(hasMore);
}

TEST_F(CloudPrizesTest, RewardsThatExpireTogetherAreAllShownAcrossPages) {
    // With one expiry for all seven, each page ends in the middle of a tie. Paging by expiry alone
    // would lose or repeat rewards there.
    for (const char* id : {"a", "b", "c", "d", "e", "f", "g"}) AddReward(id, 1h, {{"status", "withdrawn"}});
    History(false);
    History(true);
    EXPECT_THAT(History(true), UnorderedElementsAre("a", "b", "c", "d", "e", "f", "g"));
    EXPECT_FALSE(hasMore);
}

TEST_F(CloudPrizesTest, OverlappingUpdatesNeitherRepeatNorMixPages) {
    for (int i = 1; i <= 9; ++i) AddReward(std::to_string(i), i * -1h);
    History(false);
    Prizes().UpdateHistoricalPrizes(true);
    // The fetch of a further page is still under way when the history starts over, and its rewards
    // must not turn up behind the first three.
    EXPECT_THAT(History(false), ElementsAre("1", "2", "3"));
    Prizes().UpdateHistoricalPrizes(true);
    // Two requests for more overlap here, and both count: 4 to 6 and 7 to 9 arrive, each once.
    EXPECT_THAT(History(true), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9"));
}

TEST_F(CloudPrizesTest, AMissingFieldIsReportedButAMalformedOneIsFatal) {
    AddReward("sparse", 1h, {{"payout", nullptr}});
    Advance(0.1);
    EXPECT_THAT(Ids(Prizes().ActiveUnclaimedPrizes()), ElementsAre("sparse"));
    EXPECT_THAT(Reports(), SizeIs(1));
    EXPECT_EQ(FatalError(), "");

    // A number where a map belongs, unlike the absent payout above, ends in a fatal error.
    AddReward("broken", 1h, {{"payout", 5}});
    Advance(0.1);
    EXPECT_NE(FatalError(), "");
}

} // namespace
} // namespace Orvak::Pelto::Claim
