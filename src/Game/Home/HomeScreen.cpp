/*
 * Lays out the home screen and wires its buttons to what they open. `Build` puts the scenery on
 * the canvas and the logo, cat, fox and buttons in a column, and `Start` logs the visit and brings
 * up the services. The relax button is a component of its own, which decides whether relax mode is
 * open and calls back into this screen for the matching popup.
 */
#include "Game/Home/HomeScreen.h"

#include "Engine/Scene/Scene.h"
#include "Game/Ads/AdsManager.h"
#include "Game/Analytics/AnalyticsManager.h"
#include "Game/Analytics/AttributionAnalytics.h"
#include "Game/Debug/DebugTools.h"
#include "Game/Home/HomeScenery.h"
#include "Game/Home/PlayRelaxButton.h"
#include "Game/Localization/GameStrings.h"
#include "Game/Shop/GameStorePlugin.h"
#include "Game/Shop/PurchaseManager.h"
#include "Game/Tessarin/Popups/AlertPopup.h"
#include "Game/Tessarin/Popups/SettingsPopup.h"
#include "Game/Tessarin/Popups/StartPopups.h"
#include "Game/Tessarin/Screens/Transition.h"
#include "Game/Tessarin/Sound/MusicSystem.h"
#include "Game/Theme/Motion.h"
#include "Game/Theme/Puppet.h"

namespace Orvak::Velmora {
namespace {

using namespace Tessarin;
using SceneId = ScreenTransition::SceneId;

// Looks in the current scene by type and uses the name only for a new object. Coming home again
// therefore adds no second music player or purchase manager while the first can be found.
template <class T>
void CreateIfAbsent(std::string name) {
    if (!Engine::Scene::Current().Find<T>()) Engine::Object::Create(std::move(name)).Add<T>();
}

} // namespace

void HomeScreen::BuildScene() {
    Engine::Object::Create(SceneId::Home).Add<HomeScreen>();
}

// The button callbacks hold `this`, and the relax button is handed the same pointer, so none of
// them may be used after the screen is gone.
void HomeScreen::Build() {
    Canvas().SetName("HomeScreen");
    Ui::Append(Canvas(), HomeScenery::Seaside());

    const Ui::Node play = Theme::Button({
        .text = GameText("home.play"),
        .height = 72,
        .onTap = [this] { OnPlayButtonPressed(); },
    });
    // The box in the middle grows to take the height left between the logo and the buttons. It
    // must also stretch, as the column centres its children and the cat is anchored to the box's
    // top right corner.
    const Ui::Node content =
        Ui::Column{
            .padding = {0, 50, 0, 92},
            .gap = 2,
            .align = Ui::Align::Center,
            .children =
                {
                    HomeScenery::Logo(),
                    Ui::Box{.children = {HomeScenery::CatOnBranch(),
                                Puppet::WavingFox(156).Anchor(Ui::At::Bottom, {-26, 0})}}
                        .Grow()
                        .AlignSelf(Ui::Align::Stretch),
                    Theme::Row(12,
                        {
                            Ui::Embed<PlayRelaxButton>(nullptr, this).Width(128),
                            play.Width(188).Then(Motion::Pulse()).Named("PlayButton"),
                        }),
                    DebugTools::ForHome(*this),
                },
        };
    AddMenu(content, {
                         Theme::MenuButton("Blue", "Icons/Settings", GameText("settings.title"),
                             [this] { OnSettingsButtonPressed(); })
                             .Named("SettingsButton"),
                     });
}

// The results of the last two `Instance` calls are dropped, as they are made only for what the
// call itself sets up.
void HomeScreen::Start() {
    AnalyticsManager::LogViewDashboard();
    CreateIfAbsent<BackgroundMusic>("BackgroundMusic");
    CreateIfAbsent<PurchaseManager>("PurchaseManager");
    GameStorePlugin::Register();
    AttributionAnalytics::Instance();
    AdsManager::Instance();
}

void HomeScreen::OnPlayButtonPressed() {
    ScreenTransition::To(SceneId::Level).PerformTransition();
}

void HomeScreen::OnSettingsButtonPressed() {
    OpenPopup<SettingsPopup>();
}

void HomeScreen::OpenStartRelaxPopup() {
    OpenPopup<StartRelaxPopup>();
}

// The level comes from the same function that the lock test and the padlock use, so the message
// can't name another level than the button shows.
void HomeScreen::OpenRelaxLockedPopup() {
    const std::string level = std::to_string(PlayRelaxButton::GetVelmoraMinLevelToUnlockRelax());
    AlertPopup::Show(GameText("home.relax_unlock_description", {{"level", level}}));
}

} // namespace Orvak::Velmora
