/*
 * Drives the goal and star widgets on a bare canvas and checks the number shown, the ticks and
 * stars lit and the sounds asked for. Goal widgets are fed through raised events, while the star
 * widget is called directly. Sound requests are recorded by name in `sounds`, in the order they
 * come.
 */
#include "Engine/Scene/Application.h"
#include "Engine/Ui/Canvas.h"
#include "Game/Tessarin/Hud/GameUi.h"
#include "Game/Tessarin/Hud/LevelGoalWidgets.h"
#include "Game/Tessarin/Sound/SoundPlayer.h"
#include "support/RunFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Tessarin {
namespace {

using testing::ElementsAre;

class HudWidgetsTest : public Testing::RunFixture {
protected:
    // Reads a label found under the canvas, so a test should put just one numbered widget there.
    [[nodiscard]] std::string ShownNumber() const { return canvas.FindInChildren<Ui::LabelWidget>()->Text(); }

    Engine::Application application;
    Engine::Object& canvas = Ui::Canvas::Create("Canvas").Owner();
    std::vector<std::string> sounds;
    // Declared after `sounds` because the handler appends to that vector, which has to exist
    // first.
    Connection listening =
        SoundPlayer::Requested().Connect([this](std::string_view name) { sounds.emplace_back(name); });
};

TEST_F(HudWidgetsTest, AGoalCountsItsOwnColourDownAndTicksOnce) {
    Ui::Create<LevelGoalsWidget>(canvas).Initialize({{CollectBubblesGoal{ColorBubbleType::Red, 10}}});
    EventManager::RaiseEvent(BubblesCollectedEvent{ColorBubbleType::Red, 4});
    // Blue must leave the red goal alone: 10 - 4 = 6.
    EventManager::RaiseEvent(BubblesCollectedEvent{ColorBubbleType::Blue, 4});
    EXPECT_EQ(ShownNumber(), "6");
    EXPECT_FALSE(canvas.Find("Tick")->IsActive());

    // The first 7 overshoots the 6 still wanted and the second comes after the goal is met, yet
    // the sound may be asked for once only.
    for (int i = 0; i < 2; ++i) EventManager::RaiseEvent(BubblesCollectedEvent{ColorBubbleType::Red, 7});
    EXPECT_TRUE(canvas.Find("Tick")->IsActive());
    EXPECT_THAT(sounds, ElementsAre("ReachedGoal"));
}

TEST_F(HudWidgetsTest, ATicketCountsWhenItArrives) {
    Ui::Create<LevelGoalsWidget>(canvas).Initialize({{CollectTicketsGoal{}}});
    EventManager::RaiseEvent(TicketCollectedEvent{2});
    EXPECT_EQ(ShownNumber(), "0");
    EventManager::RaiseEvent(TicketArrivedEvent{});
    EXPECT_EQ(ShownNumber(), "1");
}

TEST_F(HudWidgetsTest, EachStarLightsOnceInARound) {
    auto& widget = Ui::Create<ScoreWithStarsWidget>(canvas);
    const auto lit = [this] {
        return std::ranges::count_if(canvas.FindAllInChildren<ScoreStarWidget>(), &ScoreStarWidget::IsAchieved);
    };
    widget.Fill({1000, 2000, 3000});
    // One point below the second star, so only the first lights.
    widget.UpdateForScore(1999);
    EXPECT_EQ(lit(), 1);
    // 2000 lights the second star exactly at its score; 2010 must neither light it again nor
    // repeat its sound.
    for (const int score : {2000, 2010}) widget.UpdateForScore(score);
    EXPECT_EQ(lit(), 2);
    EXPECT_THAT(sounds, ElementsAre("StarProgressBar", "StarProgressBar"));

    widget.Fill({1000, 2000, 3000});
    EXPECT_EQ(lit(), 0);
}

} // namespace
} // namespace Orvak::Tessarin
