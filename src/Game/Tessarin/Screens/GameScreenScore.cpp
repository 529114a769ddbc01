#include "Game/Tessarin/Popups/RelaxResultsPopup.h"
#include "Game/Tessarin/Round/GameState.h"
#include "Game/Tessarin/Round/Playfield.h"
#include "Game/Tessarin/Screens/GameScreen.h"
#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Pelto/Core/JobRunner.h"
#include "Pelto/PeltoSDK.h"
#include "Pelto/Service/ScoreService.h"

namespace Orvak::Tessarin {

/// What the backend learns of a round.
struct GameScreen::VelmoraScoreData final : Pelto::ScoreService::IScoreData {
    int levelTimeMs = 0;
    int moves = 0;
    int score = 0;
    int usedBoosters = 0;
    int usedBubbles = 0;
    int usedEnergyOrbs = 0;

    [[nodiscard]] DynamicMap Members() const override {
        return {{"levelTimeMs", levelTimeMs}, {"moves", moves}, {"score", score}, {"usedBoosters", usedBoosters},
            {"usedBubbles", usedBubbles}, {"usedEnergyOrbs", usedEnergyOrbs}};
    }

    /// The record is kept before the job waits for its turn, so that a run which ends first sends it at the next
    /// start; and the job keeps a copy, so a restart cannot change a record that is still queued.
    void Schedule() const {
        auto& sdk = Pelto::PeltoSDK::Instance();
        sdk.JobRunner().Schedule("submit_score",
            [&sdk, score = sdk.ScoreService().Keep(*this)] { return sdk.ScoreService().SubmitScore(score); });
    }
};

void GameScreen::SendScore(int tickets, const GameState& gameState) {
    const auto played =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::UtcNow() - gameState.FirstMoveTime);
    VelmoraScoreData record;
    record.tickets = tickets;
    record.levelTimeMs = static_cast<int>(std::clamp<std::int64_t>(played.count(), 0, std::numeric_limits<int>::max()));
    record.moves = gameState.Moves;
    record.score = gameState.Score;
    record.usedBoosters = gameState.UsedBoosters;
    record.usedBubbles = gameState.UsedBubbles;
    record.usedEnergyOrbs = gameState.UsedEnergyOrbs;
    record.Schedule();
}

void GameScreen::SendScoreIfNeeded(int tickets, const GameState& gameState) {
    if (tickets > 0) SendScore(tickets, gameState);
}

void GameScreen::SendOnlyTickets(int tickets) {
    VelmoraScoreData record;
    record.tickets = tickets;
    record.Schedule();
}

void GameScreen::SubmitMissedTickets() {
    GameState& state = _field->State();
    const int missing = state.ticketsSpawned - state.ticketEarned;
    if (missing <= 0) return Pelto::PeltoAnalytics::ReportUnexpectedState("No tickets to submit");
    state.ticketEarned = state.ticketsSpawned;
    if (auto* results = FindPopup<RelaxResultsPopup>()) results->UpdateTicketsText(state);
    SendOnlyTickets(missing);
}

} // namespace Orvak::Tessarin
