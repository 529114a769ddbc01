/*
 * Turns the player's inventory record into three typed lists, passing each category through the
 * same filter, so that a broken item is dropped without losing its neighbours.
 */
#include "Pelto/Avatar/Models/AvatarInventoryData.h"

#include "Pelto/Core/DataObject.h"

namespace Orvak::Pelto::Avatar {
namespace {

template <class Item>
std::vector<Item> ValidItems(const DataObject& records) {
    std::vector<Item> items;
    for (const std::string& key : records.Keys()) {
        Item item = Item::FromDataObject(records.ChildOrEmpty(key));
        // Item is the concrete type, so a body or palette is also checked for its components,
        // while a screen needs just an id and a rarity.
        if (item.IsValid()) items.push_back(std::move(item));
    }
    return items;
}

} // namespace

AvatarInventoryData::AvatarInventoryData(const DataObject& dataObject)
    : _bodies(ValidItems<BodyMetadata>(dataObject.ChildOrEmpty("bodies"))),
      _screens(ValidItems<ScreenMetadata>(dataObject.ChildOrEmpty("screens"))),
      _colorPalettes(ValidItems<ColorPaletteMetadata>(dataObject.ChildOrEmpty("colorPalettes"))) {}

} // namespace Orvak::Pelto::Avatar
