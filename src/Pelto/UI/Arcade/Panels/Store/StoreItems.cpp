/*
 * Presents one bundle of cubes as a card with amount, price, picture and bonus badge, and passes a
 * tap on its button to the purchase service. Setup copies the controller's values into the widgets
 * once; only the badge's visibility stays bound, to the player's account. The factory picks the
 * view by the controller's concrete type, so callers can hold items through the base class.
 */
#include "Pelto/UI/Arcade/Panels/Store/StoreItems.h"

#include "Base/Text.h"
#include "Pelto/Account/CloudAccount.h"
#include "Pelto/Core/OLog.h"
#include "Pelto/Iap/IapService.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Binding/ViewFactory.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade {

StoreCubesItemController::StoreCubesItemController(PeltoServices& services, ConsumableCubesProduct product,
    const IShopPlugin::CubeBundleMetadata& metadata, int itemIndex)
    : _peltoServices(services),
      _product(std::move(product)),
      _iconName(metadata.iconName),
      _itemIndex(itemIndex),
      _price(services.IapService().GetPriceString(_product.ProductId())) {}

std::string StoreCubesItemController::CubesValue() const {
    return Text::Thousands(_product.Cubes());
}

std::string StoreCubesItemController::Price() const {
    // The price is not read again after construction, so the loading text stays on this item; a
    // price that arrives later shows on the new item made when the products change.
    return HasPrice() ? _price : Tr("shop_panel.loading");
}

Engine::Sprite StoreCubesItemController::ItemImage() const {
    return _peltoServices.IapService().ShopPlugin().SpriteAsset(_iconName);
}

IReadableData<bool> StoreCubesItemController::HasBadge() const {
    // The lambda carries its own copy of the product. A bundle with a bonus of 50 has its badge
    // until its id is among the purchased products; one with a bonus of 0 never has it.
    return _peltoServices.CloudAccount().Snapshot().Map([product = _product](const Account::AccountSnapshot& account) {
        return product.FirstPurchaseBonusCubes() > 0 &&
               !account.Bank.PurchasedProducts.ContainsProductWithId(product.ProductId());
    });
}

std::string StoreCubesItemController::BadgeText() const {
    return "+ " + std::to_string(_product.FirstPurchaseBonusCubes());
}

std::string StoreCubesItemController::AltBadgeText() const {
    return Tr("shop_panel.first_purchase");
}

void StoreCubesItemController::PurchaseTapped() {
    _peltoServices.IapService().InitiatePurchase(_product.ProductId());
}

void StoreCubesConsumableItem::Build() {
    const Ui::Node purchase = Theme::Button({
        .ref = &_purchaseButton,
        .label = &_priceLabel,
        .kind = Theme::ButtonKind::Purchase,
        .small = true,
        .onTap = Call(&StoreCubesItemController::PurchaseTapped),
    });
    const Ui::Column item{
        .gap = Theme::SmallGap,
        .children =
            {
                Ui::Image{.ref = &_itemImage}.Height(84).Margin({0, 4, 0, 0}),
                Theme::Figure(Theme::Emblem::Cube, &_cubesLabel, Theme::Heading).AlignSelf(Ui::Align::Center),
                purchase.Margin({0, 4, 0, 0}),
                Ui::Embed(&_badge).Anchor(Ui::At::Top, {0, 8}),
            },
    };
    Ui::Build(*this, Theme::Card(item, PeltoSwatch::PinkDark80, Theme::Surface).Named("CubeBundle"));
}

void StoreCubesConsumableItem::Setup(std::shared_ptr<StoreCubesItemController> controller) {
    if (!Rebind(std::move(controller))) return;
    _cubesLabel->SetText(Controller().CubesValue());
    _priceLabel->SetText(Controller().Price());
    // Without a price the button is disabled, so no purchase can be started from a card that still
    // shows the loading text.
    _purchaseButton->SetInteractable(Controller().HasPrice());
    _itemImage->SetSprite(Controller().ItemImage());
    // The texts are set whether or not the badge is to be seen; HasBadge alone decides that.
    _badge->Setup(Controller().BadgeText(), Controller().AltBadgeText(), Controller().BadgeFadeOffset());
    BindActive(_badge, Controller().HasBadge());
}

void StoreItemFactory::CreateStoreItem(
    const std::shared_ptr<StoreConsumableItemController>& controller, Engine::Object& container) {
    ViewFactory<StoreConsumableItemController> views;
    // A new kind of item needs its own line here. For a controller that matches none, the only
    // result is a logged error.
    views.Shows<StoreCubesItemController, StoreCubesConsumableItem>();
    if (!views.Create(controller, container)) OLog::Error("Error: Undefined page controller");
}

} // namespace Orvak::Pelto::UI::Arcade
