#pragma once

#include "Platform/Attribution.h"
#include "Platform/Cloud/Analytics.h"

namespace Orvak::Sandbox {

class Tree;

/// The local end of analytics, crash reports and attribution. The ledger's "telemetry" keeps the latest entries of
/// each; nothing leaves the machine.
class Telemetry final : public Platform::IAnalytics, public Platform::ICrashReporter, public Platform::IAttribution {
public:
    struct Entry {
        std::string name;
        Dynamic details; ///< A record.
    };

    explicit Telemetry(Tree& ledger) : _ledger(ledger) {}

    void LogEvent(const std::string& name, const std::vector<Platform::AnalyticsParameter>& parameters) override;
    void SetUserId(const std::string& userId) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

    void Report(const std::string& message, const std::string& stackTrace) override;

    void SetCustomUserId(const std::string& userId) override;
    void ResumeTracking() override { _isTracking = true; }
    void TrackEvent(const std::string& name, const Dynamic& attributes) override;
    void TrackPurchase(const Platform::StoreProduct& product, bool isRestored) override;
    void TrackAdRevenue(const Platform::AdRevenue& revenue) override;

    // Oldest first.
    [[nodiscard]] std::vector<Entry> Events() const { return Read("events"); }
    /// Named by their messages.
    [[nodiscard]] std::vector<Entry> Crashes() const { return Read("crashes"); }

private:
    void Append(const std::string& log, const std::string& name, const Dynamic& details);
    [[nodiscard]] std::vector<Entry> Read(const std::string& log) const;

    Tree& _ledger;
    bool _isTracking = false;
};

} // namespace Orvak::Sandbox
