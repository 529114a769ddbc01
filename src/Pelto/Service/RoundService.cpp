/*
 * Turns the backend's replies about rounds into typed records, keeping an absent "data" apart from
 * one whose members are missing.
 */
#include "Pelto/Service/RoundService.h"

#include "Pelto/Core/DataObject.h"

namespace Orvak::Pelto::RoundService {
namespace {

std::string TextOf(const DataObject& record, std::string_view key) {
    return record.OptionalString(key).value_or("");
}

} // namespace

StartRoundResult StartRoundResult::Read(const Dynamic& reply) {
    StartRoundResult result{.msg = TextOf(DataObject(reply), "msg")};
    // The message survives without data: {"msg": "x"} gives "x" and an empty optional.
    if (reply["data"].IsNull()) return result;
    const DataObject data(reply["data"]);
    result.data = {TextOf(data, "dealId"), TextOf(data, "dealerUrl"), TextOf(data, "roundId"),
        data.OptionalFloat("cooldownSeconds").value_or(0)};
    return result;
}

StartDuelRoundResult StartDuelRoundResult::Read(const Dynamic& reply) {
    const StartRoundResult common = StartRoundResult::Read(reply);
    // The shared reader has already judged "data", so "context" is looked up once it is known to
    // be there.
    if (!common.data) return {.msg = common.msg};
    const DataObject context(reply["data"]["context"]);
    return {common.msg, StartDuelRoundResultData{*common.data, {TextOf(context, "type"), TextOf(context, "duelId")}}};
}

FinishRoundResponse FinishRoundResponse::Read(const Dynamic& reply) {
    if (reply["data"].IsNull()) return {};
    // Data without a total gives 0, whereas no data gives an empty optional.
    return {FinishRoundResponseData{DataObject(reply["data"]).OptionalInt("totalPlayerTickets").value_or(0)}};
}

} // namespace Orvak::Pelto::RoundService
