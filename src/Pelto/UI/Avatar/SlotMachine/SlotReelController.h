#pragma once

#include "Pelto/Reactive/PublishSubject.h"
#include "Pelto/UI/Avatar/SlotMachine/SlotReelItemController.h"

namespace Orvak::Pelto::Avatar {

/// Times are in seconds, the speed in canvas units a second.
struct SlotReelSpinData {
    float StartDelay = 0;
    float WarmupDuration = 0.4f;
    float TopSpeed = 1200;
    float SpinDuration = 1.25f;
    float BounceFreq = 2;
    float BounceDecay = 9;
    float WinDelay = 1;
    SpinInventoryMetadata WinningMetadata;
};

/// The motion of one reel: it waits, speeds up, runs, then drops the winning item on its centre, where it bounces.
class SlotReelController {
public:
    using ItemPointer = std::shared_ptr<SlotReelItemController>;
    using GenerateReelItemCallback = std::function<void(const ItemPointer&)>;

    virtual ~SlotReelController() = default;

    /// The item nearest the centre, after each wrap; from the landing on, the winning item.
    [[nodiscard]] IObservable<ItemPointer> SlotReelUpdateTrigger() const { return _slotReelUpdateTrigger; }
    /// The winning item has reached the centre for the first time.
    [[nodiscard]] IObservable<VoidObject> LandedTrigger() const { return _landedTrigger; }
    [[nodiscard]] IObservable<SpinInventoryMetadata> ShowResultTrigger() const { return _showResultTrigger; }
    /// The view answers this with `StartSpin` and its timings.
    [[nodiscard]] IObservable<SpinInventoryMetadata> PerformSpinTrigger() const { return _performSpinTrigger; }

    /// Makes the items from the bottom up, and hands each to `generateItem`.
    void ConstructSlotReel(const SlotReelConstructionData& data, const GenerateReelItemCallback& generateItem);

    void PerformSpin(const SpinInventoryMetadata& result) { _performSpinTrigger.Emit(result); }
    /// Starts over even if the reel is turning.
    void StartSpin(SlotReelSpinData spinData);
    void FixedStep(float deltaTime);
    /// Shows the badges of the item that was given `result`.
    void AnimateWinningItem(const SpinInventoryMetadata& result);

protected:
    virtual ItemPointer CreateController(const SlotReelConstructionData& data, int offsetIdx) = 0;

private:
    struct Spin {
        SlotReelSpinData data;
        float startDelayDt = 0;
        float warmupDt = 0;
        float spinDt = 0;
        bool startedCooldown = false;
        bool landed = false;
        float cooldownDt = 0;
        float cooldownDuration = 0;
        float totalCooldownDistance = 0;
        float currentCooldownDistance = 0;
    };

    void CalculateWinningItem(float deltaTime);
    void StepCooldown(float deltaTime);
    [[nodiscard]] float CalculateCooldownPosition() const;
    void UpdateReelItems(float distance);
    [[nodiscard]] ItemPointer CenterItem() const;

    std::vector<ItemPointer> _slotReelItems;
    ItemPointer _winningItem;
    std::optional<Spin> _spin;
    PublishSubject<ItemPointer> _slotReelUpdateTrigger;
    PublishSubject<VoidObject> _landedTrigger;
    PublishSubject<SpinInventoryMetadata> _showResultTrigger;
    PublishSubject<SpinInventoryMetadata> _performSpinTrigger;
};

/// The reel of bodies, screens or palettes.
template <class Item>
class TypedSlotReelController final : public SlotReelController {
public:
    /// The catalogue must outlive the reel. With `initWithRareComponent` a rare item starts at the centre.
    TypedSlotReelController(const GeneratedInventoryMetadata& catalogue, bool initWithRareComponent)
        : _catalogue(catalogue), _initWithRareComponent(initWithRareComponent) {}

    /// What is passing the centre.
    [[nodiscard]] IObservable<std::optional<Item>> MetadataChangedTrigger() const {
        return SlotReelUpdateTrigger().Map(
            [](const ItemPointer& item) { return static_cast<const ItemController&>(*item).CurrentMetadata(); });
    }

private:
    using ItemController = TypedSlotReelItemController<Item>;

    ItemPointer CreateController(const SlotReelConstructionData& data, int offsetIdx) override {
        return std::make_shared<ItemController>(data, offsetIdx, _catalogue, _initWithRareComponent && offsetIdx == 0);
    }

    const GeneratedInventoryMetadata& _catalogue;
    bool _initWithRareComponent;
};

using BodySlotReelController = TypedSlotReelController<BodyMetadata>;
using ScreenSlotReelController = TypedSlotReelController<ScreenMetadata>;
using ColorPaletteSlotReelController = TypedSlotReelController<ColorPaletteMetadata>;

} // namespace Orvak::Pelto::Avatar
