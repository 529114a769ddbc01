#include "Pelto/Esports/EsportsService.h"

#include "Pelto/Auth/AuthControl.h"
#include "Pelto/Core/DataObject.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Database/DatabaseUtility.h"
#include "Pelto/PeltoCore.h"

namespace Orvak::Pelto::Esports {

EsportsService::EsportsService(Platform::ICloudApp& app, PeltoCore& core)
    : _app(app),
      _peltoCore(core),
      _bankListener(core, [this](const Platform::DataSnapshot& node) { BankChanged(node); }) {}

void EsportsService::SetupDatabaseReference() {
    if (!_peltoCore.PeltoConfig().GameSupportsAvatars()) return;
    _bankListener.Listen(DatabaseUtility::EsportsDatabaseRootReference(_app).Child(
        "inventories/" + _peltoCore.AuthControl().User().UserId() + "/bank"));
}

bool EsportsService::CanGiveVipDailyBonus(DateTime utcNow) const {
    return _esportsBank.Value().CanGiveVipDailyBonus(utcNow);
}

TimeSpan EsportsService::VipDailyBonusTimeRemaining(DateTime utcNow) const {
    return EsportsBankData::VipDailyBonusTimeRemaining(utcNow);
}

void EsportsService::BankChanged(const Platform::DataSnapshot& snapshot) {
    _esportsBank.SetValue(
        snapshot.Exists() ? EsportsBankData::FromDataObject(DataObject(snapshot.value)) : EsportsBankData{});
}

} // namespace Orvak::Pelto::Esports
