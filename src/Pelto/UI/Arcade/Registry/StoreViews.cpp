/*
 * Pairs the store and subscription controllers with their views and opens the three panels on the
 * arcade stack. The controller type named in an opener is the one registered in AddStoreViews, so
 * the two must change together.
 */
#include "Pelto/UI/Arcade/Panels/Store/StorePanel.h"
#include "Pelto/UI/Arcade/Panels/Vip/SubscriptionBenefitsPanel.h"
#include "Pelto/UI/Arcade/Panels/Vip/SubscriptionHeader.h"
#include "Pelto/UI/Arcade/Panels/Vip/SubscriptionPanel.h"
#include "Pelto/UI/Arcade/Registry/ArcadeViews.h"

namespace Orvak::Pelto::UI::Arcade {

void AddStoreViews(ArcadeViews& views) {
    views.panels.Shows<Panels::StorePanelController, Panels::StorePanel>();
    views.panels.Shows<Panels::SubscriptionPanelController, Panels::SubscriptionPanel>();
    views.panels.Shows<Panels::SubscriptionBenefitsPanelController, Panels::SubscriptionBenefitsPanel>();
    // Goes into the header registry, not the panel one, so it has no opener of its own.
    views.headers.Shows<SubscriptionHeaderComponentController, SubscriptionHeaderComponent>();
}

void ArcadeFactoryStack::OpenStorePanel() {
    Open<Panels::StorePanelController>(ArcadePanelType::Store);
}

void ArcadeFactoryStack::OpenSubscriptionPanel() {
    Open<Panels::SubscriptionPanelController>(ArcadePanelType::Subscription);
}

void ArcadeFactoryStack::OpenSubscriptionBenefitsPanel() {
    Open<Panels::SubscriptionBenefitsPanelController>(ArcadePanelType::SubscriptionBenefits);
}

} // namespace Orvak::Pelto::UI::Arcade
