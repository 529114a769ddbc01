#pragma once

#include "Engine/Ui/Ui.h"

namespace Orvak::Pelto::UI::Arcade {

/// While it is enabled, shows two badges in turn. Both are built before it.
class DoubleBadgeFader final : public Engine::Component {
public:
    DoubleBadgeFader(Ui::ElementRef mainBadge, Ui::ElementRef altBadge)
        : _mainBadge(std::move(mainBadge)), _altBadge(std::move(altBadge)) {}

    /// Leaves it disabled. The times are seconds.
    void Setup(float initialOffset, float showDuration, float fadeDuration);

private:
    void OnCreated() override { _altBadge->SetOpacity(0); }
    void Update() override;

    Ui::ElementRef _mainBadge;
    Ui::ElementRef _altBadge;
    float _showDuration = 0;
    float _fadeDuration = 0;
    float _elapsed = 0;
};

} // namespace Orvak::Pelto::UI::Arcade
