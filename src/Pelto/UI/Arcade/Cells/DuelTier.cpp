/*
 * Draws one stake as a coloured tile with its entry fee, and with a level badge if the tier is
 * locked. The controller derives the texts, the lock and the colour from its tier and the player's
 * level. Setup copies them once and observes nothing, so a new level needs a new controller and
 * another Setup.
 */
#include "Pelto/UI/Arcade/Cells/DuelTier.h"

#include "Base/Text.h"
#include "Pelto/Core/StringUtility.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade {

std::string DuelTierController::TierAmount() const {
    return StringUtility::FormatNumber(_tier.entryFee);
}

std::string DuelTierController::MinLevel() const {
    return Text::Thousands(_tier.minLevel);
}

Color DuelTierController::BackgroundColor() const {
    return IsLocked() ? PeltoSwatch::Lighten80 : PeltoSwatch::BrandBlue;
}

void DuelTier::Build() {
    // Runs from clear to dark, so one gradient serves both the locked and the open background
    // colour.
    const Engine::ShapeStyle shade{
        .color = Colors::Clear, .gradientTo = PeltoSwatch::Darken60, .radius = Theme::Radius};
    const Ui::Nodes stake{
        Ui::Image{.sprite = Theme::Emblem::Bolt}.Size(56),
        Ui::Label{.ref = &_tierAmountLabel, .style = Theme::Display, .fit = true},
        Ui::Label{.text = Tr("duel_tiers.entry_fee"), .style = Theme::Muted.WithColor(PeltoSwatch::Lighten20)},
    };
    const Ui::Nodes lock{Theme::Icon("Lock", Theme::Ink, 14), Ui::Label{.ref = &_lockLevelLabel, .style = Theme::Tag}};
    // The stake and the lock badge have separate references, so Setup can dim the one without
    // fading the other.
    const Ui::Nodes layers{
        Ui::Shape{.style = shade}.Fill(),
        Ui::Column{.padding = {Theme::Gutter, 32}, .align = Ui::Align::Center, .children = stake}.Ref(&_stake),
        Ui::Row{.padding = {7, 4, 10, 4}, .gap = 4, .children = lock}
            .Background({.color = PeltoSwatch::Darken60, .radius = Theme::Round})
            .Anchor(Ui::At::TopRight, {-8, -8})
            .Ref(&_lockContainer),
    };
    const Ui::Node tile = Ui::Box{.children = layers}.Background({.radius = Theme::Radius}, &_background);
    Ui::Build(*this, tile.OnTap(Call(&DuelTierController::ChooseTier)).Named("DuelTier"));
}

void DuelTier::Setup(std::shared_ptr<DuelTierController> controller) {
    if (!Rebind(std::move(controller))) return;
    _tierAmountLabel->SetText(Controller().TierAmount());
    _lockLevelLabel->SetText(Tr("duel_tiers.level", {{"level", Controller().MinLevel()}}));
    // At level 5, a tier with minimum 10 shows the badge, a stake at 0.4 opacity and the locked
    // background. For an open tier the same lines undo all three, so the tile can take another
    // controller.
    _lockContainer->SetActive(Controller().IsLocked());
    _stake->SetOpacity(Controller().IsLocked() ? 0.4f : 1);
    _background->SetColor(Controller().BackgroundColor());
}

} // namespace Orvak::Pelto::UI::Arcade
