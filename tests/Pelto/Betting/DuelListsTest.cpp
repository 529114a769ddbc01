/*
 * Checks how raw duel records become a status and how DuelLists sorts the duels into active and
 * archived rows. The static helpers build records relative to StartTime, and the tests vary them
 * by chaining Set. A status depends on the record and on the time it is judged at, so the list
 * test passes later times to Refresh instead of waiting.
 */
#include "Pelto/Betting/DuelLists.h"
#include "Base/Json.h"
#include "Pelto/Core/DataObject.h"
#include "support/RunFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Pelto::Betting {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using enum DuelStatus;

class DuelListsTest : public Testing::RunFixture {
protected:
    static std::int64_t Milliseconds(DateTime time) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    }

    /// A duel joined `joined` before the start, whose join window and opponent's deadline end `left` after it.
    static Dynamic Record(std::chrono::seconds joined = 0s, std::chrono::seconds left = 60s) {
        // A negative `left` puts the end of the join window before StartTime: -1s means it closed
        // one second ago. The attempt deadline is always ten minutes ahead, so it never decides a
        // case here.
        return Json::Parse(R"({"type": "boltDuel", "roundId": "r", "boltsReward": 7, "entryFee": 4, "xpReward": 2})")
            .Set("joinedAt", Milliseconds(StartTime - joined))
            .Set("attemptDeadline", Milliseconds(StartTime + 600s))
            .Set("joinExpiresAt", Milliseconds(StartTime + left));
    }

    static Dynamic Opponent(std::optional<std::int64_t> score, std::chrono::seconds left = 60s) {
        Dynamic opponent = Json::Parse(R"({"xpReward": 1, "level": 3, "orvakId": "Rival", "userId": "rival"})")
                               .Set("attemptDeadline", Milliseconds(StartTime + left));
        // A rival who has not played has no score field at all, which differs from a score of 0.
        if (score) opponent.Set("score", *score);
        return opponent;
    }

    static DuelMatchData Duel(const std::string& id, const Dynamic& record) {
        // The status is worked out for StartTime already on construction, so a record needs no
        // refresh before its Status is read.
        return {id, StartTime, DataObject(record)};
    }

    static std::vector<std::string> Ids(const IReadableData<DuelMatchWrappers>& list) {
        std::vector<std::string> ids;
        for (const auto& wrapper : list.Value()) ids.push_back(wrapper->DuelId());
        return ids;
    }
};

TEST_F(DuelListsTest, TheStatusFollowsScoresClaimsAndDeadlines) {
    struct Case {
        const char* name;
        Dynamic record;
        DuelStatus status;
    };
    // A deadline that is reached exactly has not passed yet; one second later it has. Once there
    // is an opponent, the end of the join window no longer matters, and the rival's own deadline
    // decides while the score is missing. Won, Lost and Draw need both scores and claimed rewards:
    // 130 against 120 is Won, but without an own score the same record asks for a refund.
    const std::vector<Case> cases{
        {"searching", Record(), SearchingOpponent},
        {"searching at its deadline", Record(0s, 0s), SearchingOpponent},
        {"nobody joined", Record(0s, -1s), RequestRefund},
        {"nobody joined, refunded", Record(0s, -1s).Set("rewardsClaimed", true), Refunded},
        {"waiting", Record(0s, -1s).Set("opponent", Opponent(std::nullopt)), WaitingOpponent},
        {"the rival never played", Record().Set("opponent", Opponent(std::nullopt, -1s)), RequestRefund},
        {"played, unclaimed", Record(0s, -1s).Set("opponent", Opponent(120, -1s)), ClaimResults},
        {"won", Record().Set("score", 130).Set("rewardsClaimed", true).Set("opponent", Opponent(120)), Won},
        {"lost", Record().Set("score", 110).Set("rewardsClaimed", true).Set("opponent", Opponent(120)), Lost},
        {"draw", Record().Set("score", 120).Set("rewardsClaimed", true).Set("opponent", Opponent(120)), Draw},
        {"no own score", Record().Set("rewardsClaimed", true).Set("opponent", Opponent(120)), RequestRefund},
    };
    for (const Case& test : cases) EXPECT_EQ(Duel("d", test.record).Status, test.status) << test.name;

    const DuelMatchData duel = Duel("d", Record());
    EXPECT_EQ(duel.DrawReward(), 3);
    // The window closes 60 seconds after the start, so one second later the record that was read
    // as searching asks for a refund.
    EXPECT_EQ(duel.RefreshStatus(StartTime + 61s), RequestRefund);
}

TEST_F(DuelListsTest, OnlyCompleteBoltDuelsAreRead) {
    Dynamic avatar = Json::Parse(R"({"body": {"id": "body_1"}, "screen": {"id": "screen_1"}})");
    // The type is compared with its case, which rules out "b", and "c" lacks nearly every field.
    // The avatar in "a" has only a body and a screen; being incomplete, it is left out without
    // costing the duel.
    const Dynamic duels = DynamicMap{
        {"a", Record().Set("opponent", Opponent(5).Set("avatar", avatar))},
        {"b", Record().Set("type", "BoltDuel")},
        {"c", Json::Parse(R"({"joinedAt": 0})")},
    };
    const std::vector<DuelMatchData> parsed = DuelMatchData::ParseAllDuelsData(StartTime, DataObject(duels));
    ASSERT_EQ(parsed.size(), 1);
    EXPECT_EQ(parsed[0].DuelId, "a");
    EXPECT_FALSE(parsed[0].Opponent->AvatarMetadata.has_value());
}

TEST_F(DuelListsTest, ARowStaysWhileItsListKeepsItsDuelsAndMovesWhenTheDuelIsSettled) {
    DuelLists lists;
    lists.Reset({Duel("old", Record(20s)), Duel("new", Record(10s).Set("opponent", Opponent(std::nullopt)))});
    lists.Refresh(StartTime);
    // The duel joined last comes first: "new" was joined 10 seconds before the start and "old" 20.
    EXPECT_THAT(Ids(lists.Active()), ElementsAre("new", "old"));
    EXPECT_EQ(lists.ClaimableCount().Value(), 0);

    const auto rows = lists.Active().Value();
    lists.Refresh(StartTime + 61s);
    // The rows are pointers, so equality means that the same wrappers are kept. Their data is
    // updated in place, which is why the held rows[1] shows the new status of "old".
    EXPECT_EQ(lists.Active().Value(), rows);
    EXPECT_EQ(rows[1]->Data().Status, RequestRefund);
    EXPECT_EQ(lists.ClaimableCount().Value(), 2);

    // Put alone leaves the duel in its list, although it is settled with 9 against 8. The next
    // Refresh moves it to the archive and takes it out of the claimable count.
    lists.Put(Duel("new", Record(10s).Set("score", 9).Set("rewardsClaimed", true).Set("opponent", Opponent(8))));
    EXPECT_EQ(lists.Active().Value(), rows);
    lists.Refresh(StartTime + 62s);
    EXPECT_THAT(Ids(lists.Active()), ElementsAre("old"));
    EXPECT_THAT(Ids(lists.Archived()), ElementsAre("new"));
    EXPECT_EQ(lists.Archived().Value()[0]->Data().Status, Won);
    EXPECT_EQ(lists.ClaimableCount().Value(), 1);
}

} // namespace
} // namespace Orvak::Pelto::Betting
