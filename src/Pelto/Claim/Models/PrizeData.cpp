/*
 * Turns a reward document into a prize by reading its fields once, in the constructor, where most
 * have a fallback for a value that is absent.
 */
#include "Pelto/Claim/Models/PrizeData.h"

#include "Pelto/Core/RecordReaders.h"
#include "Pelto/Localization/PeltoStrings.h"

namespace Orvak::Pelto::Claim {

PrizeData::PrizeData(std::string rewardId, const DocumentDataObject& data)
    : RewardId(std::move(rewardId)),
      Type(ParsePrizeType(data.StringOrReport("type", "<null>"))),
      Title(LocalizedTitle(data.ChildOrEmpty("title"))),
      CreatedAt(data.TimestampOrReport("createdAt", {})),
      ExpiresAt(data.TimestampOrReport("expiresAt", {})),
      Status(data.StringOrReport("status", "<null>")),
      SatsValue(data.ChildOrEmpty("payout").LongOrReport("user", 0)) {}

// Compares the exact text: "referral" gives Referral, while "Referral", an unknown type and the
// "<null>" fallback all give DailyDraw.
PrizeData::PrizeType PrizeData::ParsePrizeType(std::string_view type) {
    return type == "referral" ? PrizeType::Referral : PrizeType::DailyDraw;
}

std::string PrizeData::LocalizedTitle(const DataObject& titles) {
    const std::string title = TextInDeviceLanguage(titles);
    return title.empty() ? Tr("prize_data.prize_draw") : title;
}

} // namespace Orvak::Pelto::Claim
