#pragma once

#include "Pelto/UI/Interstitials/InterstitialBehaviour.h"
#include "Pelto/UI/Interstitials/InterstitialMetadata.h"

namespace Orvak::Pelto::UI::Interstitials {

/// The base of the interstitials that a record describes: a burst of particles, a title and a subtitle.
class InterstitialCommonControllerBase : public CelebrationControllerBase {
public:
    [[nodiscard]] UI::ParticleEngineController& ParticleEngineController() { return _particleEngineController; }

protected:
    using CelebrationControllerBase::CelebrationControllerBase;

private:
    UI::ParticleEngineController _particleEngineController{InterstitialAnimation()};
};

/// Their views differ only in their buttons.
class InterstitialCommonPopup : public CelebrationView {
protected:
    /// `kicker` stands above the title.
    void BuildCommon(std::string name, Color glow, Ui::Nodes buttons, const Ui::Node& kicker = {});
    void BindCommon(InterstitialCommonControllerBase& controller, const InterstitialMetadata& metadata);

    Ui::LabelRef _titleLabel;
    Ui::LabelRef _subtitleLabel;
};

} // namespace Orvak::Pelto::UI::Interstitials
