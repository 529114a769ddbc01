/*
 * Checks the boosts list and its paging, the jackpots that purchases raise, and whose name a boost
 * shows. Boosts are stored under the event of the day; a test writes such a document or buys gems
 * through the simulated store, advances the clock so that the change arrives, and reads the cells.
 * Errors in a record are told apart by the number of reports they add.
 */
#include "Pelto/Boosts/CloudBoosts.h"

#include "Base/Json.h"
#include "Pelto/Core/DataObject.h"

#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/Shop/ShopService.h"
#include "Pelto/UI/Arcade/Cells/BoostCellController.h"
#include "support/PrizesFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Pelto::Boosts {
namespace {

using namespace testing;
using namespace std::chrono_literals;

// The event id holds the date, so this path fits only while the test clock is on that day.
const std::string Today = "events/velmora-2030-01-15";

class CloudBoostsTest : public Testing::PrizesFixture {
protected:
    static CloudBoosts& Boosts() { return Sdk().CloudBoosts(); }
    static BoostCells Cells() { return Boosts().CurrentBoosts().Value(); }

    static DeliverProductResponse BuyGems() {
        // The order matters: the store has to know the product before it can be bought, the
        // receipt exists only after the player chooses "Buy", and the purchase is confirmed only
        // once it has been delivered. Each short advance lets the step before it take effect.
        const std::string product = "dez.odiraduvav.uveraruzuvoz.500gems";
        World().store.Initialize({product});
        Advance(0.1);
        World().store.InitiatePurchase(product);
        Advance(0.1);
        EXPECT_TRUE(World().phone.sheets.Choose("Buy"));
        Advance(0.1);
        const auto delivery =
            Await(Sdk().ShopService().DeliverProduct(product, World().store.FindProduct(product)->receipt));
        World().store.ConfirmPendingPurchase(product);
        Advance(0.1);
        return delivery.value();
    }

