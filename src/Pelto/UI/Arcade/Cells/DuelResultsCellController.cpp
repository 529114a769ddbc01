/*
 * Turns a duel into the texts, colours and flags of a list row, and rebuilds that row whenever the
 * duel's clock reports a new time. Row::Of makes the row from the data and the time alone;
 * RefreshData publishes it and passes the opponent's avatar on to the picture's controller.
 */
#include "Pelto/UI/Arcade/Cells/DuelResultsCellController.h"

#include "Pelto/Core/PeltoSwatch.h"
#include "Pelto/Core/StringUtility.h"
#include "Pelto/Core/TimeUtility.h"
#include "Pelto/UI/Avatar/Rendering/AvatarRendererControllers.h"

namespace Orvak::Pelto::UI::Arcade {
namespace {

using Betting::DuelMatchData;
using enum Betting::DuelStatus;

/// In the order of the statuses.
constexpr const char* StatusTexts[] = {
    "Searching", "Waiting", "Claim", "Request refund", "Won", "Lost", "Draw", "Refunded"};

// Only a win and a loss have colours of their own; the open, drawn and refunded states share the
// neutral one.
Color StatusColor(Betting::DuelStatus status) {
    if (status == Won) return PeltoSwatch::BrandGreen;
    return status == Lost ? PeltoSwatch::BrandPink : PeltoSwatch::GreyWhite;
}

/// What a settled duel has brought, or what an open one may bring.
std::int64_t BoltsOf(const DuelMatchData& duel) {
    // With an entry fee of 100 and a reward of 180, a refunded duel gives 100, a lost one 0, and a
    // won or still open one 180.
    switch (duel.Status) {
    case Lost: return 0;
    case Draw: return duel.DrawReward();
    case Refunded: return duel.EntryFee;
    default: return duel.BoltsReward;
    }
}

} // namespace

// The status is the index into StatusTexts, so a change to the enum's values or order needs the
// same change in that table.
DuelResultsCellController::Row DuelResultsCellController::Row::Of(const DuelMatchData& duel, DateTime utcNow) {
    const char* nobody = duel.IsArchived() ? "No opponent" : "Finding opponent";
    const std::string age = TimeUtility::TimeSpanToString(utcNow - duel.JoinedAt);
    return {
        .OpponentOrvakId = duel.Opponent ? duel.Opponent->OrvakId : nobody,
        .DurationSinceStart = age.empty() ? "Just now" : age,
        .Status = StatusTexts[static_cast<int>(duel.Status)],
        .StatusLabelColor = StatusColor(duel.Status),
        .NeedsClaim = duel.NeedsClaim(),
        .CanShowBolts = duel.Status != Lost,
        .BoltsValue = StringUtility::FormatNumber(BoltsOf(duel)),
        .CanShowXp = duel.Status != Refunded,
        .XpValue = StringUtility::FormatNumber(duel.XpReward),
    };
}

DuelResultsCellController::DuelResultsCellController(
    SelectAction onSelect, std::shared_ptr<Betting::DuelMatchWrapper> duel)
    : _onSelect(std::move(onSelect)),
      _duel(std::move(duel)),
      _opponentAvatar(std::make_shared<Avatar::AvatarBodyRendererController>()) {
    // Subscribes in the body, once the members exist, so a clock that calls back at once finds the
    // duel and the avatar controller in place.
    _duel->UtcNow().Subscribe([this](DateTime now) { RefreshData(now); }).AddTo(_subscriptionGroup);
}

void DuelResultsCellController::RefreshData(DateTime utcNow) {
    const DuelMatchData& duel = _duel->Data();
    _contents.SetValue(Row::Of(duel, utcNow));
    // Checked at each refresh, so an opponent who is found later still gets a picture. Without
    // metadata the picture's controller is left as it was.
    if (duel.Opponent && duel.Opponent->AvatarMetadata) _opponentAvatar->SetMetadata(*duel.Opponent->AvatarMetadata);
}

} // namespace Orvak::Pelto::UI::Arcade
