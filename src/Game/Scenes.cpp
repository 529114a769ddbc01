/*
 * Pairs scene names with the functions that build those scenes, then asks the engine for the
 * bootstrap scene. The loading canvas goes through its own registration call instead of being
 * paired here.
 */
#include "Game/Scenes.h"

#include "Engine/Scene/Scene.h"
#include "Game/Bootstrap/BootstrapScreen.h"
#include "Game/Home/HomeScreen.h"
#include "Game/Map/LevelScreens.h"
#include "Game/Tessarin/Screens/GameScreen.h"
#include "Game/Tessarin/Screens/Transition.h"
#include "Game/Tutorial/TutorialScreen.h"
#include "Pelto/UI/Loading/LoadingCanvas.h"

namespace Orvak::Velmora {

void RegisterScenes() {
    Engine::Scene& scenes = Engine::Scene::Current();
    scenes.Register(BootstrapScreen::SceneName, BootstrapScreen::BuildScene);
    Pelto::UI::LoadingCanvas::RegisterScene();
    scenes.Register(TutorialScreen::SceneName, TutorialScreen::BuildScene);
    scenes.Register(Tessarin::ScreenTransition::SceneId::Home, HomeScreen::BuildScene);
    scenes.Register(Tessarin::ScreenTransition::SceneId::Level, LevelScreenChapters::BuildScene);
    scenes.Register(Tessarin::GameScreen::SceneName, Tessarin::GameScreen::BuildScene);

    // Comes last, so that the other scenes are already registered when the first one starts.
    scenes.Load(BootstrapScreen::SceneName);
}

} // namespace Orvak::Velmora
