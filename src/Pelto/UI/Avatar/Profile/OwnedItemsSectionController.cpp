/*
 * Turns the player's owned bodies, screens or palettes into a sorted grid of radio tiles, and a
 * tap on a tile into a change of the current item. The constructors at the end each hand Follow
 * one list from the inventory, the matching current item and a setter on the service. Follow
 * subscribes to them and keeps the tiles and the selection in the shared radio buttons controller.
 * VisibleButtons and CanShowMore combine those tiles with a page count, so showing more never
 * rebuilds a tile.
 */
#include "Pelto/UI/Avatar/Profile/OwnedItemsSectionController.h"

#include "Pelto/Avatar/AvatarService.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Avatar/Tiles/AvatarRadioButtonController.h"

#include <algorithm>

namespace Orvak::Pelto::Avatar {
namespace {

using Buttons = UI::RadioButtonsController::Buttons;

// Fills the fields that the tile data of every kind has in common. Taking the item as its base
// type lets one template serve bodies, screens and palettes.
template <class Data>
Data TileData(const ItemMetadata& item, DateTime now) {
    Data data;
    data.ItemId = item.id;
    data.HasRarityBadge = true;
    data.RarityColor = item.RarityColor();
    data.HasNewBadge = item.IsCreatedNew(now);
    return data;
}

// The overload is chosen by the item's type, so MakeTiles needs no knowledge of the kinds. A body
// is shown with the screen and palette that are current when its tile is made.
Buttons::value_type MakeTile(const AvatarService& service, const BodyMetadata& body, DateTime now) {
    auto data = TileData<AvatarBodyRadioButtonData>(body, now);
    data.Metadata = {body, service.CurrentScreen().Value(), service.CurrentColorPalette().Value()};
    return std::make_shared<AvatarBodyRadioButtonController>(service, data, true);
}

Buttons::value_type MakeTile(const AvatarService&, const ScreenMetadata& screen, DateTime now) {
    auto data = TileData<AvatarScreenRadioButtonData>(screen, now);
    data.Screen = screen;
    return std::make_shared<AvatarScreenRadioButtonController>(data);
}

Buttons::value_type MakeTile(const AvatarService&, const ColorPaletteMetadata& palette, DateTime now) {
    auto data = TileData<AvatarColorPaletteRadioButtonData>(palette, now);
    data.ColorPalette = palette;
    return std::make_shared<AvatarColorPaletteRadioButtonController>(data);
}

template <class Item>
Buttons MakeTiles(const AvatarService& service, std::vector<Item> items) {
    // The time is read once, so the sorting and the badges agree on which items are new.
    const DateTime now = Clock::UtcNow();
    // Tuples compare from left to right and in descending order: new items first, then the rarer,
    // then the later created. A new item of rarity 1 thus precedes an old one of rarity 3.
    // Complete ties keep the inventory's order.
    std::ranges::stable_sort(items, std::greater(),
        [now](const Item& item) { return std::tuple(item.IsCreatedNew(now), item.RarityValue(), item.createdAt); });

    Buttons tiles;
    for (const Item& item : items) tiles.push_back(MakeTile(service, item, now));
    return tiles;
}

} // namespace

OwnedItemsSectionController::OwnedItemsSectionController(AvatarService& avatarService, std::string title)
    : _avatarService(avatarService), _title(std::move(title)), _moreComponentCount(AvatarService::MaxPagedComponents) {}

IReadableData<bool> OwnedItemsSectionController::AvatarIsSet() const {
    return _avatarService.AvatarIsSet();
}

IReadableData<Buttons> OwnedItemsSectionController::VisibleButtons() const {
    const auto firstOnes = [](Buttons buttons, std::size_t count) {
        // Without the minimum, resize would pad a short list with empty entries: 4 tiles and a
        // count of 6 must stay 4.
        buttons.resize(std::min(count, buttons.size()));
        return buttons;
    };
    return MappedReadableData(firstOnes, _radioButtonsController.RadioButtonControllers(), _moreComponentCount);
}

IReadableData<bool> OwnedItemsSectionController::CanShowMore() const {
    // The comparison is strict: with a count of 6, six tiles give false and seven give true.
    const auto hasMore = [](const Buttons& buttons, std::size_t count) { return count < buttons.size(); };
    return MappedReadableData(hasMore, _radioButtonsController.RadioButtonControllers(), _moreComponentCount);
}

void OwnedItemsSectionController::MoreButtonTapped() {
    // The count may pass the number of tiles, since VisibleButtons cuts it down. It is not reset
    // when the inventory changes, so an expanded grid stays expanded.
    _moreComponentCount.SetValue(_moreComponentCount.Value() + AvatarService::MaxPagedComponents);
}

template <class Item, class Pick>
void OwnedItemsSectionController::Follow(
    const IObservable<std::vector<Item>>& items, const IReadableData<std::optional<Item>>& current, Pick pick) {
    const auto markCurrent = [this, current] {
        // Without a current item, the id of a default-constructed one is passed.
        _radioButtonsController.MarkActive(current.Value().value_or(Item{}).id);
    };
    const auto rebuild = [this, markCurrent](const std::vector<Item>& owned) {
        // These are new controllers, so the current item has to be marked again after every
        // replacement, not only when it changes.
        _radioButtonsController.SetButtonControllers(MakeTiles(_avatarService, owned));
        markCurrent();
    };
    const auto onPicked = [pick](const UI::RadioDataPointer& data) {
        if (data) pick(*data);
    };

    // The handlers use this object. Their group is declared as the last member, so it is destroyed
    // before the members they work on.
    _radioButtonsController.ActiveData().Subscribe(onPicked).AddTo(_subscriptionGroup);
    items.Subscribe(rebuild).AddTo(_subscriptionGroup);
    // A purchase may put an item on only after the inventory has brought it.
    current.Subscribe(markCurrent).AddTo(_subscriptionGroup);
}

AvatarBodiesDataSectionController::AvatarBodiesDataSectionController(AvatarService& avatarService)
    : OwnedItemsSectionController(avatarService, Tr("avatar_profile.your_bodies")) {
    const auto pick = [&avatarService](const UI::RadioButtonData& data) {
        // The downcast relies on Follow being given bodies, whose tiles all get this data type
        // from MakeTile, which also sets Body.
        avatarService.SetCurrentBody(static_cast<const AvatarBodyRadioButtonData&>(data).Metadata.Body.value());
    };
    Follow(avatarService.AvatarInventory().Map(&AvatarInventoryData::Bodies), avatarService.CurrentBody(), pick);
}

AvatarScreensDataSectionController::AvatarScreensDataSectionController(AvatarService& avatarService)
    : OwnedItemsSectionController(avatarService, Tr("avatar_profile.your_screens")) {
    const auto pick = [&avatarService](const UI::RadioButtonData& data) {
        avatarService.SetCurrentScreen(static_cast<const AvatarScreenRadioButtonData&>(data).Screen);
    };
    Follow(avatarService.AvatarInventory().Map(&AvatarInventoryData::Screens), avatarService.CurrentScreen(), pick);
}

AvatarThemesDataSectionController::AvatarThemesDataSectionController(AvatarService& avatarService)
    : OwnedItemsSectionController(avatarService, Tr("avatar_profile.your_themes")) {
    const auto pick = [&avatarService](const UI::RadioButtonData& data) {
        avatarService.SetCurrentColorPalette(static_cast<const AvatarColorPaletteRadioButtonData&>(data).ColorPalette);
    };
    // The section titled as themes lists colour palettes, so MakeTile picks the palette overload
    // and the cast in pick must match it.
    Follow(avatarService.AvatarInventory().Map(&AvatarInventoryData::ColorPalettes),
        avatarService.CurrentColorPalette(), pick);
}

} // namespace Orvak::Pelto::Avatar
