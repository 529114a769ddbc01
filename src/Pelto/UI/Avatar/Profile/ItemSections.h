#pragma once

#include "Pelto/UI/Avatar/Profile/OwnedItemsSectionController.h"
#include "Pelto/UI/Avatar/Profile/ShopSectionControllers.h"
#include "Pelto/UI/Avatar/Tiles/AvatarRadioButton.h"
#include "Pelto/UI/Binding/CellList.h"

namespace Orvak::Pelto::Avatar {

/// The grid of owned bodies, screens or themes; hidden until the player has an avatar.
class OwnedItemsSection final : public UI::ControllerView<OwnedItemsSectionController> {
public:
    void Setup(std::shared_ptr<OwnedItemsSectionController> controller);

private:
    void Build() override;

    Ui::ObjectRef _mainContents;
    Ui::LabelRef _title;
    UI::CellList<AvatarRadioButton> _tiles;
    Ui::ButtonRef _showMoreButton;
};

/// The screens or themes for sale; hidden while there are none.
class AvatarPremiumSection final : public UI::ControllerView<ShopSectionController> {
public:
    void Setup(std::shared_ptr<ShopSectionController> controller);

private:
    void Build() override;

    Ui::ObjectRef _sectionContents;
    Ui::LabelRef _title;
    UI::CellList<AvatarOfferButton> _buttons;
};

class AvatarDailyDataSection final : public UI::ControllerView<AvatarDailyDataSectionController> {
public:
    void Setup(std::shared_ptr<AvatarDailyDataSectionController> controller);

private:
    void Build() override;

    Ui::LabelRef _title;
    UI::CellList<AvatarOfferButton> _buttons;
    Ui::ObjectRef _timeoutContainer;
    Ui::LabelRef _timeoutLabel;
    Ui::ButtonRef _refreshButton;
};

} // namespace Orvak::Pelto::Avatar
