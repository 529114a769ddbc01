#pragma once

#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Popups {

/// The line under a field that says what is wrong with it. It shows the backend's words, so it reads no markup.
inline Ui::Node FieldError(Ui::LabelRef* ref) {
    return Ui::Label{.ref = ref, .style = Theme::Muted.WithSize(13).WithColor(Theme::Bad), .markup = false}.Named(
        "FieldError");
}

/// The confirming button's colours, by whether it can be tapped. A disabled one is darker than the dialog, which has
/// the usual grey of a disabled button, so that it still reads as a button.
inline Color ConfirmFill(bool enabled, Color enabledFill = PeltoSwatch::BrandBlue) {
    return enabled ? enabledFill : PeltoSwatch::Darken40;
}

inline Color ConfirmInk(bool enabled) {
    return enabled ? PeltoSwatch::GreyWhite : PeltoSwatch::Lighten60;
}

} // namespace Orvak::Pelto::UI::Popups
