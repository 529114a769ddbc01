/*
 * Pairs a controller that turns one duel into footer text with the view that shows it. The
 * controller keeps the duel it was built with and formats the dates on each call. The view reads
 * these values once in Setup and follows no later changes.
 */
#pragma once

#include "Pelto/Betting/Models/DuelMatchData.h"
#include "Pelto/UI/Arcade/Headers/ComponentControllers.h"
#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::UI::Arcade {

/// The small print of a duel, which support may ask for.
class DuelResultFooterComponentController final : public FooterComponentControllerBase {
public:
    explicit DuelResultFooterComponentController(Betting::DuelMatchData duel) : _duel(std::move(duel)) {}

    [[nodiscard]] std::string MatchDate() const;
    [[nodiscard]] bool HasClaimedPrizes() const { return _duel.RewardsClaimed; }
    [[nodiscard]] std::string PrizeClaimDate() const;
    // The reference points into the stored duel and is good only as long as this controller.
    [[nodiscard]] const std::string& MatchId() const { return _duel.DuelId; }

private:
    Betting::DuelMatchData _duel;
};

class DuelResultFooterComponent final : public ControllerView<DuelResultFooterComponentController> {
public:
    void Setup(std::shared_ptr<DuelResultFooterComponentController> controller);

private:
    void Build() override;

    Ui::LabelRef _matchDateLabel;
    Ui::ObjectRef _prizeClaim;
    Ui::LabelRef _prizeClaimDateLabel;
    Ui::LabelRef _matchIdLabel;
};

} // namespace Orvak::Pelto::UI::Arcade
