#pragma once

#include "Base/Task.h"
#include "Pelto/Betting/Models/BoltTiersMetadata.h"
#include "Pelto/UI/Arcade/Framework/Panel.h"
#include "Pelto/UI/Arcade/Panels/Duels/DuelParts.h"
#include "Pelto/UI/Arcade/Panels/Duels/DuelistsController.h"

namespace Orvak::Pelto::UI::Arcade {
class Duelists;
class DuelStartFooterComponentController;
} // namespace Orvak::Pelto::UI::Arcade

namespace Orvak::Pelto::UI::Arcade::Panels {

/// Shows what one tier costs and pays, starts the duel, and hands the screen to the game.
class DuelStartPanelController final : public PanelControllerBase {
public:
    static constexpr std::chrono::milliseconds StartDuelDelay{3000};

    DuelStartPanelController(ArcadeFactoryStack& stack, Betting::BoltTierMetadata tier);

    [[nodiscard]] const Betting::BoltTierMetadata& Tier() const { return _tier; }
    [[nodiscard]] const DuelistsController& Duelists() const { return _duelists; }
    /// Would fade the header out. It is left at rest, so that the player can leave while the duel starts.
    [[nodiscard]] AnimationController& PlayFadeAnimation() { return _playFadeAnimation; }

private:
    Task<> PlayDuelTriggered();
    void StartFailed();

    Betting::BoltTierMetadata _tier;
    AnimationController _playFadeAnimation{0, 0.25f, 0.2f};
    DuelistsController _duelists;
    std::shared_ptr<DuelStartFooterComponentController> _playFooter;
    SubscriptionGroup _subscriptionGroup;
};

class DuelStartPanel final : public Panel<DuelStartPanelController> {
private:
    void Build() override;
    void BindContents() override;
    void Update() override;

    Engine::Handle<Duelists> _duelists;
    Ui::LabelRef _entryFeeLabel;
    DuelPrize _winnerPrize;
    DuelPrize _loserPrize;
};

} // namespace Orvak::Pelto::UI::Arcade::Panels
