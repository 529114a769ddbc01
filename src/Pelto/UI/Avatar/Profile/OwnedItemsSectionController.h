#pragma once

#include "Pelto/Avatar/Models/AvatarItems.h"
#include "Pelto/UI/Arcade/Components/RadioButtonsController.h"
#include "Pelto/UI/Avatar/Profile/AvatarSectionController.h"

namespace Orvak::Pelto::Avatar {

class AvatarService;

/// The items of one kind that the player owns, new and rare ones first. Picking one puts it on.
class OwnedItemsSectionController : public AvatarSectionController {
public:
    [[nodiscard]] const std::string& Title() const { return _title; }
    [[nodiscard]] IReadableData<bool> AvatarIsSet() const;
    [[nodiscard]] IReadableData<UI::RadioButtonsController::Buttons> VisibleButtons() const;
    [[nodiscard]] IReadableData<bool> CanShowMore() const;

    void MoreButtonTapped();

protected:
    OwnedItemsSectionController(AvatarService& avatarService, std::string title);

    /// Keeps a tile for each of `items`, selects that of `current`, and passes the data of a tapped one to `pick`.
    template <class Item, class Pick>
    void Follow(
        const IObservable<std::vector<Item>>& items, const IReadableData<std::optional<Item>>& current, Pick pick);

private:
    AvatarService& _avatarService;
    std::string _title;
    UI::RadioButtonsController _radioButtonsController;
    Variable<std::size_t> _moreComponentCount;
    SubscriptionGroup _subscriptionGroup;
};

class AvatarBodiesDataSectionController final : public OwnedItemsSectionController {
public:
    explicit AvatarBodiesDataSectionController(AvatarService& avatarService);
};

class AvatarScreensDataSectionController final : public OwnedItemsSectionController {
public:
    explicit AvatarScreensDataSectionController(AvatarService& avatarService);
};

class AvatarThemesDataSectionController final : public OwnedItemsSectionController {
public:
    explicit AvatarThemesDataSectionController(AvatarService& avatarService);
};

} // namespace Orvak::Pelto::Avatar
