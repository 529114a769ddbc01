/*
 * Hands the plugin interface's calls on to the shared AttributionAnalytics, both event overloads
 * unchanged; the end of loading only asks for that instance and drops the result.
 */
#include "Game/Bootstrap/PeltoEventsPlugin.h"

#include "Game/Analytics/AttributionAnalytics.h"

namespace Orvak::Velmora {

void PeltoEventsPlugin::OnLoadingCompleted() {
    AttributionAnalytics::Instance();
}

void PeltoEventsPlugin::LogAttributionEvent(const std::string& eventName) {
    AttributionAnalytics::Instance().LogEvent(eventName);
}

void PeltoEventsPlugin::LogAttributionEvent(const std::string& eventName, const DynamicMap& args) {
    AttributionAnalytics::Instance().LogEvent(eventName, args);
}

} // namespace Orvak::Velmora
