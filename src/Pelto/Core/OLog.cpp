/*
 * Builds a line from the message and its call site, then passes it to the base log under the SDK's
 * tag.
 */
#include "Pelto/Core/OLog.h"

namespace Orvak::Pelto {

void OLog::Info(std::string_view msg, CallSite site) {
    Log(LogLevel::Info, Format(msg, site));
}

void OLog::Warning(std::string_view msg, CallSite site) {
    Log(LogLevel::Warning, Format(msg, site));
}

void OLog::Error(std::string_view msg, CallSite site) {
    Log(LogLevel::Error, Format(msg, site));
}

std::string OLog::Format(std::string_view msg, CallSite site) {
    // A path without a slash is kept whole: `npos + 1` wraps round to 0.
    const std::string_view fileName = site.filePath.substr(site.filePath.find_last_of('/') + 1);
    return fmt::format("{}({}), {}: {}", fileName, site.lineNumber, site.memberName, msg);
}

void OLog::Log(LogLevel level, std::string_view line) {
    Orvak::Log::Write(level, fmt::format("{}: {}", LogTag, line));
}

} // namespace Orvak::Pelto
