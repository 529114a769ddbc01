#pragma once

#include "Base/Log.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace Orvak::Pelto {

/// A place in the source. As a default argument, `Here()` names the caller.
struct CallSite {
    std::string_view memberName;
    std::string_view filePath;
    int lineNumber = 0;

    // The built-ins give the bare name of the function, where `std::source_location` gives its whole signature.
    static constexpr CallSite Here(
        const char* member = __builtin_FUNCTION(), const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        return {member, file, line};
    }
};

/// The SDK's log. Every line names where it was written.
namespace OLog {

inline constexpr std::string_view LogTag = "[ORVAK]";

void Info(std::string_view msg, CallSite site = CallSite::Here());
void Warning(std::string_view msg, CallSite site = CallSite::Here());
void Error(std::string_view msg, CallSite site = CallSite::Here());
/// Writes nothing.
inline void Debug(std::string_view /*msg*/, CallSite /*site*/ = {}) {}

std::string Format(std::string_view msg, CallSite site = {});
void Log(LogLevel level, std::string_view line);

} // namespace OLog

/// A failure that is reported without being thrown, with a trace of where it was seen.
class NoThrowException final : public std::runtime_error {
public:
    NoThrowException(const std::string& message, std::string stackTrace)
        : std::runtime_error(message), _stackTrace(std::move(stackTrace)) {}

    const std::string& StackTrace() const { return _stackTrace; }

private:
    std::string _stackTrace;
};

} // namespace Orvak::Pelto
