#include "Pelto/Settings/CloudSettings.h"

#include "Base/Text.h"
#include "Pelto/Core/DataObject.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Core/TimeUtility.h"
#include "Pelto/PeltoCore.h"

namespace Orvak::Pelto::Settings {
namespace {

template <class Model>
DatabaseListener::Handler AssignTo(Variable<Model>& value) {
    return [&value](const Platform::DataSnapshot& node) { value.SetValue(Model(DataObject(node.value))); };
}

bool IsOnline(const PrizePayoutConfigData& config) {
    return config.PayoutsOnline && !config.OfflineDescription.empty();
}

} // namespace

CloudSettings::CloudSettings(PeltoCore& core)
    : _walletsListener(core, AssignTo(_wallets)),
      _prizePayoutListener(core, AssignTo(_prizePayout)),
      _referralRewardListener(core, AssignTo(_referralReward)),
      _ridaListener(core, AssignTo(_rida)) {
    core.OneSecondTickTock().Subscribe([this](DateTime now) { CountDown(now); }).AddTo(_subscriptions);
}

void CloudSettings::SetupDatabaseReference(const PeltoConfig& config) {
    const std::string settings = "games/" + config.gameId + "/settings/";
    _walletsListener.Listen(settings + "wallets");
    _prizePayoutListener.Listen(settings + "prizePayoutConfig");
    _referralRewardListener.Listen(settings + "referralReward");
    _ridaListener.Listen(settings + "ridaConfig");
}

Task<> CloudSettings::WaitForFirstSnapshots() const {
    return WhenAll(_walletsListener.WaitForFirstSnapshot(), _prizePayoutListener.WaitForFirstSnapshot(),
        _referralRewardListener.WaitForFirstSnapshot(), _ridaListener.WaitForFirstSnapshot());
}

IReadableData<bool> CloudSettings::PayoutsOnline() const {
    return _prizePayout.Map(&IsOnline);
}

void CloudSettings::CountDown(DateTime now) {
    const Settings::PrizePayoutConfigData& config = _prizePayout.Value();
    if (IsOnline(config)) return;
    const TimeSpan remaining = std::max(config.ReactivateTimestamp - now, TimeSpan::zero());
    _disabledPayoutsDescription.SetValue(
        Text::Replace(config.OfflineDescription, "{{timeRemaining}}", TimeUtility::TimeSpanToString(remaining)));
}

} // namespace Orvak::Pelto::Settings
