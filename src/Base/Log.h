#pragma once

#include <exception>
#include <fmt/format.h>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Orvak {

/// `Error` is a failure that the code expected and handled; `Exception` is one that escaped.
enum class LogLevel { Info, Warning, Error, Exception };

/// The `what()` of an exception of any type; empty for null.
std::string MessageOf(const std::exception_ptr& error);

/// The process's log, usable from any thread. With further arguments the message is an fmt pattern.
namespace Log {

void Write(LogLevel level, std::string_view message);

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Exception(std::string_view message);
void Exception(const std::exception& error);
void Exception(const std::exception_ptr& error);

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> pattern, const First& first, const Rest&... rest) {
    Info(fmt::vformat(pattern, fmt::make_format_args(first, rest...)));
}

template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> pattern, const First& first, const Rest&... rest) {
    Warning(fmt::vformat(pattern, fmt::make_format_args(first, rest...)));
}

template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> pattern, const First& first, const Rest&... rest) {
    Error(fmt::vformat(pattern, fmt::make_format_args(first, rest...)));
}

/// Lines below this level are not printed to standard error; none prints nothing. Hooks get every line regardless.
void SetConsoleLevel(std::optional<LogLevel> lowest);

/// Receives every line for as long as it lives: one at a time, on the thread that logged it.
/// Lines logged from inside a hook are printed but reach no hook.
class Hook final {
public:
    using Callback = std::function<void(LogLevel, std::string_view)>;

    explicit Hook(Callback callback);
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;
    ~Hook();

private:
    std::shared_ptr<Callback> _callback;
};

} // namespace Log
} // namespace Orvak
