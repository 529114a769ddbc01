/*
 * Picks the text by amount: exactly 1 takes `.one_sat`, while 0 or 1250 fill in `.sats_amount`.
 */
#include "Pelto/UI/Arcade/Cells/SatsText.h"

#include "Base/Text.h"
#include "Pelto/Localization/PeltoStrings.h"

namespace Orvak::Pelto::UI {

std::string SatsText(const std::string& panel, std::int64_t sats) {
    return sats == 1 ? Tr(panel + ".one_sat") : Tr(panel + ".sats_amount", {{"satsAmount", Text::Thousands(sats)}});
}

} // namespace Orvak::Pelto::UI
