/*
 * Supplies the offer with its plans, texts and games. The constructor subscribes to the plan
 * config and the products together, and each new pair goes to RebuildPlans, which replaces the
 * whole list or leaves it alone. The rest is read from the services when the view asks.
 */
#include "Pelto/UI/Arcade/Panels/Vip/VipSubscriptionBenefitsController.h"

#include "Base/Rounding.h"
#include "Base/Text.h"
#include "Pelto/Avatar/AvatarService.h"
#include "Pelto/Core/GameBootupConfig.h"
#include "Pelto/Iap/IapService.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/UI/Arcade/ArcadeFactoryStack.h"

namespace Orvak::Pelto::UI::Arcade {
namespace {

// Fills the struct by position, so the values must keep the order of its fields. The badge fields
// keep their defaults, which means no badge.
SubscriptionMembershipData Plan(const PeltoProduct& product, int days, std::string_view icon) {
    return {product.productId, days, product.localizedPriceString, Engine::Sprite::Load(icon)};
}

} // namespace

VipSubscriptionBenefitsController::VipSubscriptionBenefitsController(ArcadeFactoryStack& stack) : _factoryStack(stack) {
    const IapService& iap = stack.Services().IapService();
    // Runs once both sources have a value and again when either changes, so it doesn't matter
    // which arrives first.
    CombineLatest(iap.SubscriptionConfig(), iap.Products())
        .Subscribe([this](const SubscriptionConfig& config, const std::vector<PeltoProduct>& products) {
            RebuildPlans(config, products);
        })
        .AddTo(_subscriptionGroup);
}

// With 5 a week and 195 a year, 52 weeks cost 260, the yearly plan comes to 0.75 of that, and the
// result is "25". It has no percent sign. A weekly price of 0 is caught first, as it would be the
// divisor.
std::string VipSubscriptionBenefitsController::SavingText(float weeklyPrice, float yearlyPrice) {
    const float yearOfWeeks = weeklyPrice * 52;
    return yearOfWeeks == 0 ? "" : std::to_string(RoundToInt((1 - yearlyPrice / yearOfWeeks) * 100));
}

void VipSubscriptionBenefitsController::RebuildPlans(
    const SubscriptionConfig& config, const std::vector<PeltoProduct>& products) {
    const auto weekly = std::ranges::find(products, config.weeklyProductId, &PeltoProduct::productId);
    const auto monthly = std::ranges::find(products, config.monthlyProductId, &PeltoProduct::productId);
    const auto yearly = std::ranges::find(products, config.yearlyProductId, &PeltoProduct::productId);
    // All three or nothing: if one product is missing, the list stays as it was, be it empty or an
    // earlier full set.
    if (weekly == products.end() || monthly == products.end() || yearly == products.end()) return;

    const std::string saving = SavingText(weekly->price, yearly->price);
    SubscriptionMembershipData year = Plan(*yearly, 365, "Images/Vip/img_vip_year");
    // Only the yearly plan can have a badge, and it goes without one when no saving could be
    // worked out.
    year.HasBadge = !saving.empty();
    year.BadgeText = Tr("subscription_panel.save", {{"discount", saving}});
    year.AltBadgeText = Tr("subscription_panel.best_value");

    // Makes new controllers at each rebuild, so that changed prices reach the tiles.
    const auto button = [this](SubscriptionMembershipData plan) {
        return std::make_shared<SubscriptionButtonItemController>(
            _factoryStack.Services().IapService(), std::move(plan));
    };
    // Published in one step, so the view never sees a partial list. This is also the order of the
    // tiles. The yearly plan is moved from and must not be used afterwards.
    _subscriptionItemControllers.SetValue({
        button(Plan(*weekly, 7, "Images/Vip/img_vip_day")),
        button(Plan(*monthly, 30, "Images/Vip/img_vip_month")),
        button(std::move(year)),
    });
}

IReadableData<bool> VipSubscriptionBenefitsController::HasCubes() const {
    return _factoryStack.Services().AvatarService().GameHasAvatars();
}

// Reads the config at each call, but the view asks only during Setup.
std::string VipSubscriptionBenefitsController::FreeCubesBenefit() const {
    const int cubes = _factoryStack.Core().GameBootupConfig().DailyVipCubesReward();
    return Tr("subscription_panel.benefit_free_cubes", {{"cubesAmount", Text::Thousands(cubes)}});
}

IObservable<SupportedGamesService::SubscriptionGameItems> VipSubscriptionBenefitsController::SubscriptionGames() const {
    return _factoryStack.Services().SupportedGamesService().SubscriptionGames();
}

// Derived from the list itself: four games give a gameCount of "4".
IObservable<std::string> VipSubscriptionBenefitsController::SubscriptionGamesLabel() const {
    return SubscriptionGames().Map([](const SupportedGamesService::SubscriptionGameItems& games) {
        return Tr("subscription_panel.applies_games", {{"gameCount", std::to_string(games.size())}});
    });
}

void VipSubscriptionBenefitsController::OpenLearnMore() {
    _factoryStack.OpenSubscriptionBenefitsPanel();
}

} // namespace Orvak::Pelto::UI::Arcade
