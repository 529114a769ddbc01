/*
 * Derives display values from a tournament's live data, so that several panels can share the same
 * rules. Each result is an observable mapped from the tournament's own.
 */
#include "Pelto/UI/Arcade/Sections/DailyDraw/DrawFigures.h"

#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/Tournament/CloudTournament.h"

namespace Orvak::Pelto::UI::Arcade::Sections {

IObservable<std::string> DrawCountdown(Tournament::CloudTournament& tournament, std::string panel) {
    return CombineLatest(tournament.TimeRemaining(), tournament.IsValid())
        .Map([panel = std::move(panel)](const std::string& remaining, bool running) {
            // With panel "home_panel" a valid draw uses "home_panel.draw_in" with the time filled
            // in, any other "home_panel.next_draw".
            return running ? Tr(panel + ".draw_in", {{"timeRemaining", remaining}}) : Tr(panel + ".next_draw");
        });
}

IObservable<std::int64_t> StaticPrizePool(const Tournament::CloudTournament& tournament) {
    return tournament.TournamentData().Map(
        [](const Tournament::TournamentData& data) { return data.IsValid() ? data.TotalPrizePool : 0; });
}

IObservable<bool> HasSeveralJackpots(const Tournament::CloudTournament& tournament) {
    // Zero tiers or one tier gives false.
    return tournament.JackpotPrizes().Map([](const auto& tiers) { return tiers.size() > 1; });
}

} // namespace Orvak::Pelto::UI::Arcade::Sections
