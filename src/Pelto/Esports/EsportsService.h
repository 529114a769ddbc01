#pragma once

#include "Pelto/Database/DatabaseListener.h"
#include "Pelto/Esports/EsportsBankData.h"
#include "Pelto/Reactive/Variable.h"

namespace Orvak::Platform {
class ICloudApp;
}

namespace Orvak::Pelto::Esports {

/// What leagues, duels and avatars share of the esports backend.
class EsportsService final {
public:
    EsportsService(Platform::ICloudApp& app, PeltoCore& core);

    /// Follows the signed-in player's bank for the rest of the run, in a game that supports avatars.
    void SetupDatabaseReference();

    [[nodiscard]] IReadableData<EsportsBankData> EsportsBank() const { return _esportsBank; }
    [[nodiscard]] bool CanSpendCubes(std::int64_t cost) const { return _esportsBank.Value().Cubes >= cost; }
    [[nodiscard]] bool CanSpendBolts(std::int64_t cost) const { return _esportsBank.Value().Bolts >= cost; }
    [[nodiscard]] bool CanGiveVipDailyBonus(DateTime utcNow) const;
    [[nodiscard]] TimeSpan VipDailyBonusTimeRemaining(DateTime utcNow) const;

private:
    void BankChanged(const Platform::DataSnapshot& snapshot);

    Platform::ICloudApp& _app;
    PeltoCore& _peltoCore;
    Variable<EsportsBankData> _esportsBank;
    DatabaseListener _bankListener;
};

} // namespace Orvak::Pelto::Esports
