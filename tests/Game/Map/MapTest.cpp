/*
 * Opens the level map from prepared saves and checks which level is in view, how the avatar
 * travels to a new level and what the chapters and buttons offer. The save has to be written
 * before the screen is loaded, and the helpers then look up the map's objects in the current
 * scene.
 */
#include "Engine/Scene/Scene.h"
#include "Game/Map/ChaptersControl.h"
#include "Game/Map/LevelButton.h"
#include "Game/Map/LevelMap.h"
#include "Game/Map/LevelScreens.h"
#include "support/HomeFixture.h"

namespace Orvak::Velmora {
namespace {

class MapTest : public Testing::HomeFixture {
protected:
    template <class T>
    static T& The() {
        // Looked up anew at each call, because loading a screen replaces the objects; the screen
        // that holds a `T` must be open.
        return *Engine::Scene::Current().Find<T>();
    }

    // Recreates the moment after a win: the won level is still the selected one while the next is
    // newly unlocked. With 36, the avatar starts at button 36 and travels to 37.
    void OpenMapAfterWinning(int level) {
        Save().SetNextLevel(level + 1);
        Save().SetLastSelectedLevel(level);
        Save().SetUnlockedNextLevel(true);
        Load("LevelScreen");
    }

    static Ui::ScrollWidget& View() { return *The<LevelMap>().Owner().FindInParents<Ui::ScrollWidget>(); }

    // Only the button's position has to lie within the view, so a button cut off at the edge can
    // still count.
    static bool IsInSight(int level) {
        const Rect view = View().Element().ScreenRect();
        return view.Contains(The<LevelMap>().ButtonOf(level)->Owner().Position());
    }
};

TEST_F(MapTest, OpensAtTheCurrentLevel) {
    // The ends are clamped: next level 0 shows level 1, and 501, past the last level, shows 500
    // with the popup. 250 and 251 lie on either side of a chapter border.
    for (const auto& [nextLevel, shown] : {std::pair(0, 1), {137, 137}, {250, 250}, {251, 251}, {501, 500}}) {
        Save().SetNextLevel(nextLevel);
        Load("LevelScreen");
        EXPECT_TRUE(IsInSight(shown)) << nextLevel;
        Play(nextLevel == 501 ? "until #LastLevelPopup" : "absent #LastLevelPopup");
    }
}

TEST_F(MapTest, TheViewIsHeldWhileTheAvatarTravels) {
    Save().SetLevelScore(36, 900, 2);
    OpenMapAfterWinning(36);
    EXPECT_FALSE(View().IsInteractable());
    EXPECT_EQ(The<LevelAvatar>().Owner().LocalPosition().x, The<LevelMap>().ButtonOf(36)->Owner().LocalPosition().x);
    // Object names count from zero, so `level_35` is level 36: two of its stars are lit and one is
    // not. Level 35 has no score and shows none lit.
    Play("wait 1.4\n expect #level_35/LitStar\n expect #level_35/Star\n absent #level_34/LitStar");
    EXPECT_TRUE(View().IsInteractable());
    EXPECT_EQ(The<LevelAvatar>().Owner().LocalPosition().x, The<LevelMap>().ButtonOf(37)->Owner().LocalPosition().x);
}

TEST_F(MapTest, AnEarlierChapterOpensAtItsEndEvenWhileTheAvatarTravels) {
    OpenMapAfterWinning(260);
    The<ChaptersControl>().OpenChapter("coast");
    Play("wait 2\n absent #Avatar");
    // 250 is the last level of the coast chapter. The avatar belongs to the next chapter, and
    // leaving it in mid-travel must not keep the view held.
    EXPECT_TRUE(IsInSight(250));
    EXPECT_TRUE(View().IsInteractable());

    Play("tap #NextChapterButton\n until #coast/Completed\n tap #ChaptersView/grove\n wait 1");
    EXPECT_TRUE(IsInSight(261));
}

TEST_F(MapTest, TheOverviewCountsStarsAndLocksWhatIsNotReached) {
    Save().SetLevelScore(1, 10, 3);
    Save().SetLevelScore(250, 10, 2);
    Load("LevelScreen");
    // 3 and 2 stars make 5, out of 3 for each of the chapter's 250 levels.
    Play("tap #ChaptersButton\n until \"5/750\"\n absent #ChaptersView/coast/Locked\n expect #grove/Locked");
}

TEST_F(MapTest, AButtonOffersLivesWhenThereAreNoneAndALockedOneNothing) {
    Save().SetNumLives(0);
    Load("LevelScreen");
    Driver().Tap(The<LevelMap>().ButtonOf(2)->Owner().Position());
    // Level 2 is not reached yet, so its tap opens nothing even without lives; `level_0` is level
    // 1, which can be played and therefore offers lives.
    Play("wait 1\n absent #Panel\n tap #level_0\n until #BuyLivesPopup");
}

TEST_F(MapTest, TheSingleListCongratulatesAfterTheAvatarHasArrived) {
    // Must come before the map is opened, since the load below builds the screen from this
    // registration; winning level 12 then completes the list.
    Engine::Scene::Current().Register(
        "LevelScreen", [] { Engine::Object::Create("LevelScreen").Add<LevelScreen>(12); });
    OpenMapAfterWinning(12);
    EXPECT_TRUE(IsInSight(12));
    Play("wait 1\n absent #LastLevelPopup\n until #LastLevelPopup");
}

} // namespace
} // namespace Orvak::Velmora
