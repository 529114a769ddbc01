#pragma once

#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::UI::Popups {

class PopupBaseController;
class PopupsStack;

/// The overlay's layer that shows the top popup over a dimmed background.
class PopupsFactory final : public View {
public:
    void Setup(PopupsStack& stack);

private:
    void Build() override;
    void TopPopupChanged(const std::shared_ptr<PopupBaseController>& controller);

    Ui::ElementRef _backgroundFade;
    Ui::ObjectRef _popupsContainer;
    Ui::ObjectRef _currentPopup;
};

} // namespace Orvak::Pelto::UI::Popups
