/*
 * Checks the player's save from its setters to the stored cloud record and back into a new run,
 * and the rewards, skill values and badge worked out from it. Tests either write through the save
 * and compare the stored record, or store a record directly, as if it came from elsewhere, and see
 * what the save makes of it.
 */
#include "Game/Save/GameDataControl.h"

#include "Base/Json.h"
#include "Base/Random.h"
#include "Game/Tessarin/Core/GameConfiguration.h"
#include "support/SignedInFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Velmora {
namespace {

using namespace std::chrono_literals;

const std::string Node = "users/{uid}/games/{game}/account/save";

class GameSave : public Testing::SignedInFixture {
protected:
    // Fetches the instance at each call, so a test can go on using it after `RestartRun`.
    static GameDataControl& Save() { return GameDataControl::Instance(); }
};

TEST_F(GameSave, ANewPlayerHasSoundAndNothingElse) {
    EXPECT_TRUE(Save().MusicEnabled() && Save().SoundEnabled() && Save().CanSpawnCrab());
    EXPECT_FALSE(Save().GameTutorialSeen() || Save().HasSetNumLives() || Save().NextLifeTime());
    EXPECT_TRUE(Save().IsNewLevel(1));
    EXPECT_EQ(Save().BoosterCount("superAim"), 0);
    EXPECT_EQ(Save().CurrentSkillMultiplier<int>(SkillType::LivesLimit), 5);
}

TEST_F(GameSave, WritesInARowAllReachTheCloudAndTheNextRun) {
    std::string updatedSkill;
    Save().OnSkillsUpdated.Add([&](std::string type) { updatedSkill = std::move(type); });
    Save().SetNumCoins(-5);
    Save().SetLevelScore(12, 3400, 2);
    Save().SetSkillTier(SkillType::MoreCoins, 2);
    Save().SetBoosterCount("circleBomb", 3);
    Save().SetMusicEnabled(false);
    // 2001.5 milliseconds, which the record holds as the whole number 2002; the next run therefore
    // reads 2002 ms back.
    Save().SetNextLifeTime(DateTime(2s + 1500us));
    Save().SetStartingOfferDeadline(7);
    // Clearing the deadline must remove its key: the comparison below covers the whole record and
    // would fail on a leftover.
    Save().SetStartingOfferDeadline(std::nullopt);

    EXPECT_EQ(updatedSkill, "moreCoins");
    EXPECT_EQ(Stored(Node), Json::Parse(R"({"softCurrency": 0, "levels": {"000012": {"score": 3400, "stars": 2}},
        "skills": {"moreCoins": 2}, "boosters": {"circleBomb": 3}, "musicEnabled": false, "nextLifeTime": 2002})"));

    RestartRun();
    StartUp();
    EXPECT_EQ(Save().LevelScore(12), (GameLevel{3400, 2}));
    EXPECT_EQ(Save().CurrentSkillMultiplier<double>(SkillType::MoreCoins), 1.4);
    EXPECT_EQ(Save().BoosterCount("circleBomb"), 3);
    EXPECT_EQ(Save().NextLifeTime(), DateTime(2002ms));
    EXPECT_FALSE(Save().MusicEnabled());
}

TEST_F(GameSave, TheEchoOfOneWriteNeverUndoesTheNext) {
    // Each round builds on the count just read. If the echo of an earlier write replaced the newer
    // local value, an increment would be lost and the sum would fall short of 10.
    for (int frame = 0; frame < 10; ++frame) {
        Save().SetNumCoins(Save().NumCoins() + 1);
        App().Step(0.02f);
    }
    EXPECT_EQ(Stored(Node + "/softCurrency"), 10);
}

TEST_F(GameSave, AnUnreadableSnapshotIsFatalAndKeepsTheLastOne) {
    Save().SetNextLevel(4);
    // The next level is readable but the key "first" is no level number. The snapshot must be
    // refused as a whole, so 9 is not taken over either.
    Store(Node, Json::Parse(R"({"nextLevel": 9, "levels": {"first": {"score": 1}}})"));

    EXPECT_THAT(FatalError(), testing::HasSubstr("first"));
    EXPECT_EQ(Save().NextLevel(), 4);
}

TEST_F(GameSave, PaysEachKindOfEndFromItsOwnRange) {
    const Tessarin::GameConfiguration config{.WinningCoinReward = 5,
        .MaxLargeCoinReward = 1000,
        .MaxSmallCoinReward = 1,
        .StartingLevelsTicketPrize = 1,
        .TicketsToIncrease = 2,
        .TicketsIncreaseLevelTreshold = 10};
    // Tier 3 multiplies coins by 1.7: the win reward of 5 becomes 8.5, and the small reward of 1
    // becomes 1.7, paid as 2.
    Save().SetSkillTier(SkillType::MoreCoins, 3);

    const EndGameRewards firstWin = Save().CalculateEndGameRewards(config, true, true, 11);
    EXPECT_EQ(firstWin.coins, 8) << "8.5 goes to the even neighbour";
    // Level 11 is the first past the step of 10, so it pays 1 + 2 tickets, while level 10 still
    // pays 1.
    EXPECT_EQ(firstWin.tickets, 3);
    EXPECT_EQ(Save().CalculateEndGameRewards(config, true, true, 10).tickets, 1);
    EXPECT_EQ(Save().CalculateEndGameRewards(config, false, false, 1).coins, 2);
    // A step of 0 levels must not be divided by; the starting prize of 4 is paid even at level 99.
    EXPECT_EQ(GameDataControl::CalculateLevelWinningTickets(4, 2, 0, 99), 4);

    for (const bool won : {true, false}) {
        // Drawn from a copy, so the shared generator does not advance and the call under test
        // draws the same number.
        const int largeDraw = Random(Random::Shared()).Range(1, 1001);
        const EndGameRewards rewards = Save().CalculateEndGameRewards(config, won, !won, 1);
        // The large reward is rounded up, here in whole numbers: a draw of 2 gives 3.4, and (34 +
        // 9) / 10 is 4.
        EXPECT_EQ(rewards.coins, (largeDraw * 17 + 9) / 10);
        EXPECT_EQ(rewards.tickets, 0);
    }
}

TEST_F(GameSave, TheSkillsBadgeShowsForAnAffordableUpgradeUntilItWasSeen) {
    SkillsControl& skills = SkillsControl::Instance();
    Save().SetNumCoins(99);
    EXPECT_FALSE(skills.NewUpgradeAvailable());
    Save().SetNumCoins(100);
    EXPECT_TRUE(skills.NewUpgradeAvailable());

    skills.MarkShownUpgrades();
    EXPECT_FALSE(skills.NewUpgradeAvailable());
    skills.ResetShownUpgrades();
    EXPECT_TRUE(skills.NewUpgradeAvailable());

    // At the top tier nothing is left to buy for this skill, and 100 coins do not pay for any
    // other.
    Save().SetSkillTier(SkillType::MoreCoins, 5);
    EXPECT_FALSE(skills.NewUpgradeAvailable());
}

TEST_F(GameSave, ATierBeyondTheTableIsLoggedAndNeutral) {
    // Stored directly to bring in tiers on both sides of the table. Neutral means a factor of 1
    // for coins but a count of 0 for `SaveMe`.
    Store(Node + "/skills", Json::Parse(R"({"moreCoins": 6, "saveMe": -1})"));

    EXPECT_EQ(Save().CurrentSkillMultiplier<double>(SkillType::MoreCoins), 1);
    EXPECT_EQ(Save().CurrentSkillMultiplier<int>(SkillType::SaveMe), 0);
    EXPECT_TRUE(Logged().Contains(LogLevel::Error, "Tier out of bounds: 6"));
}

} // namespace
} // namespace Orvak::Velmora
