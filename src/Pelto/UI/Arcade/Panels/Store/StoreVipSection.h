/*
 * Declares the store's membership section: a controller that exposes a title, a visibility flag
 * and a restore request, and a view that embeds the shared offer. The offer has a controller of
 * its own, which this one holds publicly for the view.
 */
#pragma once

#include "Pelto/UI/Arcade/Panels/Vip/VipSubscriptionBenefits.h"

namespace Orvak::Pelto::UI::Arcade::Sections {

class StoreVipSectionController final {
public:
    explicit StoreVipSectionController(ArcadeFactoryStack& stack);

    const std::shared_ptr<Arcade::VipSubscriptionBenefitsController> VipSubscriptionBenefitsController;

    [[nodiscard]] IReadableData<std::string> VipTitle() const;
    [[nodiscard]] IReadableData<bool> ShowVipSubscriptions() const;
    void RestorePurchases();

private:
    // A reference, not an owner, so the service must outlive this controller.
    IapService& _iapService;
};

class StoreVipSection final : public ControllerView<StoreVipSectionController> {
public:
    void Setup(std::shared_ptr<StoreVipSectionController> controller);

private:
    void Build() override;

    Ui::LabelRef _vipTitleLabel;
    Engine::Handle<VipSubscriptionBenefits> _vipSubscriptionBenefits;
};

} // namespace Orvak::Pelto::UI::Arcade::Sections
