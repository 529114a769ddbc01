/*
 * Adds to the charge and caps it: 0.9 plus 0.25 logs about 1.15 but stores 1.
 */
#include "Game/Tessarin/Launcher/EnergyOrb.h"

#include "Base/Geometry.h"
#include "Base/Log.h"

namespace Orvak::Tessarin {

void EnergyOrb::Fill(double amount) {
    const auto sum = static_cast<float>(_fillLevel + amount);
    Log::Info("[ORVAK] Fill Energy Orb: Level is now: {}, added amount: {}", sum, amount);
    _fillLevel = Clamp01(sum);
}

} // namespace Orvak::Tessarin
