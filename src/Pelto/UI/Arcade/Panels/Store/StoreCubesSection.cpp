/*
 * Builds the list of cube bundles on sale and draws it again whenever the store's products change.
 * The controller goes through the shop plug-in's consumable ids, drops those that do not qualify
 * and publishes the rest as one list; the view watches that list and makes a child for each item.
 * Both sides start afresh each time instead of comparing old with new.
 */
#include "Pelto/UI/Arcade/Panels/Store/StoreCubesSection.h"

#include "Pelto/Iap/IapService.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Arcade/Framework/Panel.h"

namespace Orvak::Pelto::UI::Arcade::Sections {

StoreCubesSectionController::StoreCubesSectionController(PeltoServices& services) : _peltoServices(services) {
    services.IapService().Products().Subscribe([this] { RebuildItems(); }).AddTo(_subscriptionGroup);
}

void StoreCubesSectionController::RebuildItems() {
    Items items;
    int index = 0;
    for (const std::string& productId : _peltoServices.IapService().ShopPlugin().StoreConsumableItems()) {
        // The index advances for skipped products too, so it is the place in the plug-in's list:
        // if the second of three ids is dropped, the others keep 0 and 2.
        if (auto item = CreateConsumableController(productId, index++)) items.push_back(std::move(item));
    }
    // Published once, when complete, so a watcher does not see a half-filled list.
    _storeItemControllers.SetValue(std::move(items));
}

StoreCubesSectionController::Items::value_type StoreCubesSectionController::CreateConsumableController(
    const std::string& productId, int index) const {
    const IapService& iap = _peltoServices.IapService();
    const std::optional<ConsumableProduct> product = iap.GetConsumableProductData(productId);
    if (!product) return nullptr;
    // The cast gives null both for absent metadata and for metadata of another kind, so one check
    // covers the two.
    const auto bundle =
        std::dynamic_pointer_cast<const IShopPlugin::CubeBundleMetadata>(iap.ShopPlugin().DisplayMetadata(productId));
    if (!bundle) return nullptr;
    return std::make_shared<StoreCubesItemController>(_peltoServices, ConsumableCubesProduct{*product}, *bundle, index);
}

void StoreCubesSection::Build() {
    const Ui::Node items = Ui::Grid{.gap = Theme::Gutter}.Ref(&_storeItemsContainer);
    Ui::Build(*this, Ui::Column{.gap = Theme::Gutter, .children = {SectionTitle(Tr("shop_panel.get_cubes")), items}});
}

void StoreCubesSection::Setup(std::shared_ptr<StoreCubesSectionController> controller) {
    if (!Rebind(std::move(controller))) return;
    Watch(Controller().StoreItemControllers(), [this](const StoreCubesSectionController::Items& items) {
        // The old items go first, or each change would add a second set below them.
        _storeItemsContainer->DestroyChildren();
        for (const auto& item : items) StoreItemFactory::CreateStoreItem(item, *_storeItemsContainer);
    });
}

} // namespace Orvak::Pelto::UI::Arcade::Sections
