/*
 * Declares the result panel and the controller that prepares its contents. The controller reduces
 * a duel to a Result of ready-made strings and rewards plus a DuelistsController for the two
 * sides, and hands both out by const reference. The panel keeps only refs to the nodes it has to
 * fill, so the choices that depend on the duel's status stay out of the view.
 */
#pragma once

#include "Pelto/UI/Arcade/Framework/Panel.h"
#include "Pelto/UI/Arcade/Panels/Duels/DuelParts.h"
#include "Pelto/UI/Arcade/Panels/Duels/DuelistsController.h"

namespace Orvak::Pelto::UI::Arcade {
class Duelists;
}

namespace Orvak::Pelto::UI::Arcade::Panels {

/// One settled duel, as it was when the panel opened.
class DuelResultPanelController final : public PanelControllerBase {
public:
    struct Result {
        // Needs nothing but the duel and the translations, so it can run in the constructor's
        // initialiser list.
        static Result Of(const Betting::DuelMatchData& duel);

        Color BackgroundColor;
        std::string Title;
        std::string Subtitle;
        std::string EntryFeeTitle;
        std::string EntryFee;
        // False only for a refunded duel.
        bool ShowPrizes = true;
        DuelReward PlayerReward;
        DuelReward OpponentReward;
    };

    DuelResultPanelController(ArcadeFactoryStack& stack, const Betting::DuelMatchData& duel);

    [[nodiscard]] const Result& Outcome() const { return _result; }
    [[nodiscard]] const DuelistsController& Duelists() const { return _duelists; }

private:
    Result _result;
    DuelistsController _duelists;
};

class DuelResultPanel final : public Panel<DuelResultPanelController> {
private:
    void Build() override;
    void BindContents() override;

    Ui::ObjectRef _glow;
    Ui::LabelRef _titleLabel;
    Ui::LabelRef _subtitleLabel;
    Engine::Handle<Duelists> _duelists;
    Ui::LabelRef _entryFeeTitle;
    Ui::LabelRef _entryFeeLabel;
    Ui::ObjectRef _prizesContainer;
    DuelPrize _playerPrize;
    DuelPrize _opponentPrize;
};

} // namespace Orvak::Pelto::UI::Arcade::Panels
