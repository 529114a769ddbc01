/*
 * Declares a panel that shows the benefits on their own, and its controller, which makes the
 * section's controller.
 */
#pragma once

#include "Pelto/UI/Arcade/Framework/Panel.h"
#include "Pelto/UI/Arcade/Panels/Vip/SubscriptionBenefitsSection.h"

namespace Orvak::Pelto::UI::Arcade::Panels {

class SubscriptionBenefitsPanelController final : public PanelControllerBase {
public:
    explicit SubscriptionBenefitsPanelController(ArcadeFactoryStack& stack);

    // Made in the constructor and never replaced, so the view needs to bind it only once.
    const std::shared_ptr<Sections::SubscriptionBenefitsSectionController> SubscriptionBenefitsSectionController;
};

class SubscriptionBenefitsPanel final : public Panel<SubscriptionBenefitsPanelController> {
private:
    void Build() override;
    void BindContents() override;
};

} // namespace Orvak::Pelto::UI::Arcade::Panels
