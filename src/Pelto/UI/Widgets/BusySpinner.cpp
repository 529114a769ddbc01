#include "Pelto/UI/Widgets/BusySpinner.h"

#include "Engine/Scene/Time.h"
#include "Pelto/UI/Animation/Easing.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Widgets {

void BusySpinner::Build() {
    Ui::Build(*this,
        Ui::Box{
            .children =
                {
                    Ui::Image{.sprite = Theme::Emblem::Spinner, .tint = Theme::Ink}.Fill().Ref(&_spinner),
                    Ui::Image{.sprite = Theme::Emblem::Logo}.Span({0.27f, 0.27f}, {0.73f, 0.73f}).Ref(&_centerIcon),
                },
        }
            .Size(56)
            .Named("BusySpinner"));
}

void BusySpinner::Update() {
    _time = std::fmod(_time + Engine::Time::UnscaledDelta() * SpinSpeed, 1.0f);
    _spinner->SetRotation(-Rotations * Easing::Sinusoidal::InOut(_time));
    _centerIcon->SetOpacity((std::cos(2 * Pi * _time) + 1) / 2);
}

} // namespace Orvak::Pelto::UI::Widgets
