/*
 * Builds the SDK's canvas over the game and drives its controllers once a frame. Create makes a
 * scaled canvas and adds this view to it; Build then claims the run's single slot, finds the
 * overlay controller and stacks the layers. Each layer is set up from a controller or service that
 * the overlay controller leads to, and four of them are also shown or hidden by a Visible stream.
 */
#include "Pelto/UI/OverlayCanvas.h"

#include "Base/Runtime.h"
#include "Engine/Scene/Time.h"
#include "Engine/Ui/Canvas.h"
#include "Pelto/PeltoSDK.h"
#include "Pelto/UI/Alerts/AlertPanels.h"
#include "Pelto/UI/Alerts/FatalErrorController.h"
#include "Pelto/UI/Alerts/NoConnectionController.h"
#include "Pelto/UI/Arcade/ArcadeController.h"
#include "Pelto/UI/Arcade/ArcadePanel.h"
#include "Pelto/UI/Helpers/Scalers.h"
#include "Pelto/UI/Interstitials/InterstitialsFactory.h"
#include "Pelto/UI/OverlayController.h"
#include "Pelto/UI/Popups/PopupsFactory.h"
#include "Pelto/UI/Screenshot/ScreenshotCapture.h"
#include "Pelto/UI/Sheets/Sheet.h"
#include "Pelto/UI/Widgets/WorkIndicator.h"
#include "Pelto/UI/Widgets/WorkIndicatorController.h"
#include "Pelto/UI/Wizards/Wizard.h"

namespace Orvak::Pelto::UI {
namespace {

// The slot belongs to the current Runtime and not to a static variable, so the canvas is one for
// each Runtime.
Engine::Handle<OverlayCanvas>& LiveCanvas() {
    return Runtime::Current().Singleton<Engine::Handle<OverlayCanvas>>();
}

} // namespace

void OverlayCanvas::Create() {
    LogicalPixelsCanvasScaler::CreateCanvas("OverlayCanvas", SortingOrder).Owner().Add<OverlayCanvas>();
}

OverlayCanvas* OverlayCanvas::Instance() {
    return LiveCanvas().Get();
}

void OverlayCanvas::Build() {
    // Tested before the slot is written, so a second canvas leaves the first one registered. It
    // returns with no layers and with _controller still null.
    if (Instance()) return Owner().Destroy();
    LiveCanvas() = this;
    Owner().KeepAcrossScenes();
    // Must come before BuildLayers, which reads _controller without a check.
    _controller = &PeltoSDK::Instance().ResolveOverlayController();
    BuildLayers();
    ScreenshotCapture::Instance();
}

template <class Layer>
Engine::Handle<Layer> OverlayCanvas::AddLayer(std::string name) {
    // Embed writes the new view into this local while Append runs, so the handle is set on return
    // and callers can call Setup on it at once.
    Engine::Handle<Layer> layer;
    Ui::Append(Owner(), Ui::Embed(&layer).Fill().Named(std::move(name)));
    return layer;
}

// The order of the calls is the stacking order, from the arcade at the bottom to the fatal error
// alert on top. A layer moved in this list also changes what it covers.
void OverlayCanvas::BuildLayers() {
    PeltoCore& core = _controller->Core();

    const auto arcade = AddLayer<Arcade::ArcadePanel>("Arcade");
    arcade->Setup(_controller->ArcadeController());
    BindActive(arcade, _controller->ArcadeController().Visible());

    AddLayer<Sheets::SheetsFactory>("Sheets")->Setup(_controller->Services().SheetService());
    AddLayer<Interstitials::InterstitialsFactory>("Interstitials")
        ->Setup(_controller->Services().InterstitialService());

    AddLayer<Wizard>("Wizard")->Setup(_controller->Services().WizardController());
    AddLayer<Popups::PopupsFactory>("Popups")->Setup(core.PopupsStack());

    const auto workIndicator = AddLayer<Widgets::WorkIndicator>("WorkIndicator");
    workIndicator->Setup(_controller->WorkIndicatorController());
    // DistinctUntilChanged drops repeats: true, true, false reaches the binding as true, false.
    BindActive(workIndicator, _controller->WorkIndicatorController().Visible().DistinctUntilChanged());

    const auto noConnection = AddLayer<Alerts::NoConnectionPanel>("NoConnectionAlert");
    noConnection->Setup(_controller->NoConnectionController());
    BindActive(noConnection, _controller->NoConnectionController().Visible().DistinctUntilChanged());

    const auto fatalError = AddLayer<Alerts::FatalErrorPanel>("FatalErrorAlert");
    fatalError->Setup(core.FatalErrorController());
    BindActive(fatalError, core.FatalErrorController().Visible().DistinctUntilChanged());
}

void OverlayCanvas::Update() {
    // Null in a duplicate canvas, whose Build returned before finding the controller.
    if (_controller) _controller->Update(Engine::Time::Delta());
}

} // namespace Orvak::Pelto::UI
