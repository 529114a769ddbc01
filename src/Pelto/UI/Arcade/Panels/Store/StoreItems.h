/*
 * Declares the items that the store sells: a base controller that knows only how to be purchased,
 * its form for bundles of cubes, the card that draws that form, and the factory that joins the
 * two. Sections keep their items by the base type, and the factory finds the concrete type again.
 * Another kind of item therefore needs a controller, a view and an entry in the factory.
 */
#pragma once

#include "Pelto/Iap/Products.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/Shop/IShopPlugin.h"
#include "Pelto/UI/Arcade/Components/DoubleBadge.h"

namespace Orvak::Pelto::UI::Arcade {

class StoreConsumableItemController {
public:
    virtual ~StoreConsumableItemController() = default;

    virtual void PurchaseTapped() = 0;
};

/// A bundle of cubes, at the price that the store named when the item was made.
class StoreCubesItemController final : public StoreConsumableItemController {
public:
    StoreCubesItemController(PeltoServices& services, ConsumableCubesProduct product,
        const IShopPlugin::CubeBundleMetadata& metadata, int itemIndex);

    [[nodiscard]] std::string CubesValue() const;
    [[nodiscard]] bool HasPrice() const { return !_price.empty(); }
    [[nodiscard]] std::string Price() const;
    [[nodiscard]] Engine::Sprite ItemImage() const;

    /// Whether a first purchase of it would bring a bonus.
    [[nodiscard]] IReadableData<bool> HasBadge() const;
    [[nodiscard]] std::string BadgeText() const;
    [[nodiscard]] std::string AltBadgeText() const;
    // Grows by a quarter with each place in the list: items 0, 1 and 2 give 0, 0.25 and 0.5.
    [[nodiscard]] float BadgeFadeOffset() const { return static_cast<float>(_itemIndex) * 0.25f; }

    void PurchaseTapped() override;

private:
    PeltoServices& _peltoServices;
    // Must stay above `_price`, whose initialiser reads the product's id.
    ConsumableCubesProduct _product;
    std::string _iconName;
    int _itemIndex;
    // Empty when the store named no price.
    std::string _price;
};

class StoreCubesConsumableItem final : public ControllerView<StoreCubesItemController> {
public:
    void Setup(std::shared_ptr<StoreCubesItemController> controller);

private:
    void Build() override;

    Ui::LabelRef _cubesLabel;
    Ui::LabelRef _priceLabel;
    Ui::ButtonRef _purchaseButton;
    Ui::ImageRef _itemImage;
    Engine::Handle<DoubleBadge> _badge;
};

namespace StoreItemFactory {
void CreateStoreItem(const std::shared_ptr<StoreConsumableItemController>& controller, Engine::Object& container);
}

} // namespace Orvak::Pelto::UI::Arcade
