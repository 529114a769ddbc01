/*
 * Runs a signed-in player's account against a database that the tests can write and read directly.
 * Store changes the database behind the account's back, the account takes the change in or makes
 * its own, and Stored shows what ended up in the database. The account has two faces that the
 * tests tell apart: local data that can be changed in place, and snapshots that stay as they were
 * read.
 */
#include "Pelto/Account/CloudAccount.h"

#include "Base/Json.h"
#include "Pelto/Account/AccountService.h"
#include "Pelto/Core/WorksInProgress.h"
#include "support/SignedInFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Pelto::Account {
namespace {

using testing::HasSubstr;

const std::string Node = "users/{uid}/games/{game}/account";

class CloudAccountTest : public Testing::SignedInFixture {
protected:
    static CloudAccount& Account() { return Sdk().CloudAccount(); }

    static Task<> Spend(int gems) {
        return Account().RunTransaction([gems](AccountData& account) {
            // The price comes off first, and the result then says whether the change may stand: 10
            // - 6 leaves 4 and is kept, while a second 6 would leave -2, so it returns false and
            // is dropped.
            account.Bank().SetHardCurrency(account.Bank().HardCurrency() - gems);
            return account.Bank().HardCurrency() >= 0;
        });
    }
};

TEST_F(CloudAccountTest, ReadsTheBankIntoASnapshotThatLaterChangesLeaveAlone) {
    Store(Node + "/bank", Json::Parse(R"({"hardCurrency": 7, "productsToProcess": {"k": {"hardCurrency": 50}},
        "watchedAds": {"w": {"adId": "ad", "placementId": "gift", "watchDate": 12}},
        "purchasedProducts": {"a": {"productId": "gems", "purchasedAt": 9}, "b": {"productId": "gems", "purchasedAt": 5},
                              "c": {"productId": "gems"}, "d": {"purchasedAt": 20}}})"));
    BankData& bank = Account().LocalData().Bank();
    // Changes the live data before the snapshot is read, which must still give the stored 7.
    bank.SetHardCurrency(1);

    const BankSnapshot snapshot = Account().Snapshot().Value().Bank;
    EXPECT_EQ(snapshot.HardCurrency, 7);
    // The latest purchase of a product counts, 9 and not 5, and entry c, which has no time, does
    // not disturb that.
    EXPECT_EQ(snapshot.PurchasedProducts.LastPurchaseTimestampForProductWithId("gems"), 9);
    // Entry d names no product and is found under this id instead.
    EXPECT_TRUE(snapshot.PurchasedProducts.ContainsProductWithId("<null>"));
    EXPECT_FALSE(snapshot.PurchasedProducts.ContainsProductWithId("Gems"));
    EXPECT_EQ(bank.ProductsToProcess().OptionalProduct("k")->HardCurrency(), 50);
    EXPECT_EQ(bank.WatchedAds().at(0).placementId, "gift");
}

TEST_F(CloudAccountTest, RacingTransactionsCannotOverspendOrLoseASaveWrite) {
    Store(Node + "/bank/hardCurrency", 10);

    // Both start before either is awaited, so they compete for the same 10 gems, and whichever
    // goes second finds too few left.
    const Task<> both = WhenAll(Spend(6), Spend(6));
    // Lands beside the bank while the transactions are under way; one that put back the whole
    // account from an older reading would wipe it out.
    Account().CloudSave().Reference()->Child("lives").Set(4);
    Await(both);

    EXPECT_EQ(Stored(Node + "/bank/hardCurrency"), 4);
    EXPECT_EQ(Stored(Node + "/save/lives"), 4);
    EXPECT_EQ(Account().LocalData().Bank().HardCurrency(), 4);
}

TEST_F(CloudAccountTest, AFailedTransactionEndsItsWork) {
    const auto failing = [](AccountData&) -> bool { throw std::runtime_error("No luck"); };

    EXPECT_THAT(FailureOf(Account().RunTransaction(failing)).value_or(""), HasSubstr("No luck"));
    // Asks about a time an hour ahead, so that a work left open could not be missed for being too
    // recent.
    EXPECT_FALSE(Core().WorksInProgress().ShowIndicator(Clock::UtcNow() + std::chrono::hours(1)));
}

TEST_F(CloudAccountTest, AnUnreadableRecordIsFatalAndKeepsTheLastSave) {
    Store(Node + "/save/lives", 2);
    // Replaces the whole save, a map until now, with plain text; the snapshot must go on giving
    // the 2 from before.
    Store(Node + "/save", "text");

    EXPECT_THAT(FatalError(), HasSubstr("Could not convert object to rawDictionary"));
    EXPECT_EQ(Account().CloudSave().Snapshot()->OptionalInt("lives"), 2);
}

TEST_F(CloudAccountTest, TheMirrorAttachesAChildWithItsFirstValueAndDropsItWithItsLast) {
    const auto save = Account().SaveDataObject();
    // Asking for a child adds nothing to the tree: both levels stay detached until a value is set
    // in the inner one.
    const auto inner = save->Child("outer")->Child("inner");
    EXPECT_THAT(save->Keys(), testing::IsEmpty());

    inner->SetInt("count", 3);
    EXPECT_THAT(save->Keys(), testing::ElementsAre("outer"));
    EXPECT_EQ(Stored(Node + "/save/outer/inner/count"), 3);

    // Taking out the only value empties inner and, with it, outer, so the whole branch goes from
    // the mirror and from the database.
    EXPECT_TRUE(inner->Remove("count"));
    EXPECT_THAT(save->Keys(), testing::IsEmpty());
    EXPECT_TRUE(Stored(Node + "/save").IsNull());
}

TEST_F(CloudAccountTest, TheMirrorRefusesKeysThatTheDatabaseWouldMisread) {
    // "-7" breaks the rule on letters and digits too, so its message shows that the int check
    // comes before that one. The 129 letters are one over the limit.
    const std::pair<std::string, std::string> cases[] = {
        {"-7", "Key cannot be convertible to int"},
        {"", "Key cannot be empty"},
        {std::string(129, 'a'), "Key cannot be longer than 128"},
        {"a_b", "Key can contain only english letters and digits"},
    };
    const auto save = Account().SaveDataObject();
    for (const auto& [key, message] : cases)
        EXPECT_THAT([&] { save->SetBool(key, true); }, testing::ThrowsMessage<std::invalid_argument>(message));

    // Digits alone do not rule a key out: this number is too large for a 32-bit int. Comparing the
    // whole save also shows that the refused keys wrote nothing.
    save->SetBool("12345678901", true);
    EXPECT_EQ(Stored(Node + "/save"), Json::Parse(R"({"12345678901": true})"));
}

TEST_F(CloudAccountTest, TheAccountEndpointsReachTheProfile) {
    AccountService& service = Services().AccountService();
    Await(service.UpdateUsedWallet("pouch", "lnaddress", "ada@pouch.example"));

    EXPECT_EQ(Stored("users/{uid}/profile/usedWallets/pouch/lightningAddress"), "ada@pouch.example");
    // A profile alone does not count as existing game data, but a single saved value does.
    EXPECT_FALSE(Await(service.CheckForExistingGameData()).hasExistingData);
    Store(Node + "/save/lives", 1);
    EXPECT_TRUE(Await(service.CheckForExistingGameData()).hasExistingData);
}

} // namespace
} // namespace Orvak::Pelto::Account
