/*
 * Drives the avatar service through a simulated backend and a clock that moves only when a test
 * advances it. A test plants a record or a reply, or makes a change through Avatars(), lets
 * waiting work run with Advance, and then reads the observable values and the recorded requests,
 * events and reports. A planted reply has to be in place before the call that fetches it.
 * RestartRun followed by StartUp begins a new run, which shows what outlives the old one.
 */
#include "Pelto/Avatar/AvatarService.h"

#include "Pelto/Core/JobRunner.h"
#include "Pelto/Esports/EsportsService.h"
#include "support/AvatarFixture.h"

namespace Orvak::Pelto::Avatar {
namespace {

using AvatarServiceTest = Testing::AvatarFixture;

TEST_F(AvatarServiceTest, ChangesArePostedTogetherOnceTheyHaveRested) {
    Avatars().SetCurrentBundle(StarterAvatar(), true);
    // The second change comes 3 seconds after the first and starts the wait afresh. After another
    // 4.9 seconds the first is 7.9 seconds old and nothing has been posted; 6.2 seconds after the
    // second, a single post carries the result of both.
    Advance(3);
    Avatars().SetCurrentBody(Avatars().AvatarInventory().Value()->Bodies()[1]);
    Advance(4.9);
    EXPECT_TRUE(AvatarPosts().empty());

    Advance(1.3);
    EXPECT_EQ(AvatarPosts(),
        std::vector<std::string>{R"({"bodyId":"body_2","screenId":"screen_1","colorPaletteId":"palette_lemon"})"});
    EXPECT_EQ(Events("avatar_set").size(), 1u);

    RestartRun();
    StartUp();
    EXPECT_EQ(Avatars().CurrentBody().Value()->id, "body_2");
    Advance(7);
    EXPECT_LE(AvatarPosts().size(), 1u);
}

TEST_F(AvatarServiceTest, APostWaitsForABusyJobRunner) {
    TaskSource<> otherJob;
    // The returned task stays open until TrySetResult, so the runner is occupied for all of the 8
    // seconds, which is longer than a change has to rest.
    Core().JobRunner().Run("other", [&] { return otherJob.GetTask(); });
    Avatars().SetCurrentBundle(StarterAvatar(), false);
    Advance(8);
    EXPECT_TRUE(AvatarPosts().empty());

    otherJob.TrySetResult();
    Advance(1.2);
    EXPECT_EQ(AvatarPosts().size(), 1u);
}

TEST_F(AvatarServiceTest, TheAnswerToAPostKeepsALaterChoice) {
    Avatars().PostCurrentAvatar(StarterAvatar(), false);
    // This choice falls between the post and its answer. The single second that follows is too
    // short for the choice to be posted itself.
    Avatars().SetCurrentBody(Avatars().AvatarInventory().Value()->Bodies()[2]);
    Advance(1);
    EXPECT_EQ(Avatars().CurrentBody().Value()->id, "body_3");
}

TEST_F(AvatarServiceTest, AnAnswerWithoutDataIsNoResultAndABrokenOneAFailure) {
    // The status inside the body is judged before the data: empty data with 403 is no result,
    // while the same empty data with 200 is a failure in the loop below.
    for (const char* body : {"", "null", R"({"status":200})", R"({"status":403,"data":{}})"}) {
        ReplyNext("/inventory/spin-avatar", 200, body);
        EXPECT_FALSE(Await(Avatars().SpinAvatar(Bank()))) << body;
    }
    // The first element has to name std::pair, as the type of the list is deduced from it alone.
    for (const auto& [status, body] : {std::pair{500, "{}"}, {200, "<html>"}, {200, R"({"status":200,"data":{}})"}}) {
        ReplyNext("/inventory/spin-avatar", status, body);
        EXPECT_TRUE(FailureOf(Avatars().SpinAvatar(Bank()))) << body;
    }
}

TEST_F(AvatarServiceTest, RefreshRecoversFromOffersThatNeverCame) {
    // HTTP reports success here and only the body carries the error, which leaves the offers
    // expired and makes one report.
    ReplyNext("/inventory/avatar-offers", 200, R"({"status":500})");
    Await(Avatars().AvatarOffers(Await(Sdk().FetchBearerToken())));
    ASSERT_TRUE(Avatars().AvatarOffersExpired().Value());
    EXPECT_EQ(Reports().size(), 1u);

    Avatars().RefreshAvatarOffersJob();
    Advance(1);
    EXPECT_FALSE(Avatars().AvatarOffersExpired().Value());
    EXPECT_EQ(FatalError(), "");
}

TEST_F(AvatarServiceTest, ABoughtBundleIsWornAndReplacesOnlyTheDailyOffer) {
    const auto before = Avatars().AvatarOffersMetadata().Value();
    // Taken as a copy, because the purchase replaces the daily offer that this bundle belongs to.
    const DailyAvatarBundleMetadata bundle = *before->dailyAvatarOffer->bundles.firstBundle;
    Avatars().CubesBuyDailyAvatar("firstBundle", bundle, Bank());
    Advance(1);

    const auto after = Avatars().AvatarOffersMetadata().Value();
    EXPECT_EQ(Avatars().CurrentBody().Value()->id, bundle.body->id);
    EXPECT_EQ(Bank().Cubes, 500 - bundle.priceCubes);
    EXPECT_NE(after->dailyAvatarOffer->bundles.firstBundle->body->id, bundle.body->id);
    EXPECT_EQ(after->screens.size(), before->screens.size());
    EXPECT_EQ(after->avatarSpinPriceCubes, before->avatarSpinPriceCubes);
}

TEST_F(AvatarServiceTest, TheInventoryDropsInvalidItemsAndSleepsWithoutListeners) {
    // Without its rarity body_2 is no longer valid, which leaves two of the three bodies.
    SetInventory("avatars/bodies/body_2/rarity", nullptr);
    EXPECT_EQ(Avatars().AvatarInventory().Value()->Bodies().size(), 2u);

    Avatars().EnableListeners(false);
    // With the listeners off this removal goes unnoticed. Switching them on again reads the
    // current record, not just later changes.
    SetInventory("avatars", nullptr);
    EXPECT_EQ(Avatars().AvatarInventory().Value()->Bodies().size(), 2u);

    Avatars().EnableListeners(true);
    Advance(0.1);
    EXPECT_TRUE(Avatars().AvatarInventory().Value()->Bodies().empty());
}

TEST_F(AvatarServiceTest, SeenItemsStaySeenUntilTheyChange) {
    const auto seen = [] { return Avatars().AvatarHashData().ScreenHashes().Value().HashesMatch(); };
    EXPECT_FALSE(seen());
    Avatars().AvatarHashData().SetHashTypeViewed("screen");

    RestartRun();
    StartUp();
    EXPECT_TRUE(seen());
    // Only the screens were marked as viewed, so the bodies still count as unseen.
    EXPECT_FALSE(Avatars().AvatarHashData().BodyHashes().Value().HashesMatch());

    SetInventory("avatars/screens/screen_2", DynamicMap{{"id", "screen_2"}, {"rarity", "common"}});
    EXPECT_FALSE(seen());
}

TEST_F(AvatarServiceTest, OddsAreFetchedOnceAndRoundedDown) {
    // Digits after the second decimal are cut off: 0.123456 becomes 12.34% and not 12.35%, and
    // 0.99999 stays at 99.99% instead of promising 100.00%.
    ReplyNext("/inventory/avatar-probabilities", 200, R"({"status":200,"data":{"totalNumberOfBodies":12345,
        "newBodyProbability":0.99999,"bodyProbability":{"common":0.123456,"rare":0.00009,"epic":1}}})");
    for (int call = 0; call < 2; ++call) {
        Avatars().RefreshAvatarRulesAndOdds();
        Advance(0.5);
    }

