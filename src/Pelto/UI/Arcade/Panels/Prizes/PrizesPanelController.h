#pragma once

#include "Pelto/Claim/HistoricalPrizesController.h"
#include "Pelto/UI/Arcade/Framework/PanelControllerBase.h"

namespace Orvak::Pelto::Claim {
class CloudPrizes;
}

namespace Orvak::Pelto::UI::Arcade::Panels {

/// The rewards that can still be claimed, and the history of the others. All its state is the prize service's.
class PrizesPanelController final : public PanelControllerBase {
public:
    explicit PrizesPanelController(ArcadeFactoryStack& stack);

    [[nodiscard]] IObservable<std::string> TotalUnclaimedSats() const;
    [[nodiscard]] IObservable<Claim::PrizeCells> ActiveUnclaimedPrizes() const;
    [[nodiscard]] IObservable<Claim::PrizeCells> HistoricalPrizes() const;
    [[nodiscard]] IObservable<bool> HasAnyPrizes() const;
    [[nodiscard]] IObservable<bool> HasMoreHistoricalPrizes() const;

    void ShowMoreHistoricalPrizes();

private:
    Claim::CloudPrizes& _cloudPrizes;
};

} // namespace Orvak::Pelto::UI::Arcade::Panels
