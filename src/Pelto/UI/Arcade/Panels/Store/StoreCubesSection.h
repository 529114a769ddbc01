#pragma once

#include "Pelto/UI/Arcade/Panels/Store/StoreItems.h"

namespace Orvak::Pelto::UI::Arcade::Sections {

/// The shop plug-in's bundles of cubes, made anew whenever the store's products change.
class StoreCubesSectionController final {
public:
    using Items = std::vector<std::shared_ptr<StoreConsumableItemController>>;

    explicit StoreCubesSectionController(PeltoServices& services);

    [[nodiscard]] IReadableData<Items> StoreItemControllers() const { return _storeItemControllers; }

private:
    void RebuildItems();
    /// Null unless the catalogue has the product and the plug-in calls it a bundle of cubes.
    [[nodiscard]] Items::value_type CreateConsumableController(const std::string& productId, int index) const;

    PeltoServices& _peltoServices;
    Variable<Items> _storeItemControllers;
    SubscriptionGroup _subscriptionGroup;
};

class StoreCubesSection final : public ControllerView<StoreCubesSectionController> {
public:
    void Setup(std::shared_ptr<StoreCubesSectionController> controller);

private:
    void Build() override;

    Ui::ObjectRef _storeItemsContainer;
};

} // namespace Orvak::Pelto::UI::Arcade::Sections
