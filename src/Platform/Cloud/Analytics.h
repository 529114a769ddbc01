#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Orvak::Platform {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

/// Fire and forget: no operation throws.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;

    /// Records a failure that the app survived. Never throws.
    virtual void Report(const std::string& message, const std::string& stackTrace) = 0;
};

} // namespace Orvak::Platform
