#include "Base/Ids.h"

#include "Base/Crypto.h"
#include "Base/Runtime.h"

#include <gmock/gmock.h>

namespace Orvak {
namespace {

/// The ids that one run draws, with its ids seeded, at its first start, or not.
std::vector<std::string> Draw(std::optional<std::uint64_t> idSeed, std::uint64_t start = 0) {
    const Runtime runtime({.seed = 1});
    if (idSeed) Ids::SeedThisRun(*idSeed, start);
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

TEST(IdsTest, NoTwoSeedsAndStartsDrawTheSameIds) {
    // Pairs that a sum or an exclusive or of the two, or of anything drawn from each alone, would take for one.
    const std::pair<std::uint64_t, std::uint64_t> pairs[] = {
        {0, 0}, {1, 0}, {0, 1}, {1, 1}, {1, 2}, {2, 1}, {2, 0}, {3, 0}, {1, 3}, {3, 1}, {~0ULL, 0}, {0, ~0ULL}};
    std::map<std::vector<std::string>, std::string> drawn;
    for (const auto& [seed, start] : pairs) {
        const std::string name = fmt::format("seed {} at start {}", seed, start);
        EXPECT_EQ(Draw(seed, start), Draw(seed, start)) << name;
        const auto [at, isNew] = drawn.emplace(Draw(seed, start), name);
        EXPECT_TRUE(isNew) << name << " draws the ids of " << at->second;
    }
}

} // namespace
} // namespace Orvak
