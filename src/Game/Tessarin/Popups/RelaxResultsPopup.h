#pragma once

#include "Game/Tessarin/Screens/Popup.h"

namespace Orvak::Tessarin {

class GameState;

/// What a relax round ended with. If tickets were missed and an ad is ready, it first offers for a while to collect
/// them.
class RelaxResultsPopup final : public Popup {
public:
    static constexpr std::string_view Path = "Popups/RelaxResultsPopup";

    void Setup(const GameState& gameState);
    void UpdateTicketsText(const GameState& gameState);

    void OnPrimaryButtonClick();
    void OnSecondaryButtonClick();
    void OnCloseClick();
    /// Asks the SDK for a survey that wins the missed tickets back; yields whether its wizard opened.
    Task<bool> RequestRidaTask();

private:
    enum class State { CollectMissing, Restart };

    Ui::Node Layout() override;
    void Update() override;
    void Enter(State state);
    void CollectMissedTickets();
    Task<> CollectBySurveyOrAd();

    State _state = State::Restart;
    float _timeToHideCollectMissing = 0;
    float _maxCollectWaitTime = 0;
    int _missedTickets = 0;
    Ui::LabelRef _scoreText;
    Ui::LabelRef _bestScoreText;
    Ui::LabelRef _ticketsText;
    Ui::LabelRef _primaryText;
    Ui::LabelRef _secondaryText;
    Ui::ImageRef _playAdImage;
    Ui::ObjectRef _timeBarContainer;
    Ui::ImageRef _timeBarFill;
};

} // namespace Orvak::Tessarin
