/*
 * Wraps the theme's button and gives it a state and a type that together decide its colours and
 * whether it can be tapped. Each change is stored first and then applied by Refresh, which
 * repaints from the stored values, so state and type can change in either order.
 */
#include "Pelto/UI/Arcade/Components/ArcadeStandardButton.h"

#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade {

void ArcadeStandardButton::Build() {
    Ui::Build(*this, Theme::Button({.ref = &_button,
                         .label = &_label,
                         .text = _options.text,
                         .small = _options.small,
                         .onTap = _options.onTap}));
    // The refs exist only from here on, so this is the first time the initial state and type are
    // painted.
    Refresh();
}

void ArcadeStandardButton::SetState(ButtonState state) {
    _state = state;
    Refresh();
}

void ArcadeStandardButton::ChangeButtonType(ButtonType type) {
    _options.type = type;
    Refresh();
}

void ArcadeStandardButton::BindEnabled(const IObservable<bool>& enabled) {
    // Ends the earlier watch, so that two sources never compete over the state.
    Bindings().Terminate();
    Watch(enabled, [this](bool value) { SetState(value ? ButtonState::Enabled : ButtonState::Disabled); });
}

void ArcadeStandardButton::Refresh() {
    const auto paint = [this](Color background, Color label) {
        _button->SetColor(background);
        _label->SetColor(label);
    };
    // Invisible counts as not enabled here, so a button that cannot be seen does not take taps
    // either.
    _button->SetInteractable(_state == ButtonState::Enabled);
    // It has colours of its own for being disabled.
    _button->SetShowsFeedback(_state == ButtonState::Enabled);
    switch (_state) {
    case ButtonState::Enabled:
        return paint(_options.type == ButtonType::Primary ? PeltoSwatch::BrandBlue : PeltoSwatch::Lighten80,
            PeltoSwatch::GreyWhite);
    case ButtonState::Disabled: return paint(PeltoSwatch::Lighten90, PeltoSwatch::Lighten80);
    // Painted clear instead of being deactivated, so it keeps its place in the layout.
    case ButtonState::Invisible: return paint(Colors::Clear, Colors::Clear);
    }
}

Ui::Node StandardButton(const ArcadeStandardButton::Options& options) {
    return Ui::Embed(options.ref, options);
}

} // namespace Orvak::Pelto::UI::Arcade
