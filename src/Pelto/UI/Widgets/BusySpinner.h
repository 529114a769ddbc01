#pragma once

#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::UI::Widgets {

/// A ring that turns around the pulsing logo, also while the game's time stands still.
class BusySpinner final : public View {
public:
    static constexpr float SpinSpeed = 0.6f;
    static constexpr float Rotations = 720;

    [[nodiscard]] float FadeAlpha() const { return Owner().Element()->Opacity(); }
    void SetFadeAlpha(float alpha) { Owner().Element()->SetOpacity(alpha); }

private:
    void Build() override;
    void Update() override;

    Ui::ObjectRef _spinner;
    Ui::ElementRef _centerIcon;
    float _time = 0;
};

} // namespace Orvak::Pelto::UI::Widgets
