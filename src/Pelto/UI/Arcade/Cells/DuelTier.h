/*
 * Pairs the controller of one stake with the tile that shows it. The controller keeps its own tier
 * and the level it was built with, so its lock, texts and colour stay fixed for its lifetime.
 */
#pragma once

#include "Pelto/Betting/Models/BoltTiersMetadata.h"
#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::UI::Arcade {

/// The button of one stake.
class DuelTierController final {
public:
    using SelectAction = std::function<void(const Betting::BoltTierMetadata&)>;

    DuelTierController(Betting::BoltTierMetadata tier, SelectAction onSelect, std::int64_t currentLevel)
        : _tier(std::move(tier)), _onSelect(std::move(onSelect)), _currentLevel(currentLevel) {}

    [[nodiscard]] std::string TierAmount() const;
    [[nodiscard]] std::string MinLevel() const;
    // The minimum itself is enough: with a minimum of 10, level 9 is locked and level 10 is open.
    [[nodiscard]] bool IsLocked() const { return _currentLevel < _tier.minLevel; }
    [[nodiscard]] Color BackgroundColor() const;

    /// Locked or not: the receiver decides.
    void ChooseTier() const { _onSelect(_tier); }

private:
    Betting::BoltTierMetadata _tier;
    // Called with a reference to the tier stored here, so a receiver that needs it beyond the
    // controller's life must copy it.
    SelectAction _onSelect;
    std::int64_t _currentLevel;
};

class DuelTier final : public ControllerView<DuelTierController> {
public:
    void Setup(std::shared_ptr<DuelTierController> controller);

private:
    void Build() override;

    Ui::ShapeRef _background;
    Ui::ElementRef _stake;
    Ui::LabelRef _tierAmountLabel;
    Ui::ObjectRef _lockContainer;
    Ui::LabelRef _lockLevelLabel;
};

} // namespace Orvak::Pelto::UI::Arcade
