#include "Pelto/Settings/Models/SettingsData.h"

#include "Base/Text.h"
#include "Pelto/Core/RecordReaders.h"
#include "Pelto/Core/TimeUtility.h"
#include "Pelto/Profile/Models/ProfileData.h"

#include <algorithm>

namespace Orvak::Pelto::Settings {
namespace {

constexpr int SecondsPerDay = 86'400;

std::string ReadOfflineDescription(const DataObject& data) {
    const DataObject translations = data.ChildOrEmpty("offlineDesc").ChildOrEmpty("translations");
    DataObject messages;
    for (const std::string& language : translations.Keys()) {
        messages.SetString(language, translations.ChildOrEmpty(language).StringOrReport("timestampMessage", "<null>"));
    }
    return TextInDeviceLanguage(messages);
}

bool ContainsIgnoringCase(const std::vector<std::string>& codes, std::string_view code) {
    return std::ranges::any_of(codes, [code](const std::string& each) { return Text::EqualsIgnoreCase(each, code); });
}

} // namespace

PrizePayoutConfigData::PrizePayoutConfigData(const DataObject& data)
    : PayoutsOnline(data.OptionalBool("online").value_or(false)),
      ReactivateTimestamp(TimeUtility::FromUnixTime(data.OptionalLong("reactivateTimestamp").value_or(0) / 1000)),
      OfflineDescription(ReadOfflineDescription(data)) {}

ReferralRewardData::ReferralRewardData(const DataObject& data)
    : SatsPercent(data.OptionalInt("satsPercent").value_or(0)),
      TicketBonus(data.OptionalInt("ticketBonus").value_or(0)),
      ClaimDays(data.OptionalInt("satsTimeWindowSeconds").value_or(0) / SecondsPerDay) {}

RidaConfigData::RidaConfigData(const DataObject& data)
    : HasRida(data.OptionalBool("hasRida").value_or(false)),
      TaskFetchTimeout(data.OptionalInt("taskFetchTimeout").value_or(DefaultTaskTimeout)),
      ImageFetchTimeout(data.OptionalInt("imageFetchTimeout").value_or(DefaultImageTimeout)),
      _countries(SplitCommaList(data.OptionalString("availableInCountries").value_or(""))),
      _languages(SplitCommaList(data.OptionalString("availableInLanguages").value_or(""))) {}

bool RidaConfigData::IsAvailableForLocation(const Profile::PlayerLocationData& location) const {
    return ContainsIgnoringCase(_countries, location.CountryCode());
}

bool RidaConfigData::IsAvailableForDeviceLanguage(std::string_view languageCode) const {
    return _languages.empty() || ContainsIgnoringCase(_languages, languageCode);
}

} // namespace Orvak::Pelto::Settings
