#include "Pelto/UI/Avatar/SlotMachine/SlotReelController.h"

#include "Base/Geometry.h"
#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Pelto/UI/Animation/Easing.h"

namespace Orvak::Pelto::Avatar {
namespace {

float HeightOf(const SlotReelController::ItemPointer& item) {
    return item->VerticalAnchorPosition().Value();
}

} // namespace

void SlotReelController::ConstructSlotReel(
    const SlotReelConstructionData& data, const GenerateReelItemCallback& generateItem) {
    for (int offset = -data.ItemsBelowCount; offset <= data.ItemsAboveCount; ++offset) {
        _slotReelItems.push_back(CreateController(data, offset));
        generateItem(_slotReelItems.back());
    }
}

void SlotReelController::StartSpin(SlotReelSpinData spinData) {
    _spin = Spin{std::move(spinData)};
}

void SlotReelController::FixedStep(float deltaTime) {
    if (!_spin) return;
    Spin& spin = *_spin;

    if (spin.startDelayDt < spin.data.StartDelay) {
        spin.startDelayDt += deltaTime;
        return;
    }
    if (spin.warmupDt < spin.data.WarmupDuration) {
        spin.warmupDt += deltaTime;
        const float speed = UI::Easing::Quartic::In(spin.warmupDt / spin.data.WarmupDuration) * spin.data.TopSpeed;
        return UpdateReelItems(speed * deltaTime);
    }
    if (!spin.startedCooldown) {
        spin.spinDt += deltaTime;
        if (spin.spinDt < spin.data.SpinDuration) return UpdateReelItems(spin.data.TopSpeed * deltaTime);
        CalculateWinningItem(deltaTime);
        spin.startedCooldown = true;
    }
    StepCooldown(deltaTime);
}

void SlotReelController::AnimateWinningItem(const SpinInventoryMetadata& result) {
    if (_winningItem && _winningItem->MatchesWinningData(result)) _winningItem->EnableBadges(true);
}

void SlotReelController::CalculateWinningItem(float deltaTime) {
    _winningItem = *std::ranges::max_element(_slotReelItems, {}, HeightOf);
    _winningItem->RefreshWinningData(_spin->data.WinningMetadata);

    const float distance = HeightOf(_winningItem);
    if (distance == 0) return PeltoAnalytics::ReportUnexpectedState("Invalid slot reel distance");
    _spin->totalCooldownDistance = _spin->currentCooldownDistance = distance;
    // Not distance over speed: the last stretch is a snap, the quicker the longer it is.
    _spin->cooldownDuration = _spin->data.TopSpeed * deltaTime / distance;
}

void SlotReelController::StepCooldown(float deltaTime) {
    Spin& spin = *_spin;
    spin.cooldownDt += deltaTime;
    const float position = CalculateCooldownPosition();
    UpdateReelItems(spin.currentCooldownDistance - position);
    spin.currentCooldownDistance = position;

    if (!spin.landed && spin.cooldownDt >= spin.cooldownDuration) {
        spin.landed = true;
        _slotReelUpdateTrigger.Emit(_winningItem);
        _landedTrigger.Emit();
    }
    if (spin.cooldownDt > spin.cooldownDuration + spin.data.WinDelay) {
        const SpinInventoryMetadata result = std::move(spin.data.WinningMetadata);
        _spin.reset();
        _showResultTrigger.Emit(result);
    }
}

float SlotReelController::CalculateCooldownPosition() const {
    const Spin& spin = *_spin;
    if (spin.cooldownDuration == 0) {
        PeltoAnalytics::ReportUnexpectedState("Invalid slot reel cooldown duration");
        return 0;
    }
    if (spin.cooldownDt < spin.cooldownDuration) {
        return Lerp(spin.totalCooldownDistance, 0.0f, Clamp01(spin.cooldownDt / spin.cooldownDuration));
    }

    // A damped spring that sets out at the speed of the approach.
    const float speed = -spin.totalCooldownDistance / spin.cooldownDuration;
    const float angularFrequency = 2 * Pi * spin.data.BounceFreq;
    const float time = spin.cooldownDt - spin.cooldownDuration;
    return speed * std::sin(angularFrequency * time) / std::exp(spin.data.BounceDecay * time) / angularFrequency;
}

void SlotReelController::UpdateReelItems(float distance) {
    for (const ItemPointer& item : _slotReelItems) {
        if (!item->UpdatePosition(distance)) continue;
        item->RefreshData();
        _slotReelUpdateTrigger.Emit(CenterItem());
    }
}

SlotReelController::ItemPointer SlotReelController::CenterItem() const {
    // The first bounce can carry a neighbour across the centre.
    if (_spin->landed) return _winningItem;
    return *std::ranges::min_element(
        _slotReelItems, {}, [](const ItemPointer& item) { return std::abs(HeightOf(item)); });
}

} // namespace Orvak::Pelto::Avatar
