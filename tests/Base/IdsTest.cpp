#include "Base/Ids.h"

#include "Base/Crypto.h"
#include "Base/Runtime.h"

#include <gmock/gmock.h>

namespace Orvak {
namespace {

/// The ids that one run draws, with its ids seeded or not.
std::vector<std::string> Draw(std::optional<std::uint64_t> idSeed) {
    const Runtime runtime({.seed = 1});
    if (idSeed) Ids::SeedThisRun(*idSeed);
    return {Ids::Guid(), Crypto::ToHex(Ids::Bytes(5)), Crypto::ToHex(Ids::Bytes(24))};
}

TEST(IdsTest, OnlyARunWhoseIdsAreSeededDrawsTheSameOnesAgain) {
    EXPECT_EQ(Draw(7), Draw(7));
    EXPECT_NE(Draw(7), Draw(8));
    EXPECT_NE(Draw(std::nullopt), Draw(std::nullopt)) << "a player's run has the secure generator's";
    for (const auto& seed : {std::optional<std::uint64_t>(7), std::optional<std::uint64_t>()}) {
        const auto drawn = Draw(seed);
        EXPECT_THAT(
            drawn[0], testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
        EXPECT_EQ(drawn[1].size(), 10U);
        EXPECT_EQ(drawn[2].size(), 48U);
    }
}

} // namespace
} // namespace Orvak
