#pragma once

#include "Pelto/UI/Avatar/Profile/AvatarSectionController.h"
#include "Pelto/UI/Avatar/Tiles/AvatarOfferButton.h"

namespace Orvak::Pelto::Esports {
struct EsportsBankData;
}

namespace Orvak::Pelto::Avatar {

class AvatarPopupWidgetController;
class AvatarService;
struct DailyAvatarBundleMetadata;

/// A row of offers, and the way from a tap on one to its purchase.
class ShopSectionController : public AvatarSectionController {
public:
    [[nodiscard]] const std::string& Title() const { return _title; }
    [[nodiscard]] IReadableData<OfferButtons> ButtonControllers() const { return _buttonControllers; }

protected:
    using Purchase = std::function<void(AvatarService&, const Esports::EsportsBankData&)>;

    ShopSectionController(UI::Arcade::ArcadeFactoryStack& stack, std::string title);

    [[nodiscard]] AvatarService& Avatars() const;
    /// An action that asks for confirmation and then runs `purchase`, or else says that the cubes are short.
    [[nodiscard]] std::function<void()> BuyingFlow(
        std::int64_t price, std::shared_ptr<AvatarPopupWidgetController> preview, Purchase purchase) const;
    /// Shows the latest of `buttons` from now on.
    void Follow(const IObservable<OfferButtons>& buttons);

    /// Buttons for the items on offer that are not owned, in the shop's order.
    template <class Offer, class Owned, class Buy>
    OfferButtons PremiumButtons(std::vector<Offer> offers, const std::vector<Owned>& owned, Buy buy) const;

private:
    UI::Arcade::ArcadeFactoryStack& _stack;
    std::string _title;
    Variable<OfferButtons> _buttonControllers;
    SubscriptionGroup _subscriptionGroup;
};

class AvatarPremiumScreensSectionController final : public ShopSectionController {
public:
    explicit AvatarPremiumScreensSectionController(UI::Arcade::ArcadeFactoryStack& stack);
};

class AvatarPremiumThemesSectionController final : public ShopSectionController {
public:
    explicit AvatarPremiumThemesSectionController(UI::Arcade::ArcadeFactoryStack& stack);
};

/// Today's three whole avatars. It has three buttons even without an offer.
class AvatarDailyDataSectionController final : public ShopSectionController {
public:
    struct BundleId {
        static constexpr const char* First = "firstBundle";
        static constexpr const char* Second = "secondBundle";
        static constexpr const char* Third = "thirdBundle";
    };

    explicit AvatarDailyDataSectionController(UI::Arcade::ArcadeFactoryStack& stack);

    [[nodiscard]] IReadableData<std::string> BundleExpiresTime() const;
    [[nodiscard]] IReadableData<bool> AvatarOffersExpired() const;
    void RefreshOffersNow() const;

private:
    [[nodiscard]] OfferButtons::value_type BundleButton(
        const std::string& id, const std::optional<DailyAvatarBundleMetadata>& bundle) const;
};

} // namespace Orvak::Pelto::Avatar
