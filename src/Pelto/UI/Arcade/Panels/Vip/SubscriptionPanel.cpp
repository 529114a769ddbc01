/*
 * Shows either the offer or the benefits, by one membership flag from the purchase service. Both
 * parts are built and set up together, and the flag then swaps them in place. The controller also
 * passes the header's restore request on to the service.
 */
#include "Pelto/UI/Arcade/Panels/Vip/SubscriptionPanel.h"

#include "Pelto/Iap/IapService.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Arcade/Panels/Vip/SubscriptionHeader.h"

namespace Orvak::Pelto::UI::Arcade::Panels {

// HasGameVip() is already called among the initializers, which works because it needs only the
// base class, and that is constructed first.
SubscriptionPanelController::SubscriptionPanelController(ArcadeFactoryStack& stack)
    : PanelControllerBase(stack, ArcadePanelType::Subscription, "panel_subscription"),
      VipSubscriptionBenefitsController(std::make_shared<Arcade::VipSubscriptionBenefitsController>(stack)),
      SubscriptionBenefitsSectionController(
          std::make_shared<Sections::SubscriptionBenefitsSectionController>(stack, HasGameVip())) {
    const auto header = std::make_shared<SubscriptionHeaderComponentController>(HasGameVip(), HeaderComponentFader());
    UseCustomHeader(header);
    // Kept in a member group, as the callback holds a plain pointer to this controller.
    header->RestorePurchasesTrigger().Subscribe([this] { RestorePurchases(); }).AddTo(_subscriptionGroup);
    // Lets the header's colour fade only for a member, that is, while the benefits are on show.
    HasGameVip()
        .Subscribe([this](bool isMember) { ScrollingHeaderFader().AllowColorFade(isMember); })
        .AddTo(_subscriptionGroup);
}

IReadableData<bool> SubscriptionPanelController::HasGameVip() const {
    return Services().IapService().HasGameVip();
}

void SubscriptionPanelController::RestorePurchases() {
    Services().IapService().RestorePurchases();
}

// Asks for a fresh status before each showing, whatever stillInStack says. The answer isn't read
// here; it reaches the panel through HasGameVip().
void SubscriptionPanelController::PanelAboutToShow(bool stillInStack) {
    PanelControllerBase::PanelAboutToShow(stillInStack);
    Services().IapService().RefreshSubscriptionStatus();
}

void SubscriptionPanel::Build() {
    const Ui::Column offer{
        .gap = Theme::Gutter,
        .children =
            {
                Theme::Centered(Tr("subscription_panel.offer_title"), Theme::Title),
                Theme::Card(Ui::Box{.children = {Ui::Embed(&_vipSubscriptionBenefits)}}, PeltoSwatch::PinkDark70,
                    PeltoSwatch::PurpleDark80),
            },
    };
    // The crown stands outside both swapped parts, so it stays in either state.
    BuildPanel({
        .name = "SubscriptionPanel",
        .background = TopGlow(Theme::Vip),
        .contents = {Sections::VipCrown(), offer.Ref(&_offer), Ui::Embed(&_benefits)},
    });
}

void SubscriptionPanel::BindContents() {
    _vipSubscriptionBenefits->Setup(Controller().VipSubscriptionBenefitsController);
    _benefits->Setup(Controller().SubscriptionBenefitsSectionController);
    // The same flag bound in opposite senses: exactly one of the two parts is active, and a
    // purchase made here swaps them without reopening the panel.
    BindInactive(_offer, Controller().HasGameVip());
    BindActive(_benefits, Controller().HasGameVip());
}

} // namespace Orvak::Pelto::UI::Arcade::Panels
