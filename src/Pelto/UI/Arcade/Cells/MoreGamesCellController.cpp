/*
 * Follows another game's current draw in the database and offers the player's tickets there, the
 * bonus for a first start and the state of the button. A new event id is validated asynchronously,
 * then `FollowEvent` points the ticket listener at the player's score in that event. Which path to
 * follow and whether to listen are kept apart, in `_playerTicketsRef` and `_allowListeners`, so
 * the two can change in either order. `SetupDatabaseReferences` must come first, since the paths
 * are built from the root it stores.
 */
#include "Pelto/UI/Arcade/Cells/MoreGamesCellController.h"

#include "Base/Text.h"
#include "Pelto/Analytics/AnalyticsManager.h"
#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Pelto/Auth/AuthControl.h"
#include "Pelto/Core/DataObject.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Core/UtilityPlugin.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/Profile/CloudProfile.h"
#include "Pelto/Tournament/Models/TournamentData.h"
#include "Pelto/UI/Alerts/FatalErrorController.h"

namespace Orvak::Pelto::UI {

using Platform::DataSnapshot;
using ButtonType = Arcade::ArcadeStandardButton::ButtonType;

namespace {

// The value is wrapped in a map under its own key so that `DataObject` can do the reading. If it
// finds no number, the count is 0.
std::int64_t ReadTickets(const DataSnapshot& node) {
    return DataObject(DynamicMap{{node.key, node.value}}).OptionalLong(node.key).value_or(0);
}

} // namespace

// `_name` and `_gameIcon` read from `_gameData`, which must therefore stay declared before them.
MoreGamesCellController::MoreGamesCellController(
    PeltoCore& core, Profile::CloudProfile& cloudProfile, SupportedGameData gameData)
    : _core(core),
      _cloudProfile(cloudProfile),
      _gameData(std::move(gameData)),
      _name(_gameData.Name),
      _gameIcon(Engine::Sprite::Load(_gameData.IconPath)),
      _eventIdListener(core, [this](const DataSnapshot& node) { EventIdValueChanged(node); }),
      _playerTicketsListener(core, [this](const DataSnapshot& node) { _playerTickets.SetValue(ReadTickets(node)); }) {
    RefreshState();
}

void MoreGamesCellController::UpdateCrossPromoReward(const CrossPromoTickets& reward) {
    _bonusTickets.SetValue(reward.ticketBonus);
    _isNewGame.SetValue(reward.isNewGame);
}

void MoreGamesCellController::SetupDatabaseReferences(const Platform::DatabaseReference& root) {
    // Stored before listening starts, because the listener's callback dereferences it.
    _defaultDbRef = root;
    _eventIdListener.Listen(root.Child(Tournament::EventIdData::PathForGame(GameId())));
}

Task<> MoreGamesCellController::EventIdValueChanged(DataSnapshot snapshot) {
    // Keeps the controller alive while the check is awaited. It needs a `shared_ptr` that already
    // owns the object, or `shared_from_this` throws.
    const auto self = shared_from_this();
    try {
        // If id 1 is still being checked when id 2 arrives, `_latestEvent` is 2 by the time the
        // first check ends. As 1 differs from 2, that result is dropped and cannot replace the
        // newer event.
        const int event = ++_latestEvent;
        const std::string eventId = Tournament::EventIdData::FromSnapshot(snapshot).EventId;
        const bool valid =
            !eventId.empty() && co_await Tournament::TournamentData::ValidateEventId(*_defaultDbRef, eventId);
        if (event == _latestEvent) FollowEvent(eventId, valid);
    } catch (const std::exception& error) {
        // The listener's callback discards the task, so errors are reported here rather than left
        // for a caller.
        _core.FatalErrorController().ShowError(error.what());
        PeltoAnalytics::LogException(error);
    }
}

void MoreGamesCellController::FollowEvent(const std::string& eventId, bool valid) {
    // Stops the old path first, so that the former event's tickets cannot overwrite what is set
    // below.
    _playerTicketsListener.Stop();
    const Auth::UserWrapper& user = _core.AuthControl().User();
    if (valid && user.IsSignedIn()) {
        _playerTicketsRef = _defaultDbRef->Child("events/" + eventId + "/entries/" + user.UserId() + "/score");
    } else {
        _playerTicketsRef.reset();
        // Clears the count left by the former event, since no listener will replace it.
        _playerTickets.SetValue(0);
    }
    if (_allowListeners) ListenToPlayerTickets();
}

void MoreGamesCellController::EnableListeners(bool enable) {
    // Asking for the state already in force does nothing, so repeated calls do not start the
    // listener again.
    if (std::exchange(_allowListeners, enable) == enable) return;
    if (enable) {
        ListenToPlayerTickets();
    } else {
        // The reference is kept, so enabling again resumes the same event. Until then the last
        // count stays on show.
        _playerTicketsListener.Stop();
    }
}

void MoreGamesCellController::ListenToPlayerTickets() {
    if (_playerTicketsRef) _playerTicketsListener.Listen(*_playerTicketsRef);
}

void MoreGamesCellController::RefreshState() {
    _hasGameInstalled.SetValue(UtilityPlugin::CanOpenUrl(DeepLink()));
}

void MoreGamesCellController::OpenGame() const {
    // This is the answer from the last `RefreshState`, not a fresh look at the phone.
    const bool installed = _hasGameInstalled.Value();
    AnalyticsManager::LogTapCrossPromoLink(_core.PeltoConfig().GameId(), GameId(), installed);
    UtilityPlugin::OpenUrl(installed ? DeepLink() : _gameData.DownloadUrl);
}

IObservable<std::string> MoreGamesCellController::TicketsLabelText() const {
    const std::string gameId = GameId();
    return CombineLatest(_playerTickets, _bonusTickets, _cloudProfile.PlayedGames())
        .Map([gameId](std::int64_t tickets, std::int64_t bonus, const Profile::PlayedGamesData& played) {
            // An unknown play history counts as not played. With 40 tickets and a bonus of 500, a
            // newcomer reads the offer of 500, while someone who has played reads 40. A bonus of 0
            // leaves the tickets in both cases.
            if (played.HasPlayed(gameId).value_or(false) || bonus < 1) return Text::Thousands(tickets);
            return Tr("cross_promotion.start_with_free_tickets", {{"bonus", Text::Thousands(bonus)}});
        });
}

IReadableData<ButtonType> MoreGamesCellController::PlayButtonType() const {
    return _hasGameInstalled.Map(
        [](bool installed) { return installed ? ButtonType::Secondary : ButtonType::Primary; });
}

IReadableData<std::string> MoreGamesCellController::PlayButtonTitle() const {
    return _hasGameInstalled.Map(
        [](bool installed) { return Tr(installed ? "cross_promotion.play" : "cross_promotion.get"); });
}

} // namespace Orvak::Pelto::UI
