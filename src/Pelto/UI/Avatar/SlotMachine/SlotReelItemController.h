#pragma once

#include "Pelto/Avatar/Models/AvatarRecords.h"
#include "Pelto/Reactive/Variable.h"

namespace Orvak::Pelto::Avatar {

class AvatarRendererController;

struct SlotReelConstructionData {
    int ItemsAboveCount = 0;
    int ItemsBelowCount = 0;
    float ItemHeight = 0;
    float ItemSpacing = 0;
    float ResetDistance = 0; ///< An item that falls below this height goes back to the top.

    [[nodiscard]] float Pitch() const { return ItemHeight + ItemSpacing; }
};

/// One place on a reel: its height above the reel's centre, its picture and its badges.
class SlotReelItemController {
public:
    virtual ~SlotReelItemController() = default;

    [[nodiscard]] IReadableData<float> VerticalAnchorPosition() const { return _position; }
    [[nodiscard]] IReadableData<std::shared_ptr<AvatarRendererController>> Renderer() const { return _renderer; }
    [[nodiscard]] IReadableData<bool> ShowBadges() const { return _showBadges; }
    [[nodiscard]] IReadableData<bool> HasRarityBadge() const;
    [[nodiscard]] IReadableData<bool> HasNewBadge() const;
    [[nodiscard]] IReadableData<Color> RarityColor() const { return _rarityColor; }

    /// Moves the item down. Returns whether it wrapped round to the top.
    bool UpdatePosition(float yMoveDistance);
    void EnableBadges(bool enable) { _showBadges.SetValue(enable); }

    /// Takes off the badges and shows a random element of the catalogue.
    virtual void RefreshData() = 0;
    /// Shows what was won; its badges wait for `EnableBadges`.
    virtual void RefreshWinningData(const SpinInventoryMetadata& spin) = 0;
    [[nodiscard]] virtual bool MatchesWinningData(const SpinInventoryMetadata& spin) const = 0;

protected:
    SlotReelItemController(const SlotReelConstructionData& constructionData, int itemOffset);

    void SetRenderer(std::shared_ptr<AvatarRendererController> renderer) { _renderer.SetValue(std::move(renderer)); }
    void SetBadges(const ItemMetadata& wonItem);
    void ResetBadges();

private:
    SlotReelConstructionData _constructionData;
    Variable<float> _position;
    Variable<std::shared_ptr<AvatarRendererController>> _renderer;
    Variable<bool> _hasRarityBadge{false};
    Variable<Color> _rarityColor;
    Variable<bool> _hasNewBadge{false};
    Variable<bool> _showBadges{false};
};

/// A place on the reel of bodies, screens or palettes.
template <class Item>
class TypedSlotReelItemController final : public SlotReelItemController {
public:
    /// The catalogue may be empty, and must outlive the item.
    TypedSlotReelItemController(const SlotReelConstructionData& constructionData, int itemOffset,
        const GeneratedInventoryMetadata& catalogue, bool initWithRareComponent);

    [[nodiscard]] const std::optional<Item>& CurrentMetadata() const { return _currentMetadata; }

    void RefreshData() override;
    void RefreshWinningData(const SpinInventoryMetadata& spin) override;
    [[nodiscard]] bool MatchesWinningData(const SpinInventoryMetadata& spin) const override;

private:
    void SelectRandomItem(bool rare);
    void RefreshCurrentMetadata(const Item& item);

    const std::vector<Item>& _choices;
    std::optional<Item> _currentMetadata;
};

using BodySlotReelItemController = TypedSlotReelItemController<BodyMetadata>;
using ScreenSlotReelItemController = TypedSlotReelItemController<ScreenMetadata>;
using ColorPaletteSlotReelItemController = TypedSlotReelItemController<ColorPaletteMetadata>;

} // namespace Orvak::Pelto::Avatar
