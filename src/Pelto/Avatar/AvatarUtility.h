#pragma once

#include "Base/Task.h"
#include "Pelto/Avatar/Models/AvatarRecords.h"

namespace Orvak::Pelto {
class PeltoCore;
}

/// The inventory endpoints of the esports API. A balance in a request is the one that the client last saw.
namespace Orvak::Pelto::Avatar::AvatarUtility {

/// Yields nothing if the server refuses in its envelope or sends no data. Fails if the request does.
template <class Record>
using Answer = Task<std::optional<Record>>;

Answer<InitialInventoryMetadata> RequestInitInventory(const std::string& authToken, PeltoCore& core);
Answer<AvatarOffersMetadata> RequestAvatarOffers(const std::string& authToken, PeltoCore& core);
Answer<DailyAvatarOfferMetadata> RequestRefreshAvatarOffers(const std::string& authToken, PeltoCore& core);
Answer<CurrentAvatarCategories> RequestCurrentAvatar(const std::string& authToken, PeltoCore& core);
Answer<CurrentAvatarCategories> SetCurrentAvatar(
    const std::string& authToken, PeltoCore& core, const CombinedMetadata& avatar);
Answer<ClaimVipBonusCubesMetadata> ClaimVipBonusCubes(const std::string& authToken, PeltoCore& core);
Answer<SpinInventoryMetadata> RequestSpinAvatar(const std::string& authToken, PeltoCore& core, int spins);
Answer<SpinInventoryMetadata> RequestCubesSpinAvatar(const std::string& authToken, PeltoCore& core, int cubes);
Answer<AvatarRulesOddsMetadata> RequestAvatarRulesOdds(const std::string& authToken, PeltoCore& core);
Answer<PremiumScreenMetadata> RequestCubesBuyScreen(
    const std::string& authToken, PeltoCore& core, int cubes, const std::string& screenId);
Answer<PremiumColorPaletteMetadata> RequestCubesBuyColorPalette(
    const std::string& authToken, PeltoCore& core, int cubes, const std::string& colorPaletteId);
Answer<DailyAvatarOfferMetadata> RequestCubesBuyDailyAvatar(
    const std::string& authToken, PeltoCore& core, int cubes, const std::string& bundleId);

} // namespace Orvak::Pelto::Avatar::AvatarUtility
