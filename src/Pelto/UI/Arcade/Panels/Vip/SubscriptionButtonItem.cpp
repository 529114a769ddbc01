/*
 * Draws one plan as a tile that can be tapped. Build lays out the empty parts, Setup copies the
 * plan's data into them, and a tap goes to the controller, which asks the purchase service to
 * start.
 */
#include "Pelto/UI/Arcade/Panels/Vip/SubscriptionButtonItem.h"

#include "Base/Text.h"
#include "Pelto/Iap/IapService.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade {

// Only starts the purchase, by product id; nothing here waits for its outcome.
void SubscriptionButtonItemController::ButtonTapped() {
    _iapService.InitiatePurchase(_membershipData.ProductId);
}

void SubscriptionButtonItem::Build() {
    const Ui::Node price = Ui::Box{
        .align = Ui::Align::Center,
        .children = {Ui::Label{.ref = &_priceLabel, .style = Theme::Strong.WithSize(14), .fit = true}},
    };
    // Icon, duration, price and badge stay empty until Setup. The unit is fixed text, so the
    // duration must be in days: a year shows as 365.
    const Ui::Column plan{
        .padding = {8, Theme::Gutter, 8, 8},
        .children =
            {
                Ui::Image{.ref = &_iconImage}.Height(44).Margin({0, 0, 0, 4}),
                Theme::Centered({}, Theme::Title, &_durationLabel),
                Theme::Centered(Tr("subscription_panel.days"), Theme::Muted.WithSize(13)),
                price.Height(32).Margin({0, 10, 0, 0}).Background({.color = Theme::Vip, .radius = Theme::Round}),
                Ui::Embed(&_badge).Anchor(Ui::At::Top, {0, 9}),
            },
    };
    const Engine::ShapeStyle look{
        .color = Theme::Hairline, .radius = Theme::Radius, .borderWidth = 1, .borderColor = Theme::Hairline};
    Ui::Build(*this, plan.Background(look).OnTap(Call(&SubscriptionButtonItemController::ButtonTapped)).Named("Plan"));
}

void SubscriptionButtonItem::Setup(std::shared_ptr<SubscriptionButtonItemController> controller) {
    if (!Rebind(std::move(controller))) return;
    // Refers into the controller's own data, which doesn't change after construction.
    const SubscriptionMembershipData& plan = Controller().MembershipData();
    _durationLabel->SetText(Text::Thousands(plan.Duration));
    _priceLabel->SetText(plan.Price);
    _iconImage->SetSprite(plan.Icon);
    _badge->Setup(plan.BadgeText, plan.AltBadgeText);
    // The badge gets its texts in either case; this line alone decides whether it is seen.
    _badge->Owner().SetActive(plan.HasBadge);
}

} // namespace Orvak::Pelto::UI::Arcade
