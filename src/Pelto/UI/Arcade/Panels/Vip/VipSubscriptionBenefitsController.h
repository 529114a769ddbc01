#pragma once

#include "Pelto/Iap/Products.h"
#include "Pelto/Service/SupportedGamesService.h"
#include "Pelto/UI/Arcade/Panels/Vip/SubscriptionButtonItem.h"

namespace Orvak::Pelto::UI::Arcade {

class ArcadeFactoryStack;

/// The offer of the membership: what it brings, its three plans, and the games in which it counts.
class VipSubscriptionBenefitsController final {
public:
    using Plans = std::vector<std::shared_ptr<SubscriptionButtonItemController>>;

    explicit VipSubscriptionBenefitsController(ArcadeFactoryStack& stack);

    /// The whole percent that a yearly plan saves over 52 weekly ones; empty if a week is free.
    static std::string SavingText(float weeklyPrice, float yearlyPrice);

    [[nodiscard]] IReadableData<bool> HasCubes() const;
    [[nodiscard]] std::string FreeCubesBenefit() const;
    /// Changes only when the store knows all three plans.
    [[nodiscard]] IReadableData<Plans> SubscriptionItemControllers() const { return _subscriptionItemControllers; }
    [[nodiscard]] IObservable<SupportedGamesService::SubscriptionGameItems> SubscriptionGames() const;
    [[nodiscard]] IObservable<std::string> SubscriptionGamesLabel() const;

    void OpenLearnMore();

private:
    void RebuildPlans(const SubscriptionConfig& config, const std::vector<PeltoProduct>& products);

    ArcadeFactoryStack& _factoryStack;
    Variable<Plans> _subscriptionItemControllers;
    SubscriptionGroup _subscriptionGroup;
};

} // namespace Orvak::Pelto::UI::Arcade
