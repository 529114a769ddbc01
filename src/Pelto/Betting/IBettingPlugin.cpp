/*
 * Fails a start through the returned task instead of throwing, so the error surfaces where the
 * caller awaits it.
 */
#include "Pelto/Betting/IBettingPlugin.h"

#include "Pelto/Core/OLog.h"

namespace Orvak::Pelto::Betting {

Task<IBettingPlugin::StartedRound> NullBettingPlugin::StartNewDuelRound(std::string) {
    OLog::Error("BettingPlugin not set");
    return Task<StartedRound>::Failed(std::make_exception_ptr(std::logic_error("This game cannot play duels.")));
}

} // namespace Orvak::Pelto::Betting
