/*
 * Builds the alert panels and connects them to their controllers. Build creates the nodes and
 * fills the references to them, and Setup then binds those to the controller's values, so Build
 * has to come first. The button handlers capture the controller by reference, so it has to outlive
 * them.
 */
#include "Pelto/UI/Alerts/AlertPanels.h"

#include "Engine/Scene/Application.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Alerts/FatalErrorController.h"
#include "Pelto/UI/Alerts/NoConnectionController.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Alerts {

// The backdrop comes before the dialog, which puts it underneath, and it blocks touches so that
// nothing behind the alert can be tapped.
void AlertPanelBase::BuildAlert(const Ui::Nodes& content) {
    Ui::Build(*this, Ui::Box{
                         .children =
                             {
                                 Ui::Shape{.style = {.color = PeltoSwatch::Darken80}}.Ref(&_background).BlocksTouches(),
                                 Theme::Dialog(content).Ref(&_panelTransform),
                             },
                     });
}

void AlertPanelBase::BindAlert(const AlertControllerBase& controller) {
    BindOpacity(_background, controller.BackgroundAlpha());
    BindScale(_panelTransform, controller.Scale());
}

void FatalErrorPanel::Build() {
    // The error message is shown with markup off, so that characters in it that look like tags
    // appear as they are, and it is held to eight lines.
    BuildAlert({
        Theme::IconBadge("Warning", Theme::Sats, 64),
        Theme::Centered(Tr("fatal_error_popup.title"), Theme::Heading),
        Theme::Centered({}, Theme::Muted, &_subtitleText),
        Ui::Label{.ref = &_errorMessageText, .style = Theme::Caption, .maxLines = 8, .markup = false}
            .Padding(Theme::Gap)
            .Background({.color = Theme::Backdrop, .radius = Theme::SmallRadius}),
        Theme::Button({.ref = &_supportButton, .text = Tr("fatal_error_popup.support")}),
        Theme::Button({.text = Tr("fatal_error_popup.close"),
            .kind = Theme::ButtonKind::Secondary,
            .onTap = [] { Engine::Application::Current().Quit(); }}),
    });
}

void FatalErrorPanel::Setup(FatalErrorController& controller) {
    BindAlert(controller);
    Bind(_subtitleText, controller.Subtitle());
    Bind(_errorMessageText, controller.ErrorMessage());
    // CanJoinDiscord is a plain call and not observable, so it is asked again whenever the error
    // message changes; the message's own text is ignored.
    BindActive(_supportButton, controller.ErrorMessage().Map([&controller] { return controller.CanJoinDiscord(); }));
    _supportButton->Tapped.Add([&controller] { controller.JoinDiscord(); });
}

void NoConnectionPanel::Build() {
    // These texts and the icon are those of a lost connection. The bindings in Setup switch them
    // when the server is busy, which is why they need references.
    BuildAlert({
        Theme::IconBadge("Offline", Theme::Accent, 64, &_icon),
        Theme::Centered(Tr("no_connection_popup.title"), Theme::Heading, &_titleText),
        Theme::Centered(Tr("no_connection_popup.description"), Theme::Muted, &_descriptionText),
        Theme::Button({.ref = &_retryButton, .text = Tr("no_connection_popup.retry")})
            .Margin({0, Theme::SmallGap, 0, 0}),
    });
}

void NoConnectionPanel::Setup(NoConnectionController& controller) {
    BindAlert(controller);
    // A server that refuses was reached: the player's connection is fine, and waiting is what helps.
    const auto busy = controller.IsServerBusy();
    Bind(_icon, busy.Map([](bool isBusy) { return Theme::IconSprite(isBusy ? "Clock" : "Offline"); }));
    Bind(_titleText, busy.Map([](bool isBusy) {
        return Tr(isBusy ? "no_connection_popup.busy_title" : "no_connection_popup.title");
    }));
    Bind(_descriptionText, busy.Map([](bool isBusy) {
        return Tr(isBusy ? "no_connection_popup.busy_description" : "no_connection_popup.description");
    }));
    // Only asks for the retry. The panel does not close itself; its opacity and scale follow the
    // controller's animations.
    _retryButton->Tapped.Add([&controller] { controller.RetryPendingRequests(); });
}

} // namespace Orvak::Pelto::UI::Alerts
