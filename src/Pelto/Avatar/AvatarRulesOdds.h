#pragma once

#include "Pelto/Avatar/Models/AvatarRecords.h"
#include "Pelto/Reactive/Variable.h"

namespace Orvak::Pelto::Avatar {

class AvatarInventoryData;

/// Puts the slot machine's published odds into words.
class AvatarRulesOdds final {
public:
    /// True until the odds are known and the player owns an item of each kind. The texts mean nothing until then.
    [[nodiscard]] IReadableData<bool> IsInventoryDirty() const { return _isInventoryDirty; }

    void RefreshWithInventory(
        const AvatarInventoryData& inventoryData, const std::optional<AvatarRulesOddsMetadata>& rulesOddsMetadata);

    [[nodiscard]] std::string BodiesOdds() const;
    [[nodiscard]] std::string ScreensOdds() const;
    [[nodiscard]] std::string ThemesOdds() const;
    [[nodiscard]] std::string CollectionOdds() const;

private:
    Variable<bool> _isInventoryDirty{true};
    AvatarRulesOddsMetadata _odds;
    std::size_t _currentBodiesCount = 0;
    std::size_t _currentScreensCount = 0;
    std::size_t _currentColorPalettesCount = 0;
};

} // namespace Orvak::Pelto::Avatar
