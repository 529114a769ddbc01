#pragma once

#include "Pelto/Core/OLog.h"
#include "Platform/Cloud/Analytics.h"

#include <exception>

namespace Orvak::Pelto {

/// One parameter of an event. A boolean travels as the integer 1 or 0.
class EventParameter final {
public:
    EventParameter(std::string_view name, std::string_view value);
    EventParameter(std::string_view name, int value);
    EventParameter(std::string_view name, std::int64_t value);
    EventParameter(std::string_view name, double value);

    const Platform::AnalyticsParameter& CloudKitParameter() const { return _parameter; }
    std::string NameValueString() const;

private:
    Platform::AnalyticsParameter _parameter;
};

/// Analytics events and crash reports. Fire and forget: nothing here fails towards its caller.
namespace PeltoAnalytics {

void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters = {});

template <class Value>
void LogEvent(std::string_view name, std::string_view parameterName, const Value& value) {
    LogEvent(name, {EventParameter(parameterName, value)});
}

void SetUserId(const std::string& userId);
void SetUserProperty(const std::string& name, const std::string& property);

/// Records a failure that the app survives, and writes it to the log as an error.
void LogException(const std::exception& exception, CallSite site = CallSite::Here());
void LogException(const std::exception_ptr& exception, CallSite site = CallSite::Here());

inline constexpr const char* UnexpectedState = "Unexpected state";

/// Reports a soft failure.
void ReportUnexpectedState(const std::string& message = UnexpectedState, CallSite site = CallSite::Here());
void Assert(bool expectedState, CallSite site = CallSite::Here());

} // namespace PeltoAnalytics

} // namespace Orvak::Pelto
