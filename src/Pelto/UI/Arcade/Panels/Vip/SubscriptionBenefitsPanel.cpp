/*
 * Puts together a panel that only explains the benefits and sells nothing. The controller makes
 * the section's controller, Build lays out the crown, and BindContents adds the section below with
 * that controller.
 */
#include "Pelto/UI/Arcade/Panels/Vip/SubscriptionBenefitsPanel.h"

#include "Pelto/Localization/PeltoStrings.h"

namespace Orvak::Pelto::UI::Arcade::Panels {

// The constant false takes the place of the live membership flag, so the section's greeting stays
// hidden here, even for a member.
SubscriptionBenefitsPanelController::SubscriptionBenefitsPanelController(ArcadeFactoryStack& stack)
    : PanelControllerBase(stack, ArcadePanelType::SubscriptionBenefits, "panel_subscription_benefits"),
      SubscriptionBenefitsSectionController(
          std::make_shared<Sections::SubscriptionBenefitsSectionController>(stack, Observable::Just(false))) {
    UseStandardHeader(Tr("subscription_panel.vip_benefits"));
}

void SubscriptionBenefitsPanel::Build() {
    BuildPanel({
        .name = "SubscriptionBenefitsPanel",
        .background = TopGlow(Theme::Vip),
        .contents = {Sections::VipCrown().Margin({0, Theme::Gap})},
    });
}

void SubscriptionBenefitsPanel::BindContents() {
    AddSection<Sections::SubscriptionBenefitsSection>(Controller().SubscriptionBenefitsSectionController);
}

} // namespace Orvak::Pelto::UI::Arcade::Panels
