/*
 * Shows the stack's top popup above a fading background. `Setup` watches the top controller; on
 * each change the old view is destroyed, a matching one is created and its scale animation starts.
 * At most one popup view is kept, so a covered popup has a controller but no view.
 */
#include "Pelto/UI/Popups/PopupsFactory.h"

#include "Pelto/UI/Binding/ViewFactory.h"
#include "Pelto/UI/Helpers/SafeAreas.h"
#include "Pelto/UI/Popups/Account/DeleteAccountPopup.h"
#include "Pelto/UI/Popups/Account/EditNostrPubkeyPopup.h"
#include "Pelto/UI/Popups/Account/RenamePlayerPopup.h"
#include "Pelto/UI/Popups/CommonAlertPopup.h"
#include "Pelto/UI/Popups/PopupsStack.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Popups {
namespace {

ViewFactory<PopupBaseController> PopupViews() {
    ViewFactory<PopupBaseController> views;
    // A `CustomAlertPopupController` is also a `CommonAlertPopupController`, so the more specific
    // pairing is listed first.
    views.Shows<CustomAlertPopupController, CustomAlertPopup>();
    views.Shows<CommonAlertPopupController, CommonAlertPopup>();
    views.Shows<RenamePlayerPopupController, RenamePlayerPopup>();
    views.Shows<DeleteAccountPopupController, DeleteAccountPopup>();
    views.Shows<EditNostrPubkeyPopupController, EditNostrPubkeyPopup>();
    return views;
}

} // namespace

void PopupsFactory::Build() {
    Ui::Build(*this, Ui::Box{
                         .children =
                             {
                                 Ui::Shape{.style = {.color = Theme::Scrim}}.Ref(&_backgroundFade),
                                 Ui::Box{}.Ref(&_popupsContainer).With<CanvasSafeArea>(),
                             },
                     });
}

void PopupsFactory::Setup(PopupsStack& stack) {
    Watch(
        stack.TopPopupController(), [this](const std::shared_ptr<PopupBaseController>& top) { TopPopupChanged(top); });
    BindOpacity(_backgroundFade, stack.BackgroundFade());
}

void PopupsFactory::TopPopupChanged(const std::shared_ptr<PopupBaseController>& controller) {
    // Destroys only the view. The controller may still be on the stack, and gets a new view when
    // it is on top again.
    if (_currentPopup) _currentPopup->Destroy();
    _currentPopup = PopupViews().Create(controller, *_popupsContainer);
    // While a popup is open the background takes the touches, so they do not reach what lies
    // beneath. With no popup it lets them through, even while it is still fading out.
    _backgroundFade->SetCatchesTouches(controller != nullptr);
    // Started only once the view exists. The check also covers the null controller that arrives
    // when the last popup closes.
    if (_currentPopup) controller->OpenPopup();
}

} // namespace Orvak::Pelto::UI::Popups
