/*
 * Tests the order, covering and closing of arcade panels without any views. The fixture acts as
 * the factory: the stack asks it to open a panel, it records the panel and reports it back as
 * opened. Nothing moves by itself, so a test calls Run, or updates a single animation, to let
 * openings and closings finish. What is open and what is visible are asked separately, because a
 * covered panel stays in the stack.
 */
#include "Pelto/PeltoServices.h"
#include "Pelto/Service/SupportedGamesService.h"
#include "Pelto/Tournament/CloudTournament.h"
#include "Pelto/UI/Arcade/ArcadeController.h"
#include "Pelto/UI/Arcade/Cells/MoreGamesCellController.h"
#include "Pelto/UI/Arcade/Framework/PanelControllerBase.h"
#include "Pelto/UI/Arcade/Headers/HeaderControllers.h"
#include "support/SignedInFixture.h"

namespace Orvak::Pelto::UI::Arcade {
namespace {

using Type = ArcadePanelType;
using Types = std::vector<Type>;

/// A stack of its own, whose panels have no views: the test advances their animations.
class ArcadeStackTest : public Testing::SignedInFixture, IPanelsFactory {
protected:
    ArcadeStackTest() { stack.SetPanelsFactory(this); }

    // Advances all open panels in steps of 1/128 second. The step is exact in binary, so 0.4375 is
    // exactly 56 frames, while 0.1 is rounded from 12.8 to 13.
    void Run(float seconds) {
        constexpr float Frame = 1.0f / 128;
        for (long frames = std::lround(seconds / Frame); frames > 0; --frames) {
            // Goes through a copy, because a panel whose closing animation ends removes itself
            // from _open in the middle of the loop. The copy also keeps that panel alive for its
            // second update.
            for (const auto& panel : std::vector(_open)) {
                panel->PanelStackingAnimation().Update(Frame);
                panel->PanelVisibilityAnimation().Update(Frame);
            }
        }
    }

    /// Home, claim and prizes, at rest.
    void OpenThree() {
        // Claim opens only after home has come in, so each step needs its own Run before the next.
        arcade.OpenArcade(Type::Claim);
        Run(1);
        stack.OpenPrizesPanel();
        Run(1);
    }

    [[nodiscard]] Types Open() const {
        Types types;
        for (const auto& panel : _open) types.push_back(panel->PanelType());
        return types;
    }

    // Lists the panels that can still be seen, from the bottom up. A covered one has faded to 0
    // but remains in Open.
    [[nodiscard]] Types Uncovered() const {
        Types types;
        for (const auto& panel : _open)
            if (panel->VisibilityFade().Value() > 0) types.push_back(panel->PanelType());
        return types;
    }

    // The stack must not be empty.
    [[nodiscard]] std::shared_ptr<PanelControllerBase> Top() const { return _open.back(); }

    // Declared before the arcade, which is built on it.
    ArcadeFactoryStack stack{Core(), Services()};
    ArcadeController arcade{stack};

private:
    // Keeps the panel, arranges for its removal and only then tells the stack, so the panel is
    // already listed when the stack reacts.
    void OpenPanel(const std::shared_ptr<PanelControllerBase>& panel) override {
        _open.push_back(panel);
        // Captures a plain pointer for comparison. A shared one, stored in the panel's own event,
        // would keep the panel alive for good.
        panel->OnDestroyPanel.Add([this, gone = panel.get()] {
            std::erase_if(_open, [gone](const auto& open) { return open.get() == gone; });
        });
        stack.PanelOpened(panel);
    }

