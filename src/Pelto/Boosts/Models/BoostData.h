#pragma once

#include "Base/Time.h"

namespace Orvak::Pelto {
class DataObject;
class DocumentDataObject;
} // namespace Orvak::Pelto

namespace Orvak::Pelto::Boosts {

/// Satoshis that somebody added to the jackpots of a draw.
struct BoostData {
    enum class BoostType { Iap, Start };

    BoostData(std::string boostId, const DocumentDataObject& data);

    std::string BoostId;
    std::string OrvakId;
    /// Picks the thank-you text.
    std::string ReplyStringId;
    bool IsAnonymous;
    std::int64_t Amount;
    BoostType Type;
    DateTime CreatedAt;
};

struct EventSettingsData {
    explicit EventSettingsData(const DataObject& data);

    /// Whether purchases can raise the jackpots no further.
    bool iAPJackpotMaxReached;
};

} // namespace Orvak::Pelto::Boosts
