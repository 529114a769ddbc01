#pragma once

#include "Pelto/Reactive/Observable.h"

#include <string>

namespace Orvak::Pelto::Tournament {
class CloudTournament;
}

namespace Orvak::Pelto::UI::Arcade::Sections {

/// The countdown to the draw, or that the next one is coming, in the words of `panel`'s texts.
IObservable<std::string> DrawCountdown(Tournament::CloudTournament& tournament, std::string panel);

/// The satoshis of a draw without jackpots; 0 while none is running.
IObservable<std::int64_t> StaticPrizePool(const Tournament::CloudTournament& tournament);

IObservable<bool> HasSeveralJackpots(const Tournament::CloudTournament& tournament);

} // namespace Orvak::Pelto::UI::Arcade::Sections
