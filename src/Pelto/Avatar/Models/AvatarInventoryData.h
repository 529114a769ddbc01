#pragma once

#include "Pelto/Avatar/Models/AvatarItems.h"

#include <vector>

namespace Orvak::Pelto::Avatar {

/// The items that the player owns, in the order of the database.
class AvatarInventoryData final {
public:
    AvatarInventoryData() = default;
    /// Leaves out invalid items.
    explicit AvatarInventoryData(const DataObject& dataObject);

    [[nodiscard]] const std::vector<BodyMetadata>& Bodies() const { return _bodies; }
    [[nodiscard]] const std::vector<ScreenMetadata>& Screens() const { return _screens; }
    [[nodiscard]] const std::vector<ColorPaletteMetadata>& ColorPalettes() const { return _colorPalettes; }

private:
    std::vector<BodyMetadata> _bodies;
    std::vector<ScreenMetadata> _screens;
    std::vector<ColorPaletteMetadata> _colorPalettes;
};

} // namespace Orvak::Pelto::Avatar
