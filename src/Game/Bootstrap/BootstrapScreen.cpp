/*
 * Creates the first scene's object, whose Start gives the SDK its events plug-in before it asks
 * for the next scene, so that the plug-in is in place when that scene runs.
 */
#include "Game/Bootstrap/BootstrapScreen.h"

#include "Engine/Scene/Scene.h"
#include "Game/Bootstrap/PeltoEventsPlugin.h"
#include "Pelto/PeltoSDK.h"

namespace Orvak::Velmora {

void BootstrapScreen::BuildScene() {
    Engine::Object::Create("BootstrapScreen").Add<BootstrapScreen>();
}

void BootstrapScreen::Start() {
    Pelto::PeltoSDK::Instance().SetPeltoEventsPlugin(std::make_shared<PeltoEventsPlugin>());
    Engine::Scene::Current().Load(NextSceneName);
}

} // namespace Orvak::Velmora
