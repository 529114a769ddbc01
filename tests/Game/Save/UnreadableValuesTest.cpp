#include "Game/Lives/CheckForFreeLives.h"
#include "Game/Shop/Products.h"
#include "Pelto/Account/CloudAccount.h"
#include "support/HomeFixture.h"

#include <fmt/format.h>

namespace Orvak::Velmora {
namespace {

using namespace testing;

constexpr std::string_view Account = "users/{uid}/games/{game}/account";

/// A stored value that the screen reads again and again, on every frame, every second or in each new scene, made
/// unreadable.
struct Case {
    const char* name;
    /// Lives below the limit, with the countdown running, as when the popup that sells them can open.
    bool livesShort;
    /// Brings the screen where the reader is at work.
    std::string before;
    const char* path;
    const char* badValue;
    const char* reported;
    /// What happens while the value cannot be read.
    std::string meanwhile = "wait 3";
    /// What the player still can do, or sees once the value is mended.
    std::string after;
    /// Left in the bank's products to process at the end.
    std::vector<std::string> leftToProcess;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

const std::string GemPack = fmt::format(R"({{"productId": "{}"}})", Products::GemPacks[0].id);

class UnreadableValuesTest : public Testing::HomeFixture, public WithParamInterface<Case> {
protected:
    static std::vector<std::string> Reports() {
        std::vector<std::string> reports;
        for (const auto& crash : Sandbox::World::Current().cloud.CrashReporter().Crashes())
            reports.push_back(crash.name);
        return reports;
    }
};

TEST_P(UnreadableValuesTest, AreReportedOnceAndTheScreenGoesOn) {
    const Case& c = GetParam();
    if (c.livesShort) {
        Save().SetNumLives(2);
        Save().SetNextLifeTime(Clock::LocalNow() + Seconds(300.5));
        CheckForFreeLives::Current()->CheckLives();
    }
    Play(c.before);
    const std::size_t reportsBefore = Reports().size();

    Driver().Allow(c.reported);
    Play(fmt::format("db set {}/{} {}\n {}", Account, c.path, c.badValue, c.meanwhile));
    const std::vector<std::string> reports = Reports();
    ASSERT_EQ(reports.size(), reportsBefore + 1);
    EXPECT_EQ(reports.back(), c.reported);

    Play(c.after);
    EXPECT_EQ(Sdk().CloudAccount().LocalData().Bank().ProductsToProcess().Keys(), c.leftToProcess);
}

/// The lives, made unreadable while `before` has brought their reader to work.
Case Lives(const char* name, bool livesShort, std::string before, const char* badValue, std::string after,
    std::string meanwhile = "wait 3") {
    return {.name = name,
        .livesShort = livesShort,
        .before = std::move(before),
        .path = "save/lives",
        .badValue = badValue,
        .reported = "Could not convert value to int: lives",
        .meanwhile = std::move(meanwhile),
        .after = std::move(after)};
}

/// A product to process that cannot be read, beside good ones, which are still processed.
Case Product(const char* name, std::string before, const char* badValue, const char* reported) {
    return {.name = name,
        .livesShort = false,
        .before = std::move(before),
        .path = "bank/productsToProcess/a",
        .badValue = badValue,
        .reported = reported,
        .after = "db set users/{uid}/games/{game}/account/bank/productsToProcess/c " + GemPack + "\n wait 1",
        .leftToProcess = {"a"}};
}

INSTANTIATE_TEST_SUITE_P(Readers, UnreadableValuesTest,
    Values(Lives("LivesInTheOpenPopup", true, "tap #Lives\n until #BuyLivesPopup", R"("many")",
               "tap #BuyLivesPopup/CloseButton\n gone #BuyLivesPopup\n tap #PlayButton\n until #LevelScreen"),
        // The countdown held while the count could not be read, and goes on from where it stood.
        Lives("LivesCountingDownOnTheBadge", true, R"(until "04:59")", R"({"count": 2})",
            "expect \"04:59\"\n db set users/{uid}/games/{game}/account/save/lives 3\n"
            " until \"04:58\" 2\n expect \"3\""),
        Lives("LivesOfTheNextScreen", false, "wait 0.1", R"("many")", "tap #ShopButton\n until #ShopPopup",
            "tap #PlayButton\n until #LevelScreen\n wait 3"),
        Product("ProductWhoseIdIsNoText", "db set users/{uid}/games/{game}/account/bank/productsToProcess/b " + GemPack,
            R"({"productId": 7})", "Could not convert value to string: productId"),
        Product("ProductThatIsNoRecord", "wait 0.1", R"("soon")", "Could not convert value to rawDictionary: a")),
    [](const TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Orvak::Velmora