    static std::int64_t JackpotTotal() {
        const Dynamic tiers = Stored(Today + "/draw/jackpots");
        std::int64_t total = 0;
        // A tier counts as often as it has jackpots, so 3 jackpots of 200 add 600.
        for (const Dynamic& tier : tiers.AsList()) total += tier["count"].AsInt() * tier["amount"].AsInt64();
        return total;
    }
};

TEST_F(CloudBoostsTest, PagesByTenAndALiveChangeGoesBackToTheFirstPage) {
    EXPECT_THAT(Cells(), SizeIs(10));
    EXPECT_TRUE(Boosts().HasMoreBoosts().Value());
    // The second call comes while the first page request is still under way and must not add a
    // page twice: 10 and the remaining 4 make 14.
    Boosts().ShowMoreBoosts();
    Boosts().ShowMoreBoosts();
    Advance(0.1);
    const BoostCells all = Cells();
    ASSERT_THAT(all, SizeIs(14));
    EXPECT_FALSE(Boosts().HasMoreBoosts().Value());
    EXPECT_EQ(all.back()->Message().Value(), Tr("boosts_panel.boost_start_thanks"));
    EXPECT_EQ(all.back()->TimeSinceBoost().Value(), "12h");

    const DynamicMap boost{{"amount", 1}, {"boostType", "iap"}, {"orvakId", "shy"}, {"createdAt", Clock::UtcNow()}};
    Documents().Set(Today + "/publicBoosts/new", boost);
    Advance(0.1);
    ASSERT_THAT(Cells(), SizeIs(10));
    // The cell of a boost that was already listed is used again, now one place further down.
    EXPECT_EQ(Cells()[1], all[0]);
    EXPECT_EQ(Boosts().LastBoost().Value()->BoostId, "new");
    // The document has no "anonymous" field, and a boost without one hides the name, here "shy".
    EXPECT_EQ(Cells()[0]->OrvakId().Value(), "Anonymous");
    EXPECT_EQ(Cells()[0]->Message().Value(), Tr("boosts_panel.generic_thanks"));
    EXPECT_EQ(Cells()[0]->TimeSinceBoost().Value(), "Just now");
    Skip(90s);
    EXPECT_EQ(Cells()[0]->TimeSinceBoost().Value(), "1m");
    EXPECT_EQ(all.back()->TimeSinceBoost().Value(), "12h");
    EXPECT_THAT(Reports(), IsEmpty());
}

TEST_F(CloudBoostsTest, AMissingFieldFallsBackAndOnlyAMistypedTextSpoilsThePage) {
    // An unknown text such as "gift" falls back to Start without a report, whereas a type of 7 is
    // mistyped and reported. A missing "anonymous" is not reported either.
    const struct {
        DynamicMap fields;
        bool isAnonymous;
        BoostData::BoostType type;
        std::size_t reports; ///< Of the amount, the type and the time, those missing or mistyped.
    } cases[] = {
        {{}, true, BoostData::BoostType::Start, 3},
        {{{"anonymous", false}, {"boostType", "iap"}, {"amount", 5}, {"createdAt", Clock::UtcNow()}}, false,
            BoostData::BoostType::Iap, 0},
        {{{"anonymous", true}, {"boostType", "start"}, {"amount", 5}, {"createdAt", Clock::UtcNow()}}, true,
            BoostData::BoostType::Start, 0},
        {{{"boostType", "gift"}, {"amount", "five"}, {"createdAt", 5}}, true, BoostData::BoostType::Start, 2},
        {{{"boostType", 7}, {"amount", 5}, {"createdAt", Clock::UtcNow()}}, true, BoostData::BoostType::Start, 1},
    };
    for (const auto& [fields, isAnonymous, type, reports] : cases) {
        SCOPED_TRACE(Json::Write(fields));
        // Reports add up over the cases, so only the difference belongs to this one.
        const std::size_t reportsBefore = Reports().size();
        const BoostData boost("b", DocumentDataObject(Dynamic(fields)));
        EXPECT_EQ(boost.IsAnonymous, isAnonymous);
        EXPECT_EQ(boost.Type, type);
        EXPECT_EQ(Reports().size() - reportsBefore, reports);
    }

    // A mistyped name is not replaced by a fallback: this one document empties the whole page
    // until it is removed.
    Documents().Set(Today + "/publicBoosts/odd", DynamicMap{{"orvakId", 5}, {"createdAt", Clock::UtcNow()}});
    Advance(0.1);
    EXPECT_THAT(Cells(), IsEmpty());
    Documents().Remove(Today + "/publicBoosts/odd");
    Advance(0.1);
    EXPECT_THAT(Cells(), SizeIs(10));
}

TEST_F(CloudBoostsTest, ANextPageThatCannotBeReadLeavesTheListAsItWas) {
    // Being two days old, the bad document sorts behind the others and is met only on the second
    // page.
    Documents().Set(Today + "/publicBoosts/odd", DynamicMap{{"orvakId", 5}, {"createdAt", StartTime - 48h}});
    Advance(0.1);
    ASSERT_THAT(Cells(), SizeIs(10));
    const std::size_t reportsBefore = Reports().size();
    Boosts().ShowMoreBoosts();
    Advance(0.1);
    EXPECT_THAT(Cells(), SizeIs(10));
    // The flag stays true, so the player can ask for the page again.
    EXPECT_TRUE(Boosts().HasMoreBoosts().Value());
    EXPECT_GT(Reports().size(), reportsBefore);
}

TEST_F(CloudBoostsTest, ADrawThatOpensAtMidnightCanBePagedToo) {
    // The start is at noon, but the fixture may have used some time since. Taking it off lands on
    // midnight, where the next draw opens with its own start boost.
    Skip(12h - (Clock::UtcNow() - StartTime));
    Boosts().ShowMoreBoosts();
    Advance(0.1);
    ASSERT_THAT(Cells(), SizeIs(14));
    EXPECT_EQ(Cells().back()->TimeSinceBoost().Value(), "Just now");
}

TEST_F(CloudBoostsTest, APurchaseRaisesTheJackpotsAnonymouslyUntilThePlayerChoosesToBeShown) {
    const std::int64_t before = JackpotTotal();
    const DeliverProductResponse delivery = BuyGems();
    ASSERT_TRUE(delivery.boost);
    EXPECT_EQ(delivery.boost->amount, 500);
    EXPECT_EQ(JackpotTotal(), before + 500);
    EXPECT_EQ(Cells().at(0)->BoostId(), delivery.boost->id);
    EXPECT_EQ(Boosts().LastBoost().Value()->OrvakId, "");
    EXPECT_NE(Cells()[0]->Message().Value(), Tr("boosts_panel.generic_thanks"));

    // Passing true makes the boost public and shows the buyer's name.
    EXPECT_EQ(Await(Boosts().SetBoostAnonState(delivery.eventId, delivery.boost->id, true)).responseCode, 200);
    Advance(0.1);
    EXPECT_EQ(Cells()[0]->OrvakId().Value(), Sdk().OrvakId().Value());

    // Another player cannot change the boost, and the refused call leaves it public.
    SignIn("ben");
    EXPECT_TRUE(FailureOf(Boosts().SetBoostAnonState(delivery.eventId, delivery.boost->id, false)));
    EXPECT_FALSE(Boosts().LastBoost().Value()->IsAnonymous);
}

TEST_F(CloudBoostsTest, ThereAreNoMoreBoostsOnceTheJackpotsAreAtTheirMaximum) {
    // One purchase of 500 takes this total to the maximum. That purchase still gets its boost; the
    // next is delivered without one.
    Store(Today + "/draw/jackpots", DynamicList{DynamicMap{{"count", 1}, {"amount", 99'900}}});
    EXPECT_FALSE(Boosts().JackpotMaxReached().Value());
    EXPECT_TRUE(BuyGems().boost);
    EXPECT_TRUE(Boosts().JackpotMaxReached().Value());
    EXPECT_FALSE(BuyGems().boost);
}

} // namespace
} // namespace Orvak::Pelto::Boosts
