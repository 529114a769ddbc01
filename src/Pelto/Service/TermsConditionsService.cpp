#include "Pelto/Service/TermsConditionsService.h"

#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Pelto/Core/JobRunner.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/Service/Backend.h"

namespace Orvak::Pelto {

std::string TermsConditionsService::TermsAndConditionsUrl(const std::string& eventId) {
    return Backend::Url("/event/v0/event/" + eventId + "/terms");
}

void TermsConditionsService::RefreshTermsConditions(const std::string& eventId) {
    if (_lastFetch && _lastFetch->eventId == eventId) {
        _termsText.SetValue(_lastFetch->termsText);
    } else {
        _core.JobRunner().Run("get_terms_and_conditions", [this, eventId] { return GetTermsAndConditions(eventId); });
    }
}

Task<> TermsConditionsService::GetTermsAndConditions(std::string eventId) {
    const std::string url = TermsAndConditionsUrl(eventId);
    const auto [status, text] =
        co_await _core.RequestDispatcher().Execute({.method = "GET", .uri = url + "?format=richtext&platform=play"});
    if (status == 200 && !text.empty()) {
        _lastFetch = {eventId, text};
        _termsText.SetValue(text);
    } else {
        PeltoAnalytics::ReportUnexpectedState(fmt::format("Failed to get terms and conditions, status: {}", status));
        _termsText.SetValue(Tr("terms_conditions_panel.backup_instructions") + "\n \n" + url);
    }
}

} // namespace Orvak::Pelto
