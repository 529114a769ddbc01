#include "Levels/Trials.h"
#include "Levels/LevelFiles.h"

#include "Game/Tessarin/Bot/HeadlessRound.h"

#include <gtest/gtest.h>

namespace Orvak::Levels {
namespace {

// The workers share their results through memory of their own; each must land where its trial stands.
TEST(Trials, WorkersGiveTheRoundsOfASingleProcessInTheOrderOfTheTrials) {
    const LevelFiles files;
    const std::vector levels{files.Load(1), files.Load(2), files.Load(3)};
    const std::vector<Trial> trials{{2, 5}, {0, 1}, {1, 3}, {2, 2}, {0, 9}};

    const auto results = RunTrials(levels, trials, 3);

    ASSERT_EQ(results.size(), trials.size());
    for (std::size_t i = 0; i < trials.size(); ++i) {
        const auto alone = Tessarin::HeadlessRound::Play(levels[trials[i].level], trials[i].seed);
        EXPECT_EQ(std::tuple(results[i].won, results[i].usedBubbles, results[i].score),
            std::tuple(alone.won, alone.usedBubbles, alone.score))
            << "trial " << i;
        EXPECT_FALSE(results[i].failed);
        EXPECT_LE(results[i].scoreOfShots, results[i].score);
    }
}

} // namespace
} // namespace Orvak::Levels
