/*
 * Stacks two labels in one pill and leaves the alternation to a fader component. Build has to come
 * first, since it creates the labels and the fader that Setup then fills and starts.
 */
#include "Pelto/UI/Arcade/Components/DoubleBadge.h"

#include "Pelto/UI/Arcade/Components/DoubleBadgeFader.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade {
namespace {

// With these times each text has 4 + 2 * 0.6 = 5.2 seconds, and the full cycle lasts 10.4.
constexpr float ShowSeconds = 4;
constexpr float FadeSeconds = 0.6f;

} // namespace

void DoubleBadge::Build() {
    const Engine::TextStyle style = Theme::Tag.WithColor(PeltoSwatch::Darken80);
    Ui::ElementRef main;
    Ui::ElementRef alt;
    const Ui::Box pill{
        .padding = {8, 3},
        .align = Ui::Align::Center,
        .children =
            {
                Ui::Label{.ref = &_badgeTextLabel, .style = style, .fit = true}.Ref(&main),
                Ui::Label{.ref = &_altTextLabel, .style = style, .fit = true}.Ref(&alt),
            },
    };
    Ui::Build(*this, pill.Background({.color = Theme::Good, .radius = Theme::Round}).Named("Badge"));
    // Added after Ui::Build, which fills the two refs that the fader receives.
    _badgeFader = &Owner().Add<DoubleBadgeFader>(main, alt);
}

void DoubleBadge::Setup(std::string text, std::string altText, float offset) {
    _badgeTextLabel->SetText(std::move(text));
    _altTextLabel->SetText(std::move(altText));
    _badgeFader->Setup(offset, ShowSeconds, FadeSeconds);
    // The fader's Setup leaves it disabled, so it has to be switched on again afterwards.
    _badgeFader->SetEnabled(true);
}

} // namespace Orvak::Pelto::UI::Arcade
