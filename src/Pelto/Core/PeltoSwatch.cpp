/*
 * Turns colour text into a colour, and always yields one, so callers need no error path.
 */
#include "Pelto/Core/PeltoSwatch.h"

#include "Pelto/Core/OLog.h"

namespace Orvak::Pelto {

Color PeltoSwatch::ColorFromString(std::string_view strColor) {
    if (const auto color = Color::Parse(strColor)) return *color;
    OLog::Error(fmt::format("Failed to parse color string {}", strColor));
    return GreyBlack;
}

} // namespace Orvak::Pelto
