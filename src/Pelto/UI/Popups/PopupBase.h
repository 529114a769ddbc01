#pragma once

#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::UI::Popups {

class PopupBaseController;

/// The dialog frame of every popup, which scales in.
class PopupBase : public View {
protected:
    /// Builds the frame around a column of `content`.
    void BuildDialog(const Ui::Nodes& content);

    /// For `Setup`, after `Rebind`.
    void BindScaleIn(PopupBaseController& controller);

private:
    void Update() override;

    Ui::ObjectRef _popupTransform;
    PopupBaseController* _animated = nullptr;
};

} // namespace Orvak::Pelto::UI::Popups
