/*
 * Makes a control's element catch touches from its creation and tells subclasses when
 * interactability is set.
 */
#include "Engine/Ui/Widget.h"

namespace Orvak::Ui {

void Control::OnCreated() {
    Widget::OnCreated();
    Element().SetCatchesTouches(true);
}

void Control::SetInteractable(bool interactable) {
    _interactable = interactable;
    OnInteractableChanged(interactable);
}

} // namespace Orvak::Ui
