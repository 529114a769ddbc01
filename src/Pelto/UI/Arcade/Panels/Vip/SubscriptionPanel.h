/*
 * Declares the membership panel and its controller. The controllers of both parts exist from the
 * start, since membership can change while the panel is open.
 */
#pragma once

#include "Pelto/UI/Arcade/Framework/Panel.h"
#include "Pelto/UI/Arcade/Panels/Vip/SubscriptionBenefitsSection.h"
#include "Pelto/UI/Arcade/Panels/Vip/VipSubscriptionBenefits.h"

namespace Orvak::Pelto::UI::Arcade::Panels {

/// Offers the membership, or shows a member what it brings.
class SubscriptionPanelController final : public PanelControllerBase {
public:
    explicit SubscriptionPanelController(ArcadeFactoryStack& stack);

    const std::shared_ptr<Arcade::VipSubscriptionBenefitsController> VipSubscriptionBenefitsController;
    const std::shared_ptr<Sections::SubscriptionBenefitsSectionController> SubscriptionBenefitsSectionController;

    // Asks the purchase service on each call; the panel keeps no copy that could grow stale.
    [[nodiscard]] IReadableData<bool> HasGameVip() const;
    void RestorePurchases();

private:
    void PanelAboutToShow(bool stillInStack) override;

    // Holds the subscriptions to the header's trigger and to the membership flag, whose callbacks
    // both use this controller.
    SubscriptionGroup _subscriptionGroup;
};

class SubscriptionPanel final : public Panel<SubscriptionPanelController> {
private:
    void Build() override;
    void BindContents() override;

    Ui::ObjectRef _offer;
    Engine::Handle<VipSubscriptionBenefits> _vipSubscriptionBenefits;
    Engine::Handle<Sections::SubscriptionBenefitsSection> _benefits;
};

} // namespace Orvak::Pelto::UI::Arcade::Panels
