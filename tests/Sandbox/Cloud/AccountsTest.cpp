/*
 * Makes id tokens in many states and checks that two judges agree on them: VerifyIdToken on the
 * test's own thread and AcceptsIdToken on a second one. The cases share one world and run in
 * order, so the clock skips and ledger writes of one stay in force for those after it. The last
 * test takes the player id and the expiry to their limits, to show that the bound on a token's
 * length refuses none that is really issued.
 */
#include "Base/Crypto.h"
#include "support/SandboxFixture.h"

#include <gmock/gmock.h>
#include <thread>

namespace Orvak::Sandbox {
namespace {

using namespace std::chrono_literals;

class AccountsTest : public Testing::SandboxFixture {
protected:
    static Accounts& Players() { return World().accounts; }

    /// A token with a true signature for any subject, as only the service could make it.
    static std::string Signed(const std::string& subject, DateTime expiry) {
        // The claim is the subject in base64url, a dot and the expiry in seconds. The signature
        // covers "id:" and the claim, and follows in hex after a second dot. Base64url has no dot
        // of its own, so the three parts stay distinct.
        const std::string claim = fmt::format("{}.{}", Crypto::ToBase64Url(subject), ToUnixSeconds(expiry));
        const std::string key = State().ledger.Get("signingKey").AsString();
        return claim + '.' + Crypto::ToHex(Crypto::HmacSha256(key, "id:" + claim));
    }

    /// Whether the server's thread would give the token one of the game's places.
    static bool AcceptedElsewhere(const std::string& token) {
        // The join keeps the captured locals alive while the thread uses them, and orders its
        // write before the read below.
        bool isAccepted = false;
        std::thread([&] { isAccepted = Players().AcceptsIdToken(token); }).join();
        return isAccepted;
    }
};

struct TokenCase {
    const char* name;
    // Called only when the loop reaches the case, so the token is judged right after it is made,
    // at the clock that the case has set.
    std::function<std::string()> make;
    bool isGood;
};

TEST_F(AccountsTest, AnyThreadAcceptsTheTokensThatTheMainThreadVerifiesAndNoOthers) {
    // Transact passes on the exception after rolling back, and EXPECT_THROW takes it, so the case
    // can go on in the state from before the work.
    const auto undone = [](const std::function<void()>& work) {
        EXPECT_THROW(State().Transact([&] {
            work();
            throw std::runtime_error("undone");
        }),
            std::runtime_error);
    };
    const TokenCase cases[] = {
        {"fresh", [] { return Players().IssueIdToken(UserId()); }, true},
        {"within its hour",
            [] {
                std::string token = Players().IssueIdToken(UserId());
                Runtime::Current().Skip(59min);
                return token;
            },
            true},
        {"expired",
            [] {
                std::string token = Players().IssueIdToken(UserId());
                // A token lasts one hour, so 59 minutes in the case above are within it and 61 are
                // past it.
                Runtime::Current().Skip(61min);
                return token;
            },
            false},
        {"of a player who is gone",
            [] {
                // A player of its own, since the later cases still need the fixture's player.
                const std::string userId = Players().Create();
                std::string token = Players().IssueIdToken(userId);
                Players().Delete(userId);
                return token;
            },
            false},
        {"of a player who never was", [] { return Players().IssueIdToken("player-999999"); }, false},
        {"of a player whose deletion was undone",
            [&] {
                const std::string userId = Players().Create();
                undone([&] { Players().Delete(userId); });
                // Issued after the rollback, so the case fails if either judge still takes the
                // player for deleted.
                return Players().IssueIdToken(userId);
            },
            true},
        {"of a player whose making was undone",
            [&] {
                std::string token;
                // The token is kept outside the transaction and so outlives the player whom the
                // rollback takes away.
                undone([&] { token = Players().IssueIdToken(Players().Create()); });
                return token;
            },
            false},
        {"of a player whose account was written over",
            [] {
                const std::string userId = Players().Create();
                // Replaces the whole branch with a map that holds only the fixture's player. The
                // new player vanishes with no call to Delete, which the other thread has to notice
                // too.
                State().ledger.Set("players", DynamicMap{{UserId(), State().ledger.Get("players/" + UserId())}});
                return Players().IssueIdToken(userId);
            },
            false},
        {"with a false signature",
            [] {
                std::string token = Players().IssueIdToken(UserId());
                // The last hex digit is swapped for one that surely differs, and the length stays
                // the same.
                token.back() = token.back() == '0' ? '1' : '0';
                return token;
            },
            false},
        {"signed, but longer than any that is issued",
            [] {
                // The subject has 107 characters. The account exists, the signature is true and
                // the expiry lies ahead, so nothing but the length is left to refuse the token.
                const std::string userId = "player-" + std::string(100, '1');
                State().ledger.Set("players/" + userId + "/account", DynamicMap{{"createdAt", 1}});
                return Signed(userId, Clock::UtcNow() + 1h);
            },
            false},
        {"empty", [] { return std::string(); }, false},
    };
    for (const TokenCase& tokenCase : cases) {
        const std::string token = tokenCase.make();
        EXPECT_EQ(Players().VerifyIdToken(token).has_value(), tokenCase.isGood) << tokenCase.name;
        EXPECT_EQ(AcceptedElsewhere(token), tokenCase.isGood) << tokenCase.name;
    }
}

TEST_F(AccountsTest, NoPlayerIdIsTooLongForAToken) {
    // The next id is the largest that a signed 64-bit counter can give, with 19 digits, and so the
    // longest.
    State().ledger.Set("lastIds/player", std::numeric_limits<std::int64_t>::max() - 1);
    const std::string userId = Players().Create();
    EXPECT_EQ(userId, "player-9223372036854775807");
    // At either end of what the clock can read: the last second, and the first, whose time has a sign.
    for (const DateTime expiry : {MaxDateTime, MinDateTime + 1h}) {
        // Puts the clock one hour before the wanted expiry, which is how long a token lasts. The
        // second skip is negative and goes from near the end of time back to its start.
        Runtime::Current().Skip(expiry - 1h - Clock::UtcNow());
        EXPECT_TRUE(AcceptedElsewhere(Players().IssueIdToken(userId))) << ToUnixSeconds(expiry);
    }
}

} // namespace
} // namespace Orvak::Sandbox
