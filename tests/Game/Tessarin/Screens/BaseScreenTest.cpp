/*
 * Runs whole screens through a scripted driver and checks popups, transitions, music, sounds and
 * the animations that open a scene. The tests start on the home screen and act through short
 * scripts or direct calls, with waits to let frames pass. Scenes are replaced along the way, so
 * the helpers look up the current screen and audio on each call instead of keeping them.
 */
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Widgets/ScrollWidget.h"
#include "Game/Map/LevelMap.h"
#include "Game/Tessarin/Popups/AlertPopup.h"
#include "Game/Tessarin/Popups/SettingsPopup.h"
#include "Game/Tessarin/Round/Playfield.h"
#include "Game/Tessarin/Screens/GameScreen.h"
#include "Game/Tessarin/Screens/Transition.h"
#include "Game/Tessarin/Shot/GameLogic.h"
#include "Game/Tessarin/Sound/MusicSystem.h"
#include "Game/Tessarin/Sound/SoundPlayer.h"
#include "Game/Tessarin/Sound/SoundSystem.h"
#include "support/HomeFixture.h"

namespace Orvak::Tessarin {
namespace {

using Engine::Scene;

class BaseScreenTest : public Testing::HomeFixture {
protected:
    static BaseScreen& Screen() { return *BaseScreen::Current(); }

    // The source must exist in the current scene, as the result of Find is dereferenced unchecked.
    template <class Source>
    static const Engine::AudioSource& Music() {
        return Scene::Current().Find<Source>()->Audio();
    }

