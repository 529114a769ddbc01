/*
 * Turns scroll offsets into visual effects: `ScrollFollower` connects on creation and hands each
 * new offset to its subclass.
 */
#include "Pelto/UI/Arcade/Components/ScrollEffects.h"

#include "Pelto/UI/Arcade/Framework/PanelControllerBase.h"

namespace Orvak::Pelto::UI::Arcade {

void ScrollFollower::OnCreated() {
    _connection = _scroll->Scrolled.Connect([this] { Scrolled(_scroll->Offset()); });
}

void ScrollingFader::Scrolled(float offset) {
    // An offset of 25 gives a factor of 0.5 and an alpha of 0.45; from 50 on the colour is not set
    // again.
    const float factor = Clamp01(offset / FadeDistance);
    if (std::exchange(_previousFactor, factor) != factor) SetFadeColor(Colors::Black.WithAlpha(factor * MaxAlpha));
}

void ScrollingHeaderFader::SetFadeColor(Color color) {
    if (_controller) _controller->SetFadeColor(color);
}

void ScrollingImageFader::SetFadeColor(Color color) {
    Owner().Get<Ui::Graphic>()->SetColor(color);
}

} // namespace Orvak::Pelto::UI::Arcade