    EXPECT_EQ(Requests("/avatar-probabilities").size(), 1u);
    EXPECT_EQ(Avatars().AvatarRulesOdds().BodiesOdds(),
        "You currently possess 3 bodies. Out of the 12,345 bodies available, your odds of winning a new body are "
        "99.99%. "
        "The odds of receiving a body from each rarity category are as follows:\n\n"
        "Common: 12.34%\nRare: 0.00%\nEpic: 100.00%");
}

TEST_F(AvatarServiceTest, DeadlinesCountWholeSeconds) {
    const std::int64_t now = ToUnixMilliseconds(StartTime);
    const std::int64_t dayAgo = now - 86'400'000;
    // A deadline 999 ms ahead still falls in the current second and counts as reached; at 1000 ms
    // it is in the next one. The 24 hours of a new item are cut the same way.
    EXPECT_TRUE(AvatarTime::HasExpired(StartTime, now + 999));
    EXPECT_FALSE(AvatarTime::HasExpired(StartTime, now + 1000));
    EXPECT_FALSE(ItemMetadata{.createdAt = dayAgo + 999}.IsCreatedNew(StartTime));
    EXPECT_TRUE(ItemMetadata{.createdAt = dayAgo + 1000}.IsCreatedNew(StartTime));
}

TEST_F(AvatarServiceTest, TheBankFollowsItsRecord) {
    SetInventory("bank", DynamicMap{{"cubes", 35}, {"usedOneTimeOffers", DynamicMap{{"starter", true}}}});
    EXPECT_TRUE(Services().EsportsService().CanSpendCubes(35));
    EXPECT_FALSE(Services().EsportsService().CanSpendCubes(36));
    // The record above has no level, so 1 is the fallback.
    EXPECT_EQ(Bank().Level, 1);
    EXPECT_TRUE(Bank().HasUsedOneTimeOffer("starter"));

    Await(Avatars().ClaimVipBonusCubes());
    Advance(0.1);
    EXPECT_FALSE(Bank().CanGiveVipDailyBonus(StartTime));
    EXPECT_TRUE(Bank().CanGiveVipDailyBonus(StartTime + Bank().VipDailyBonusTimeRemaining(StartTime)));

    SetInventory("bank", nullptr);
    EXPECT_FALSE(Bank().IsInitialized);
}

} // namespace
} // namespace Orvak::Pelto::Avatar
