/*
 * Passes events, user details and failures to the platform's cloud services, and writes events and
 * failures to the log. Without an installed platform the cloud part is skipped and the log lines
 * still appear. Failures end in the first `LogException`: `Assert` and the `exception_ptr`
 * overload go through `ReportUnexpectedState`, which wraps the message in a `NoThrowException`.
 * The caller's `CallSite` is handed on at each step, so the report names the caller and not a
 * helper here.
 */
#include "Pelto/Analytics/PeltoAnalytics.h"

#include "Base/Text.h"
#include "Platform/Cloud/CloudApp.h"
#include "Platform/Services.h"

namespace Orvak::Pelto {

namespace {

std::string TraceOf(CallSite site) {
    return OLog::Format("reported here", site);
}

} // namespace

EventParameter::EventParameter(std::string_view name, std::string_view value)
    : _parameter{std::string(name), std::string(value)} {}

// Booleans land here too, by promotion to `int`. Without this overload a `bool` or an `int` would
// be ambiguous between the 64-bit integer and the double.
EventParameter::EventParameter(std::string_view name, int value) : EventParameter(name, std::int64_t{value}) {}

EventParameter::EventParameter(std::string_view name, std::int64_t value) : _parameter{std::string(name), value} {}

EventParameter::EventParameter(std::string_view name, double value) : _parameter{std::string(name), value} {}

std::string EventParameter::NameValueString() const {
    // Visits whichever type the value holds; a true "allow" gives "allow=1".
    return std::visit(
        [this](const auto& value) { return fmt::format("{}={}", _parameter.name, value); }, _parameter.value);
}

void PeltoAnalytics::LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) {
    std::vector<Platform::AnalyticsParameter> sent;
    std::vector<std::string> texts;
    for (const EventParameter& parameter : parameters) {
        sent.push_back(parameter.CloudKitParameter());
        texts.push_back(parameter.NameValueString());
    }
    if (Platform::IsInstalled()) Platform::Current().cloud.Analytics().LogEvent(std::string(name), sent);
    OLog::Debug(fmt::format("Log event: {}{}{}", name, texts.empty() ? "" : ", ", Text::Join(texts, ",")));
}

void PeltoAnalytics::SetUserId(const std::string& userId) {
    if (Platform::IsInstalled()) Platform::Current().cloud.Analytics().SetUserId(userId);
}

void PeltoAnalytics::SetUserProperty(const std::string& name, const std::string& property) {
    if (Platform::IsInstalled()) Platform::Current().cloud.Analytics().SetUserProperty(name, property);
}

void PeltoAnalytics::LogException(const std::exception& exception, CallSite site) {
    // An exception that carries its own trace keeps it; for others the trace only shows where they
    // were reported.
    const auto* traced = dynamic_cast<const NoThrowException*>(&exception);
    if (Platform::IsInstalled()) {
        Platform::Current().cloud.CrashReporter().Report(
            exception.what(), traced ? traced->StackTrace() : TraceOf(site));
    }
    OLog::Error(fmt::format("Log exception: {}", exception.what()), site);
}

void PeltoAnalytics::LogException(const std::exception_ptr& exception, CallSite site) {
    // Only the message survives this way; the report no longer has the original type.
    ReportUnexpectedState(MessageOf(exception), site);
}

void PeltoAnalytics::ReportUnexpectedState(const std::string& message, CallSite site) {
    LogException(NoThrowException(message, TraceOf(site)), site);
}

void PeltoAnalytics::Assert(bool expectedState, CallSite site) {
    if (!expectedState) ReportUnexpectedState(UnexpectedState, site);
}

} // namespace Orvak::Pelto
