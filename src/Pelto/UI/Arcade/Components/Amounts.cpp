/*
 * Turns amounts into display text, with separate wording for a single sat.
 */
#include "Pelto/UI/Arcade/Components/Amounts.h"

#include "Base/Text.h"
#include "Pelto/Localization/PeltoStrings.h"

namespace Orvak::Pelto::UI::Arcade {

std::string FormatAmount(std::int64_t amount) {
    return Text::Thousands(amount);
}

std::string SatsText(std::string_view keyPrefix, std::int64_t amount) {
    const std::string prefix(keyPrefix);
    // Only exactly 1 takes the singular text; 0 takes the plural one. A prefix of "a." gives the
    // key "a.one_sat" or "a.sats_amount".
    return amount == 1 ? Tr(prefix + "one_sat") : Tr(prefix + "sats_amount", {{"satsAmount", FormatAmount(amount)}});
}

} // namespace Orvak::Pelto::UI::Arcade
