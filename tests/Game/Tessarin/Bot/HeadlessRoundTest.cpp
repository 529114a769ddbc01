/*
 * Lets the bot play the first levels without a screen and checks that it wins and that the same
 * seed gives the same round.
 */
#include "Game/Tessarin/Bot/HeadlessRound.h"

#include "Base/Runtime.h"
#include "Game/Tessarin/Levels/FileUtils.h"

#include <gtest/gtest.h>

namespace Orvak::Tessarin {
namespace {

LevelInfo Load(int number) {
    // Has to stay alive while the level is loaded.
    const Runtime run;
    return FileUtils::LoadLevel(number).value();
}

TEST(HeadlessRound, TheBotWinsTheFirstLevelsAndASeedRepeatsItsRound) {
    for (const int number : {1, 2, 3}) {
        const RoundResult result = HeadlessRound::Play(Load(number), 7);
        // Loads the level afresh, so nothing the first round did to its copy can affect the
        // second.
        const RoundResult again = HeadlessRound::Play(Load(number), 7);
        EXPECT_TRUE(result.won) << number;
        EXPECT_EQ(std::pair(result.usedBubbles, result.score), std::pair(again.usedBubbles, again.score));
    }
}

} // namespace
} // namespace Orvak::Tessarin
