/*
 * Builds the rows of offers and the path from a tap to a purchase. Each section's constructor
 * gives Follow a mapped stream of buttons, which Follow copies into the variable that the view
 * reads. The screen and theme sections map offers and inventory together, so an item leaves the
 * row once the inventory holds it, while the daily section maps the offers alone into three fixed
 * places. All purchases go through BuyingFlow, which checks the cubes, asks for confirmation and
 * only then calls the service.
 */
#include "Pelto/UI/Avatar/Profile/ShopSectionControllers.h"

#include "Pelto/Avatar/AvatarService.h"
#include "Pelto/Core/TimeUtility.h"
#include "Pelto/Esports/EsportsPopupUtility.h"
#include "Pelto/Esports/EsportsService.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/UI/Arcade/ArcadeFactoryStack.h"
#include "Pelto/UI/Avatar/Rendering/AvatarRendererControllers.h"
#include "Pelto/UI/Avatar/Tiles/AvatarPopupWidget.h"

namespace Orvak::Pelto::Avatar {

using Esports::EsportsBankData;
using InventoryPointer = AvatarService::InventoryPointer;
using OffersPointer = AvatarService::OffersPointer;

ShopSectionController::ShopSectionController(UI::Arcade::ArcadeFactoryStack& stack, std::string title)
    : _stack(stack), _title(std::move(title)) {}

AvatarService& ShopSectionController::Avatars() const {
    return _stack.Services().AvatarService();
}

std::function<void()> ShopSectionController::BuyingFlow(
    std::int64_t price, std::shared_ptr<AvatarPopupWidgetController> preview, Purchase purchase) const {
    // The alert can outlive this section, so nothing of it is captured.
    return [&stack = _stack, price, preview, purchase] {
        PeltoServices& services = stack.Services();
        // The cubes are checked at the tap, not when the button is made, so a balance that has
        // changed since then counts.
        if (!services.EsportsService().CanSpendCubes(price)) {
            return Esports::EsportsPopupUtility::OpenOutOfCubesPopup(stack, stack.Core());
        }
        // The bank is read again inside the callback, so the purchase gets its state at
        // confirmation rather than at the tap. The callback holds the services by reference, so
        // they must outlive the popup.
        Esports::EsportsPopupUtility::OpenCubesPurchasePopup(stack.Core(), price, preview, [&services, purchase] {
            purchase(services.AvatarService(), services.EsportsService().EsportsBank().Value());
        });
    };
}

void ShopSectionController::Follow(const IObservable<OfferButtons>& buttons) {
    // Each update replaces the whole list, so a button controller does not survive a change of the
    // offers.
    buttons.Subscribe([this](const OfferButtons& latest) { _buttonControllers.SetValue(latest); })
        .AddTo(_subscriptionGroup);
}

template <class Offer, class Owned, class Buy>
OfferButtons ShopSectionController::PremiumButtons(
    std::vector<Offer> offers, const std::vector<Owned>& owned, Buy buy) const {
    // The offers were taken by value, so erasing and sorting leave the service's own list
    // untouched.
    std::erase_if(offers, [&](const Offer& item) { return std::ranges::count(owned, item.id, &Owned::id) > 0; });
    // Offers run in ascending order and ties keep their given order. With orders 30, 10 and 20, of
    // which 10 is owned, the row shows 20 and then 30.
    std::ranges::stable_sort(offers, {}, &Offer::orderInShop);

    OfferButtons buttons;
    for (const Offer& item : offers) {
        // The id is copied because the action runs long after the loop and its vector are gone.
        // The member function in buy is called through std::invoke with the service as its object.
        const auto purchase = [buy, id = item.id](AvatarService& service, const EsportsBankData& bank) {
            std::invoke(buy, service, id, bank);
        };
        buttons.push_back(std::make_shared<AvatarOfferButtonController>(AvatarOfferButtonController::Offer{
            .id = item.id,
            .renderer = CreateItemRenderer(item),
            .priceCubes = item.priceCubes,
            .rarityColor = item.RarityColor(),
            .buy = BuyingFlow(item.priceCubes, std::make_shared<AvatarPopupWidgetController>(item), purchase),
        }));
    }
    return buttons;
}

AvatarPremiumScreensSectionController::AvatarPremiumScreensSectionController(UI::Arcade::ArcadeFactoryStack& stack)
    : ShopSectionController(stack, Tr("avatar_profile.premium_screens")) {
    const auto buttons = [this](const OffersPointer& offers, const InventoryPointer& inventory) {
        // While the offers have not arrived the row is empty, which also hides the section.
        if (!offers) return OfferButtons();
        return PremiumButtons(offers->screens, inventory->Screens(), &AvatarService::CubesBuyScreen);
    };
    Follow(MappedReadableData(buttons, Avatars().AvatarOffersMetadata(), Avatars().AvatarInventory()));
}

AvatarPremiumThemesSectionController::AvatarPremiumThemesSectionController(UI::Arcade::ArcadeFactoryStack& stack)
    : ShopSectionController(stack, Tr("avatar_profile.premium_themes")) {
    const auto buttons = [this](const OffersPointer& offers, const InventoryPointer& inventory) {
        if (!offers) return OfferButtons();
        return PremiumButtons(offers->colorPalettes, inventory->ColorPalettes(), &AvatarService::CubesBuyColorPalette);
    };
    // A change in either source recomputes the row, so a bought palette disappears without any
    // call from the buying code.
    Follow(MappedReadableData(buttons, Avatars().AvatarOffersMetadata(), Avatars().AvatarInventory()));
}

AvatarDailyDataSectionController::AvatarDailyDataSectionController(UI::Arcade::ArcadeFactoryStack& stack)
    : ShopSectionController(stack, Tr("avatar_profile.daily_bundles")) {
    Follow(Avatars().AvatarOffersMetadata().Map([this](const OffersPointer& offers) {
        // Both the offers and the daily offer within them may be absent. Default bundles then
        // stand in, and the three buttons keep their places and ids.
        const bool hasOffer = offers && offers->dailyAvatarOffer;
        const DailyAvatarBundles bundles = hasOffer ? offers->dailyAvatarOffer->bundles : DailyAvatarBundles{};
        return OfferButtons{
            BundleButton(BundleId::First, bundles.firstBundle),
            BundleButton(BundleId::Second, bundles.secondBundle),
            BundleButton(BundleId::Third, bundles.thirdBundle),
        };
    }));
}

IReadableData<std::string> AvatarDailyDataSectionController::BundleExpiresTime() const {
    return Avatars().AvatarOffersTimeRemaining().Map([](TimeSpan left) {
        // The last second already counts as expired: 1 second left gives the expired text, 2
        // seconds still give the remaining time.
        if (left <= std::chrono::seconds(1)) return Tr("avatar_profile.daily_bundle_expired");
        return Tr(
            "avatar_profile.daily_bundle_time_remaining", {{"timeRemaining", TimeUtility::TimeSpanToString(left)}});
    });
}

IReadableData<bool> AvatarDailyDataSectionController::AvatarOffersExpired() const {
    return Avatars().AvatarOffersExpired();
}

void AvatarDailyDataSectionController::RefreshOffersNow() const {
    // Nothing is returned here; new offers reach the buttons through the subscription made in the
    // constructor.
    Avatars().RefreshAvatarOffersJob();
}

OfferButtons::value_type AvatarDailyDataSectionController::BundleButton(
    const std::string& id, const std::optional<DailyAvatarBundleMetadata>& bundle) const {
    // The expiry is passed as a live value, so a button can follow it without being rebuilt.
    // Without a bundle, the picture, price and action keep their defaults.
    AvatarOfferButtonController::Offer offer{.id = id, .expired = AvatarOffersExpired()};
    if (bundle) {
        const auto preview = std::make_shared<AvatarPopupWidgetController>(bundle->Combined());
        offer.renderer = std::make_shared<AvatarBodyRendererController>(bundle->Combined());
        offer.priceCubes = bundle->priceCubes;
        offer.buy =
            BuyingFlow(bundle->priceCubes, preview, [id, bundle](AvatarService& service, const EsportsBankData& bank) {
                service.CubesBuyDailyAvatar(id, *bundle, bank);
            });
    }
    return std::make_shared<AvatarOfferButtonController>(std::move(offer));
}

} // namespace Orvak::Pelto::Avatar
