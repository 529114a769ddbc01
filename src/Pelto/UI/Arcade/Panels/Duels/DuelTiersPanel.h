/*
 * Declares the tier list and its controller. The controller publishes the tiers as one observable
 * vector of cell controllers, replaced as a whole, and the panel passes each new vector to its
 * cell list.
 */
#pragma once

#include "Pelto/UI/Arcade/Cells/DuelTier.h"
#include "Pelto/UI/Arcade/Framework/Panel.h"
#include "Pelto/UI/Binding/CellList.h"

namespace Orvak::Pelto::UI::Arcade::Panels {

/// The stakes to choose from.
class DuelTiersPanelController final : public PanelControllerBase {
public:
    using Tiers = std::vector<std::shared_ptr<DuelTierController>>;

    explicit DuelTiersPanelController(ArcadeFactoryStack& stack);

    [[nodiscard]] IReadableData<Tiers> DuelTierControllers() const { return _tiers; }
    /// Does nothing for a tier above the player's level.
    void SelectBoltTier(const Betting::BoltTierMetadata& tier);

private:
    [[nodiscard]] std::int64_t PlayerLevel() const;

    Variable<Tiers> _tiers;
    // Declared after _tiers and so destroyed before it, since the subscribed callback writes to
    // _tiers.
    SubscriptionGroup _subscriptionGroup;
};

class DuelTiersPanel final : public Panel<DuelTiersPanelController> {
private:
    void Build() override;
    void BindContents() override;

    CellList<DuelTier> _tiers;
    Ui::ObjectRef _explanation;
    Ui::ObjectRef _noTiers;
};

} // namespace Orvak::Pelto::UI::Arcade::Panels
