/*
 * Gives league views their card gradient and their arrow for promotion, staying or relegation, by
 * setting style on widgets that the caller owns.
 */
#include "Pelto/UI/Arcade/Cells/League/LeagueLook.h"

#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade::LeagueLook {

// The gradient runs from 30% backdrop at its start to 72% at the lower right, so the card darkens
// along it.
void PaintCard(Ui::ShapeWidget& shape, Color leagueColor) {
    shape.SetStyle({
        .color = Lerp(leagueColor, Theme::Backdrop, 0.3f),
        .gradientTo = Lerp(leagueColor, Theme::Backdrop, 0.72f),
        .gradientDirection = Engine::GradientDirection::DownRight,
        .radius = Theme::Radius,
    });
}

void PaintAction(Ui::ImageWidget& image, League::LeagueAction action, bool bright) {
    using namespace PeltoSwatch;
    // Each arrow comes with two colours, and `bright` chooses between them.
    const auto paint = [&](std::string_view icon, Color own, Color others) {
        image.SetSprite(Theme::IconSprite(icon));
        image.SetColor(bright ? own : others);
    };
    switch (action) {
    case League::LeagueAction::Promote: return paint("ArrowUp", BrandGreen, GreenDark60);
    case League::LeagueAction::Remain: return paint("ArrowRight", GreyWhite, Grey60);
    case League::LeagueAction::Relegate: return paint("ArrowDown", BrandPink, PinkDark60);
    }
}

} // namespace Orvak::Pelto::UI::Arcade::LeagueLook
