#include "Sandbox/Cloud/Telemetry.h"

#include "Base/Json.h"
#include "Platform/Store.h"
#include "Sandbox/State/Tree.h"

#include <fmt/format.h>

namespace Orvak::Sandbox {
namespace {

constexpr std::int64_t KeptEntries = 500;

} // namespace

void Telemetry::LogEvent(const std::string& name, const std::vector<Platform::AnalyticsParameter>& parameters) {
    DynamicMap details;
    for (const auto& [key, value] : parameters)
        details.Set(key, std::visit([](const auto& held) { return Dynamic(held); }, value));
    Append("events", name, details);
}

void Telemetry::SetUserId(const std::string& userId) {
    _ledger.Set("telemetry/userId", userId);
}

void Telemetry::SetUserProperty(const std::string& name, const std::string& value) {
    if (Tree::IsKey(name)) _ledger.Set("telemetry/userProperties/" + name, value);
}

void Telemetry::Report(const std::string& message, const std::string& stackTrace) {
    Append("crashes", message, DynamicMap{{"stackTrace", stackTrace}});
}

void Telemetry::SetCustomUserId(const std::string& userId) {
    _ledger.Set("telemetry/attributedUserId", userId);
}

void Telemetry::TrackEvent(const std::string& name, const Dynamic& attributes) {
    if (_isTracking) Append("attributions", name, attributes.Entries());
}

void Telemetry::TrackPurchase(const Platform::StoreProduct& product, bool isRestored) {
    TrackEvent("purchase", DynamicMap{{"productId", product.id}, {"price", product.price}, {"restored", isRestored}});
}

void Telemetry::TrackAdRevenue(const Platform::AdRevenue& revenue) {
    TrackEvent("ad_revenue", DynamicMap{
                                 {"platform", revenue.platform},
                                 {"currency", revenue.currency},
                                 {"revenue", revenue.revenue},
                                 {"adUnitId", revenue.adUnitId},
                                 {"network", revenue.networkName},
                                 {"placement", revenue.placement},
                             });
}

void Telemetry::Append(const std::string& log, const std::string& name, const Dynamic& details) {
    const std::int64_t number = _ledger.Add("telemetry/counts/" + log, 1);
    // As text, the details keep their order and may have any keys.
    _ledger.Set(fmt::format("telemetry/{}/{}", log, number),
        DynamicMap{{"name", name}, {"details", Json::Write(details)}, {"at", Clock::UtcNow()}});
    if (number > KeptEntries) _ledger.Remove(fmt::format("telemetry/{}/{}", log, number - KeptEntries));
}

std::vector<Telemetry::Entry> Telemetry::Read(const std::string& log) const {
    std::vector<Entry> entries;
    for (const auto& [number, entry] : _ledger.Get("telemetry/" + log).Entries())
        entries.push_back({entry["name"].StringOr(), Json::Parse(entry["details"].StringOr("{}"))});
    return entries;
}

} // namespace Orvak::Sandbox
