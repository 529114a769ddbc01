#pragma once

#include "Pelto/Localization/BundledStrings.h"

namespace Orvak::Pelto {

namespace PeltoStrings {

/// The SDK's own table, one per run.
const BundledStrings& Main();

std::string PrivacyText(std::string_view gameName);
std::string PrizeLegalText();

} // namespace PeltoStrings

/// Short for `PeltoStrings::Main().ForKey`.
std::string Tr(std::string_view key, std::initializer_list<Placeholder> placeholders = {});

} // namespace Orvak::Pelto
