#pragma once

#include "Base/Dynamic.h"

namespace Orvak {
class Random;
}

namespace Orvak::Sandbox {

class Backend;

/// Gives a new draw its starting boost and those of the rivals, spread over the time since its start.
void AddOpeningBoosts(Backend& backend, const std::string& eventId, DateTime start, Random& luck);

/// Boosts the running draw, anonymously, for a purchase at that price. Returns the "eventId" and the "boost" of the
/// delivery's reply; there is no boost once the jackpots are at their maximum.
DynamicMap BoostForPurchase(Backend& backend, const std::string& userId, double price);

} // namespace Orvak::Sandbox
