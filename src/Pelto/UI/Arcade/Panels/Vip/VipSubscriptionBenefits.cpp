/*
 * Renders the offer: lines of benefits, a grid of plans, the games it covers and a button to learn
 * more. Build makes the fixed nodes, Setup writes the texts and bindings, and the watchers refill
 * the two lists whenever new values arrive. The small game tile here is the cell of the games
 * list.
 */
#include "Pelto/UI/Arcade/Panels/Vip/VipSubscriptionBenefits.h"

#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade {
namespace {

// The ref is only for a line whose text comes later: the free cubes line passes one with an empty
// text, the leagues line passes its text alone.
Ui::Node BenefitLine(std::string text, Ui::LabelRef* ref = nullptr) {
    const Ui::Label label{.ref = ref, .text = std::move(text), .style = Theme::Body};
    return Ui::Row{.gap = 10, .children = {Theme::Icon("Check", Theme::Good, 20), label.Grow()}};
}

} // namespace

// The fixed width and the limit of two lines keep a long name from stretching the row of games.
void SubscriptionGameItem::Build() {
    const Ui::Node icon = Ui::Image{.ref = &_gameIcon, .radius = Theme::SmallRadius}.Size(44);
    const Ui::Label name{.ref = &_gameLabel,
        .style = Theme::Caption.WithColor(Theme::MutedInk),
        .align = Ui::TextAlign::Center,
        .maxLines = 2};
    Ui::Build(*this, Ui::Column{.gap = 4, .children = {icon, name}}.Width(84));
}

void SubscriptionGameItem::Setup(std::shared_ptr<SubscriptionGameItemController> controller) {
    if (!Rebind(std::move(controller))) return;
    _gameIcon->SetSprite(Controller().GameSprite());
    _gameLabel->SetText(Controller().GameName());
}

void VipSubscriptionBenefits::Build() {
    const Ui::Node learnMore = Theme::Button({
        .text = Tr("subscription_panel.learn_more"),
        .kind = Theme::ButtonKind::Quiet,
        .small = true,
        .icon = Theme::Icon("Info", Theme::MutedInk, 18),
        .onTap = Call(&VipSubscriptionBenefitsController::OpenLearnMore),
    });
    // Three columns for the three plans that the controller publishes, so they fill a single row.
    const Ui::Column offer{
        .gap = Theme::Gap,
        .children =
            {
                BenefitLine({}, &_freeCubesBenefitLabel).Ref(&_freeCubesBenefit),
                BenefitLine(Tr("subscription_panel.benefit_leagues")),
                _plans.In(Ui::Grid{.columns = 3, .gap = 8}.Margin({0, Theme::Gap, 0, 0})),
                Theme::Centered(Tr("subscription_panel.no_plans"), Theme::Muted, &_noPlansLabel),
                Theme::Centered({}, Theme::Muted, &_gamesLabel).Margin({0, Theme::SmallGap, 0, 0}),
                _games.In(Ui::Row{.align = Ui::Align::Start, .justify = Ui::Justify::Center}),
                learnMore.AlignSelf(Ui::Align::Center),
            },
    };
    Ui::Build(*this, offer.Named("VipOffer"));
}

void VipSubscriptionBenefits::Setup(std::shared_ptr<VipSubscriptionBenefitsController> controller) {
    if (!Rebind(std::move(controller))) return;
    BindActive(_freeCubesBenefit, Controller().HasCubes());
    _freeCubesBenefitLabel->SetText(Controller().FreeCubesBenefit());
    // An empty list turns the note about missing plans on, a filled one turns it off. As the
    // controller publishes three plans or none, the note goes only when all three are known.
    Watch(Controller().SubscriptionItemControllers(), [this](const VipSubscriptionBenefitsController::Plans& plans) {
        _plans.Show(plans);
        _noPlansLabel->Owner().SetActive(plans.empty());
    });
    // The label's count and the tiles below come from the same source, so they agree on the number
    // of games.
    Bind(_gamesLabel, Controller().SubscriptionGamesLabel());
    Watch(Controller().SubscriptionGames(),
        [this](const SupportedGamesService::SubscriptionGameItems& games) { _games.Show(games); });
}

} // namespace Orvak::Pelto::UI::Arcade