    std::vector<std::shared_ptr<PanelControllerBase>> _open;
};

TEST_F(ArcadeStackTest, ARequestedPanelOpensOnceOverHomeAndTheBackKeyUnwindsToTheGame) {
    std::vector<bool> visibility;
    arcade.OnArcadeVisibilityChanged.Add([&](bool visible) { visibility.push_back(visible); });
    // Account is not among the panels the arcade can be asked to open with.
    EXPECT_THROW(arcade.OpenArcade(Type::Account), std::out_of_range);

    arcade.OpenArcade(Type::Claim);
    // Only home is there at first, and the requested panel follows during Run.
    EXPECT_EQ(Open(), Types{Type::Home});
    Run(1);
    // Neither call may add a panel: the arcade is already open, and claim is already on the stack.
    arcade.OpenArcade(Type::DailyDraw);
    stack.OpenClaimPanel();
    EXPECT_EQ(Open(), (Types{Type::Home, Type::Claim}));
    EXPECT_EQ(Uncovered(), Types{Type::Claim});

    EXPECT_TRUE(arcade.RequestNavigateBack());
    Run(1);
    EXPECT_EQ(Open(), Types{Type::Home});
    EXPECT_TRUE(arcade.RequestNavigateBack());
    // The arcade counts as visible until home has finished closing. Only after that does the back
    // key return false, leaving it to the game.
    EXPECT_TRUE(arcade.Visible().Value());
    Run(1);
    EXPECT_FALSE(arcade.RequestNavigateBack());
    EXPECT_EQ(visibility, (std::vector{true, false}));

    std::vector<std::string> screens;
    for (const Dynamic& event : Events("screen_view_panel")) screens.push_back(event["screen_name"].StringOr());
    // Home is logged a second time when closing claim brings it back.
    EXPECT_EQ(screens, (std::vector<std::string>{"panel_home", "panel_claim", "panel_home"}));
}

TEST_F(ArcadeStackTest, ALateSecondCloseUncoversNothing) {
    OpenThree();
    const auto prizes = Top();
    prizes->RequestClosePanel();
    Run(0.1f);
    // The second request comes in the middle of the closing and the third after its end. If each
    // counted, claim would close as well or home would be uncovered.
    prizes->RequestClosePanel();
    Run(1);
    prizes->RequestClosePanel();
    Run(1);
    EXPECT_EQ(Open(), (Types{Type::Home, Type::Claim}));
    EXPECT_EQ(Uncovered(), Types{Type::Claim});
}

TEST_F(ArcadeStackTest, OpeningDuringACloseCoversThePanelThatWasComingBack) {
    OpenThree();
    arcade.RequestNavigateBack();
    // Claim has begun to come back by now, so opening the draw has to reverse that, or two panels
    // would be visible at the end.
    Run(0.1f);
    stack.OpenDailyDrawPanel();
    Run(1);
    EXPECT_EQ(Open(), (Types{Type::Home, Type::Claim, Type::DailyDraw}));
    EXPECT_EQ(Uncovered(), Types{Type::DailyDraw});
}

TEST_F(ArcadeStackTest, APanelOpenedWhileTheLastOneClosesBringsItsOwnBackdrop) {
    arcade.OpenArcade(Type::Prizes);
    Run(1);
    EXPECT_EQ(Open(), Types{Type::Home});
    arcade.RequestNavigateBack();
    // Home is still closing at this moment. Claim becomes the bottom panel and needs a backdrop of
    // its own, as home's goes with it.
    stack.OpenClaimPanel();
    Run(1);
    EXPECT_EQ(Open(), Types{Type::Claim});
    EXPECT_TRUE(Top()->Background().CanEnable().Value());
}

TEST_F(ArcadeStackTest, LeavingToPlayDropsTheLowerPanelsAndFadesTheTopOneIntoTheBar) {
    OpenThree();
    const auto top = Top();
    float balances = -1;
    SubscriptionGroup subscriptions;
    dynamic_cast<CustomHeaderController&>(*top->Header())
        .Registered()
        ->Fade()
        .Subscribe([&](float value) { balances = value; })
        .AddTo(subscriptions);

    top->LeaveToPlay();
    // The lower panels go at once, without an animation, and the top one remains to fade out.
    EXPECT_EQ(Open(), Types{Type::Prizes});
    top->PanelStackingAnimation().Update(0.225f);
    EXPECT_NEAR(balances, 0.5f, 1e-4);
    // Leaving to play fades the panel where it stands, while an ordinary stacked panel slides.
    EXPECT_EQ(top->StackingTranslation().Value(), 0);
    EXPECT_TRUE(top->Background().CanEnable().Value());
    EXPECT_TRUE(arcade.Visible().Value());
    // Together with the 0.225 seconds above this is enough to end the fade, and with it the
    // arcade's visibility.
    Run(0.1f);
    EXPECT_FALSE(arcade.Visible().Value());
}

TEST_F(ArcadeStackTest, ClosingAllForAPanelThatHasGoneClosesTheTopOneInItsPlace) {
    OpenThree();
    const auto prizes = Top();
    prizes->RequestClosePanel();
    Run(1);
    // The panel is gone from the stack and lives on only through this pointer. The request must
    // then apply to claim, now on top, which also takes over the backdrop.
    prizes->LeaveToPlay();
    EXPECT_TRUE(Top()->Background().CanEnable().Value());
    Run(1);
    EXPECT_FALSE(arcade.Visible().Value());
}

TEST_F(ArcadeStackTest, ABottomPanelFadesInLateAndAStackedOneSlidesOverIt) {
    stack.OpenHomePanel();
    const auto home = Top();
    EXPECT_EQ(home->Background().BackgroundAlpha().Value(), 0.5f);
    // After these 56 frames the fade has come only halfway, and a bottom panel doesn't slide
    // meanwhile.
    Run(0.4375f);
    EXPECT_FLOAT_EQ(home->StackingFade().Value(), 0.5f);
    EXPECT_EQ(home->StackingTranslation().Value(), 0);

    stack.OpenClaimPanel();
    // A stacked panel starts fully shifted, and without a backdrop, since the one at the bottom
    // already has it.
    EXPECT_NEAR(Top()->StackingTranslation().Value(), 1, 1e-4);
    EXPECT_FALSE(Top()->Background().CanEnable().Value());
    // Moves only home's covering animation: it fades and shifts by the same eighth, to 0.875 and
    // -0.125.
    home->PanelVisibilityAnimation().Update(0.075f);
    EXPECT_NEAR(home->VisibilityFade().Value(), 0.875f, 1e-4);
    EXPECT_NEAR(home->VisibilityTranslation().Value(), -0.125f, 1e-4);
}

TEST_F(ArcadeStackTest, TheDrawsAreFollowedOnlyWhileAPanelThatShowsThemIsInFront) {
    const auto& promoted = Services().SupportedGamesService().PromotedGames().Value();
    const auto row = std::ranges::find_if(promoted, [](const auto& cell) { return cell->GameId() == "reefdash"; });
    ASSERT_NE(row, promoted.end());
    const auto event = [](const std::string& game) { return "events/" + Stored(game + "/0/id").AsString(); };
    const std::string otherGame = event("prizeDraws/reefdash") + "/entries/{uid}/score";
    const std::string ownGame = event("prizeDraws/{game}") + "/stats/players";
    // What the home panel's other games and the draw panel hear of a new figure.
    const auto heard = [&](std::int64_t figure) {
        Store(otherGame, figure);
        Store(ownGame, figure);
        Advance(0.1);
        return std::pair((*row)->PlayerTickets().Value(), Services().CloudTournament().TotalPlayers().Value());
    };
    using Heard = std::pair<std::int64_t, std::int64_t>;

    arcade.OpenArcade(Type::Home);
    Run(1);
    // Home follows both draws, the draw panel only the game's own, and claim neither. That is why
    // the first number stays at 10 until home is in front again.
    EXPECT_EQ(heard(10), Heard(10, 10));
    stack.OpenDailyDrawPanel();
    Run(1);
    EXPECT_EQ(heard(20), Heard(10, 20));
    stack.OpenClaimPanel();
    EXPECT_EQ(heard(30), Heard(10, 20));
    arcade.RequestNavigateBack();
    // Following resumes as soon as claim starts to close, before its animation has run.
    EXPECT_EQ(heard(40), Heard(10, 40));
    Run(1);
    arcade.RequestNavigateBack();
    EXPECT_EQ(heard(50), Heard(50, 50));
    Run(1);
    arcade.RequestNavigateBack();
    Run(1);
    // With the arcade closed nobody listens, so both keep the last figure they heard.
    EXPECT_EQ(heard(60), Heard(50, 50));
}

} // namespace
} // namespace Orvak::Pelto::UI::Arcade
