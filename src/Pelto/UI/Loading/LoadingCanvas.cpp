/*
 * Builds the loading scene: a background over the whole canvas and, within the safe area, a panel
 * for each stage that can need the screen. Build wires the panels to parts of one
 * LoadingController and then starts it. From then on Update polls the controller's current panel
 * and activates the one that matches, so a job switches panels just by setting a value.
 */
#include "Pelto/UI/Loading/LoadingCanvas.h"

#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Canvas.h"
#include "Pelto/PeltoLifeCycle.h"
#include "Pelto/PeltoSDK.h"
#include "Pelto/UI/Helpers/SafeAreas.h"
#include "Pelto/UI/Helpers/Scalers.h"
#include "Pelto/UI/Loading/ForceUpdatePanel.h"
#include "Pelto/UI/Loading/LaunchWizard/LaunchPages.h"
#include "Pelto/UI/Loading/PrivacyPanel.h"
#include "Pelto/UI/OverlayCanvas.h"
#include "Pelto/UI/Progress/ProgressPanel.h"
#include "Pelto/UI/SignIn/SignInPanel.h"

namespace Orvak::Pelto::UI {

void LoadingCanvas::RegisterScene() {
    Engine::Scene::Current().Register(SceneName, [] {
        Engine::Object::Create("PeltoLifeCycle").Add<PeltoLifeCycle>();
        OverlayCanvas::Create();
        // Comes last, since creating this canvas begins the start-up; the life-cycle object and
        // the overlay exist by then.
        LogicalPixelsCanvasScaler::CreateCanvas("LoadingCanvas", 0).Owner().Add<LoadingCanvas>();
    });
}

template <class Panel>
Panel& LoadingCanvas::AddPanel(LoadingController::PanelType type, std::string name) {
    Engine::Handle<Panel> panel;
    // The index operator makes the panel's entry here. A std::map does not move its elements, so
    // the address handed to Ref stays good as further panels are added.
    Ui::Append(*_safeArea, Ui::Embed(&panel).Fill().Ref(&_panels[type]).Named(std::move(name)));
    return *panel;
}

void LoadingCanvas::Build() {
    using PanelType = LoadingController::PanelType;
    _controller = PeltoSDK::Instance().CreateLoadingController();

    Engine::Handle<ProgressBackground> background;
    Ui::Append(Owner(), Ui::Embed(&background).Fill());
    Ui::Append(Owner(), Ui::Box{}.Ref(&_safeArea).With<CanvasSafeArea>());

    background->Setup(*_controller->ProgressController());
    AddPanel<ProgressPanel>(PanelType::Progress, "ProgressPanel").Setup(*_controller->ProgressController());
    AddPanel<SignInPanel>(PanelType::SignIn, "SignInPanel").Setup(_controller->SignInController());
    AddPanel<ForceUpdatePanel>(PanelType::ForceUpdate, "ForceUpdatePanel").Setup(_controller->ForceUpdateController());
    AddPanel<PrivacyPanel>(PanelType::Privacy, "PrivacyPanel").Setup(_controller->PrivacyController());
    AddPanel<LaunchWizard>(PanelType::LaunchWizard, "LaunchWizard").Setup(*_controller->LaunchWizardController());
    // Last, so that the panels are set up before the first progress step and the first job.
    _controller->OnAwake();
}

void LoadingCanvas::Update() {
    for (const auto& [type, panel] : _panels) panel->SetActive(type == _controller->CurrentPanel());
}

} // namespace Orvak::Pelto::UI
