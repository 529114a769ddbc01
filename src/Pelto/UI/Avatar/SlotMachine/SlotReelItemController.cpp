#include "Pelto/UI/Avatar/SlotMachine/SlotReelItemController.h"

#include "Base/Random.h"
#include "Pelto/Core/PeltoSwatch.h"
#include "Pelto/UI/Avatar/Rendering/AvatarRendererControllers.h"

namespace Orvak::Pelto::Avatar {
namespace {

constexpr int MaxRareAttempts = 50;

template <class Item>
const std::vector<Item>& ItemsOf(const GeneratedInventoryMetadata& catalogue) {
    return std::get<const std::vector<Item>&>(std::tie(catalogue.bodies, catalogue.screens, catalogue.colorPalettes));
}

template <class Item>
const Item& WonItem(const SpinInventoryMetadata& spin) {
    return std::get<const Item&>(std::tie(spin.body, spin.screen, spin.colorPalette));
}

} // namespace

SlotReelItemController::SlotReelItemController(const SlotReelConstructionData& constructionData, int itemOffset)
    : _constructionData(constructionData),
      _position(constructionData.Pitch() * static_cast<float>(itemOffset)),
      _rarityColor(PeltoSwatch::Grey20) {}

IReadableData<bool> SlotReelItemController::HasRarityBadge() const {
    return MappedReadableData(std::logical_and<bool>(), _hasRarityBadge, _showBadges);
}

IReadableData<bool> SlotReelItemController::HasNewBadge() const {
    return MappedReadableData(std::logical_and<bool>(), _hasNewBadge, _showBadges);
}

bool SlotReelItemController::UpdatePosition(float yMoveDistance) {
    const SlotReelConstructionData& reel = _constructionData;
    float y = _position.Value() - yMoveDistance;
    const bool wraps = y < reel.ResetDistance;
    if (wraps) y -= reel.ResetDistance - reel.Pitch() * static_cast<float>(reel.ItemsAboveCount);
    _position.SetValue(y);
    return wraps;
}

void SlotReelItemController::SetBadges(const ItemMetadata& wonItem) {
    _hasRarityBadge.SetValue(true);
    _rarityColor.SetValue(wonItem.RarityColor());
    _hasNewBadge.SetValue(wonItem.isNew);
}

void SlotReelItemController::ResetBadges() {
    _hasRarityBadge.SetValue(false);
    _rarityColor.SetValue(PeltoSwatch::Grey20);
    _hasNewBadge.SetValue(false);
    _showBadges.SetValue(false);
}

template <class Item>
TypedSlotReelItemController<Item>::TypedSlotReelItemController(const SlotReelConstructionData& constructionData,
    int itemOffset, const GeneratedInventoryMetadata& catalogue, bool initWithRareComponent)
    : SlotReelItemController(constructionData, itemOffset), _choices(ItemsOf<Item>(catalogue)) {
    SelectRandomItem(initWithRareComponent);
}

template <class Item>
void TypedSlotReelItemController<Item>::RefreshData() {
    ResetBadges();
    SelectRandomItem(false);
}

template <class Item>
void TypedSlotReelItemController<Item>::RefreshWinningData(const SpinInventoryMetadata& spin) {
    SetBadges(WonItem<Item>(spin));
    RefreshCurrentMetadata(WonItem<Item>(spin));
}

template <class Item>
bool TypedSlotReelItemController<Item>::MatchesWinningData(const SpinInventoryMetadata& spin) const {
    return _currentMetadata && _currentMetadata->id == WonItem<Item>(spin).id;
}

template <class Item>
void TypedSlotReelItemController<Item>::SelectRandomItem(bool rare) {
    if (_choices.empty()) return;
    for (int attempt = 0; rare && attempt < MaxRareAttempts; ++attempt) {
        const Item& item = Random::Shared().Pick(_choices);
        if (item.rarity == RarityType::Rare) return RefreshCurrentMetadata(item);
    }
    RefreshCurrentMetadata(Random::Shared().Pick(_choices));
}

template <class Item>
void TypedSlotReelItemController<Item>::RefreshCurrentMetadata(const Item& item) {
    _currentMetadata = item;
    SetRenderer(CreateItemRenderer(item));
}

template class TypedSlotReelItemController<BodyMetadata>;
template class TypedSlotReelItemController<ScreenMetadata>;
template class TypedSlotReelItemController<ColorPaletteMetadata>;

} // namespace Orvak::Pelto::Avatar
