/*
 * Fills the boost and event settings types from their records, with a fallback for every field but
 * the id.
 */
#include "Pelto/Boosts/Models/BoostData.h"

#include "Pelto/Core/DataObject.h"

namespace Orvak::Pelto::Boosts {

// A boost with no anonymous flag counts as anonymous, and every type other than iap, even a
// missing one, becomes Start.
BoostData::BoostData(std::string boostId, const DocumentDataObject& data)
    : BoostId(std::move(boostId)),
      OrvakId(data.OptionalString("orvakId").value_or("")),
      ReplyStringId(data.OptionalString("replyStringId").value_or("")),
      IsAnonymous(data.OptionalBool("anonymous").value_or(true)),
      Amount(data.LongOrReport("amount", 0)),
      Type(data.StringOrReport("boostType", "<null>") == "iap" ? BoostType::Iap : BoostType::Start),
      CreatedAt(data.TimestampOrReport("createdAt", {})) {}

EventSettingsData::EventSettingsData(const DataObject& data)
    : iAPJackpotMaxReached(data.OptionalBool("iAPJackpotMaxReached").value_or(false)) {}

} // namespace Orvak::Pelto::Boosts
