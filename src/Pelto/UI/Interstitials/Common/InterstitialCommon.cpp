/*
 * Supplies the layout shared by popups with a title, a subtitle and particles. A derived view
 * calls `BuildCommon` while building and `BindCommon` once it has a controller.
 */
#include "Pelto/UI/Interstitials/Common/InterstitialCommon.h"

#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Interstitials {

void InterstitialCommonPopup::BuildCommon(std::string name, Color glow, Ui::Nodes buttons, const Ui::Node& kicker) {
    using enum ParticleSpriteType;
    BuildCelebration({
        .name = std::move(name),
        .glow = glow,
        .particles = BurstAround(Particle1, {Particle0}),
        .texts =
            {
                kicker,
                Theme::Centered({}, Theme::Title.WithSize(28), &_titleLabel),
                Theme::Centered({}, Theme::Muted.WithSize(16), &_subtitleLabel),
            },
        .buttons = std::move(buttons),
    });
}

void InterstitialCommonPopup::BindCommon(
    InterstitialCommonControllerBase& controller, const InterstitialMetadata& metadata) {
    BindCelebration(controller);
    Particles().Setup(controller.ParticleEngineController(), metadata.SpriteMap);
    // Uses the label that `BuildCommon` created, so that must have run first.
    _titleLabel->SetText(metadata.Title);
    _subtitleLabel->SetText(metadata.Subtitle);
}

} // namespace Orvak::Pelto::UI::Interstitials
