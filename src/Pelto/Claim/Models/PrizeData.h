#pragma once

#include "Base/Time.h"

namespace Orvak::Pelto {
class DataObject;
class DocumentDataObject;
} // namespace Orvak::Pelto

namespace Orvak::Pelto::Claim {

/// Satoshis that the player has won.
struct PrizeData {
    enum class PrizeType { DailyDraw, Referral };

    PrizeData(std::string rewardId, const DocumentDataObject& data);

    static PrizeType ParsePrizeType(std::string_view type);
    /// In the device's language, else in English, else the general title of a draw.
    static std::string LocalizedTitle(const DataObject& titles);

    std::string RewardId;
    PrizeType Type;
    std::string Title;
    DateTime CreatedAt;
    DateTime ExpiresAt;
    /// "withdrawn" once it is claimed; until then "available", "processing" or "withdraw_failed".
    std::string Status;
    std::int64_t SatsValue;
};

} // namespace Orvak::Pelto::Claim