    static auto PlayingSounds() {
        return std::ranges::count_if(Scene::Current().FindAll<SoundFx>(), &SoundFx::IsRunning);
    }
};

TEST_F(BaseScreenTest, PopupsCloseOnceInAnyOrderAndTheMusicIsLowUntilTheLastHasGone) {
    Screen().OpenPopupOnce<SettingsPopup>();
    // Asking again while the first request is pending must not add a second popup, hence two in
    // all with the alert.
    Screen().OpenPopupOnce<SettingsPopup>();
    AlertPopup::Show("Hello");
    // A requested popup counts for HasOpenPopup at once but for NumOpenPopups only after some time
    // has passed.
    EXPECT_EQ(Screen().NumOpenPopups(), 0);
    EXPECT_TRUE(Screen().HasOpenPopup());
    Play("wait 0.1");
    ASSERT_EQ(Screen().NumOpenPopups(), 2);

    // Closes the popup opened first while the alert is still up. The repeated Close must not be
    // counted, or the number would fall to 0 and the music would rise too early.
    Popup& lower = *Screen().FindPopup<SettingsPopup>();
    lower.Close();
    lower.Close();
    Play("wait 1\n expect \"Hello\"\n expect #Panel");
    EXPECT_EQ(Screen().NumOpenPopups(), 1);
    EXPECT_FLOAT_EQ(Music<BackgroundMusic>().Volume(), 0.05f);

    Play("tap \"OK\"\n wait 1\n absent #Panel");
    EXPECT_FLOAT_EQ(Music<BackgroundMusic>().Volume(), 0.12f);
}

TEST_F(BaseScreenTest, EachScreenAndPopupReportsEveryShowing) {
    Screen().OpenPopupOnce<SettingsPopup>();
    Screen().OpenPopupOnce<SettingsPopup>();
    Play("wait 0.5");
    ScreenTransition{"LevelScreen"}.PerformTransition();
    Play("wait 1.5");
    ScreenTransition{"HomeScreen"}.PerformTransition();
    Play("wait 1.5");

    // The home screen was shown at the start and again on the return, while the doubled request
    // for the settings made one showing.
    const std::pair<const char*, std::size_t> shown[] = {
        {"view_dashboard", 2}, {"view_settings", 1}, {"view_levels", 1}};
    for (const auto& [name, count] : shown) EXPECT_EQ(Events(name).size(), count) << name;
}

TEST_F(BaseScreenTest, ASecondTransitionDoesNotOvertakeTheFirst) {
    ScreenTransition{"LevelScreen"}.PerformTransition();
    Play("wait 0.4");
    // Comes 0.4 s into the first transition, before the scene has changed. It must be dropped, not
    // queued, so the level screen is still there once the cover has gone.
    ScreenTransition{"GameScreen"}.PerformTransition();
    EXPECT_EQ(Scene::Current().Name(), "HomeScreen");
    Play("wait 0.3\n expect #Transition\n wait 0.5\n absent #Transition");
    EXPECT_EQ(Scene::Current().Name(), "LevelScreen");
}

TEST_F(BaseScreenTest, EachScreenAsksForSixtyFrames) {
    // Sets another rate first, so that the 60 read below can only come from loading the screen.
    Engine::Application::Current().SetTargetFrameRate(30);
    Load("LevelScreen");
    EXPECT_EQ(Engine::Application::Current().TargetFrameRate(), 60);
}

TEST_F(BaseScreenTest, HomeMusicAndLevelMusicTakeTurns) {
    EXPECT_TRUE(Music<BackgroundMusic>().IsPlaying());
    for (int round = 0; round < 2; ++round) {
        Play("level 901");
        // Pausing and resuming must bring back only the music whose turn it is; the home music has
        // to stay silent.
        MusicPlayer::PauseMusic();
        MusicPlayer::ResumeMusic();
        EXPECT_TRUE(Music<MusicSystem>().IsPlaying());
        EXPECT_FALSE(Music<BackgroundMusic>().IsPlaying());
    }
    Load("HomeScreen");
    EXPECT_TRUE(Music<BackgroundMusic>().IsPlaying());
    // Coming home again must not leave a second copy of the home music beside the first.
    EXPECT_EQ(Scene::Current().FindAll<BackgroundMusic>().size(), 1U);
}

TEST_F(BaseScreenTest, TheSettingsSilenceMusicAndNewSounds) {
    SoundPlayer::PlaySoundFx("Shoot");
    SoundPlayer::PlaySoundFx("Shoot");
    EXPECT_EQ(PlayingSounds(), 2);

    // The two seconds let the earlier sounds run out, so the count below concerns only the one
    // asked for afterwards.
    Play("tap #SettingsButton\n tap \"Music\"\n tap \"Sound\"\n wait 2");
    SoundPlayer::PlaySoundFx("Shoot");
    EXPECT_EQ(PlayingSounds(), 0);
    EXPECT_TRUE(Music<BackgroundMusic>().IsMuted());

    Play("level 902\n tap #Pause");
    // The choice was made on the home screen and must also hold for the level's own music.
    EXPECT_TRUE(Music<MusicSystem>().IsMuted());
    Play("tap #PausePopup/Music\n wait 0.2");
    // One switch in the pause popup has to bring back both kinds of music.
    EXPECT_FALSE(Music<MusicSystem>().IsMuted() || Music<BackgroundMusic>().IsMuted());
}

TEST_F(BaseScreenTest, AnAnimatedButtonActsLateAndIgnoresAHastySecondTap) {
    int clicks = 0;
    const Ui::Node button = Theme::Button({.text = "Count", .onTap = [&clicks] { ++clicks; }});
    const Engine::Object& object = Ui::Append(Screen().Canvas(), button.Anchor(Ui::At::Center));
    Driver().Step();
    // Clicks expected right after a tap and 0.25 s later. The first tap acts late, from 0 to 1.
    // The second comes 0.25 s after it and is ignored. The third comes 0.5 s after the first and
    // works again, late as before.
    for (const auto& [before, after] : {std::pair(0, 1), {1, 1}, {1, 2}}) {
        Driver().Tap(object.Position());
        EXPECT_EQ(clicks, before);
        Driver().Wait(0.25);
        EXPECT_EQ(clicks, after);
    }
}

TEST_F(BaseScreenTest, AScenesEntryStartsWhenTheCoverBeginsToLiftHoweverLongItsPicturesTake) {
    // Looks the field up on every call, because each entry loads new scenes and a kept pointer
    // would outlive its screen.
    const auto field = [] { return &GameScreen::Current()->Field(); };
    const auto level = [](int number) { return [number] { Save().SetLastSelectedLevel(number); }; };
    // Each entry names a scene change, the save state to prepare, a test for the end of the
    // animation and the shortest time it must remain visible.
    const struct {
        const char* what;
        const char* from;
        const char* to;
        std::function<void()> setUp;
        std::function<bool()> isOver;
        double seconds; ///< At least, in sight.
    } entries[] = {
        {"the level's goals popup", "LevelScreen", "GameScreen", level(901),
            [&] { return field()->Logic().GameStarted(); }, 1.4},
        {"a booster's lock", "LevelScreen", "GameScreen", level(902),
            [] { return !Scene::Current().Find("superAim")->Find("Locked")->IsActive(); }, 2.4},
        {"the logo's pop-in", "LevelScreen", "HomeScreen", [] {},
            [] { return Scene::Current().Find("Logo")->Scale().x >= 1; }, 0.2},
        {"the map's walk to the next level", "HomeScreen", "LevelScreen",
            [] {
                Save().SetNextLevel(37);
                Save().SetLastSelectedLevel(36);
                Save().SetUnlockedNextLevel(true);
            },
            [] {
                const auto* map = Scene::Current().Find<Velmora::LevelMap>();
                // The list around the map can be scrolled again once the walk is over.
                return map->Owner().FindInParents<Ui::ScrollWidget>()->IsInteractable();
            },
            1.2},
    };
    for (const auto& [what, from, to, setUp, isOver, seconds] : entries) {
        SCOPED_TRACE(what);
        Load(from);
        // Follows the load of the starting scene, so the save is changed just before the
        // transition whose entry is measured.
        setUp();
        ScreenTransition::To(to).PerformTransition();
        // Pictures that take longer to make than the cover may wait for.
        const auto inSight = [&] {
            const Engine::Object* cover = Scene::Current().Find("Transition");
            // The new scene is in sight once it is current and its cover is gone or partly clear;
            // a fully opaque cover still hides it.
            return Scene::Current().Name() == to && (!cover || cover->Element()->Opacity() < 1);
        };
        // Gives up after 300 frames, so a cover that stays shut fails the assertion below instead
        // of hanging the test.
        for (int frame = 0; frame < 300 && !inSight(); ++frame) {
            Engine::Application::Current().Prepare();
            Driver().Step();
        }
        ASSERT_TRUE(inSight());
        double shown = 0;
        // Counts only time in sight. An animation that had begun under the cover would have less
        // left to show and fall below its minimum; the cap of 5 s ends the loop if it does not
        // finish.
        for (; shown < 5 && !isOver(); shown += Drive::Driver::FrameSeconds) Driver().Step();
        EXPECT_GE(shown, seconds);
        EXPECT_LT(shown, 5) << "the entry never ends";
    }
}

} // namespace
} // namespace Orvak::Tessarin
