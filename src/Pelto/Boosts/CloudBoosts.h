#pragma once

#include "Pelto/Boosts/Models/BoostData.h"
#include "Pelto/Database/DatabaseListener.h"
#include "Pelto/Reactive/Variable.h"
#include "Pelto/Service/RequestDispatcher.h"
#include "Pelto/Tournament/Models/TournamentData.h"
#include "Platform/Cloud/Documents.h"

namespace Orvak::Pelto::UI {
class BoostCellController;
}

namespace Orvak::Pelto::Boosts {

using BoostCells = std::vector<std::shared_ptr<UI::BoostCellController>>;

/// The public boosts of the current draw, newest first. The first page is live, and each change to it drops the
/// further pages.
class CloudBoosts final {
public:
    static constexpr std::size_t BoostPageCount = 10;

    explicit CloudBoosts(PeltoCore& core);

    void SetupDatabaseReferences();
    void ShowMoreBoosts();
    /// Shows or hides the player's id on a boost of their own.
    Task<RequestDispatcher::RequestResult> SetBoostAnonState(
        const std::string& eventId, const std::string& boostId, bool showOrvakId);

    static std::string BoostThankYouMessage(const std::string& replyStringId);

    [[nodiscard]] IReadableData<BoostCells> CurrentBoosts() const { return _currentBoosts; }
    [[nodiscard]] IReadableData<bool> HasMoreBoosts() const { return _hasMoreBoosts; }
    [[nodiscard]] IReadableData<std::optional<BoostData>> LastBoost() const { return _lastBoost; }
    [[nodiscard]] IReadableData<bool> JackpotMaxReached() const { return _jackpotMaxReached; }

private:
    void OnEventId(const Platform::DataSnapshot& record);
    [[nodiscard]] Platform::DocumentQuery BoostsQuery() const;
    void OnFirstPage(const Platform::QuerySnapshot& page);
    Task<> FetchNextPage();
    void AppendPage(const Platform::QuerySnapshot& page, const BoostCells& oldCells);

    PeltoCore& _core;
    Variable<BoostCells> _currentBoosts;
    Variable<bool> _hasMoreBoosts;
    Variable<std::optional<BoostData>> _lastBoost;
    Variable<bool> _jackpotMaxReached;

    Tournament::EventIdData _event;
    std::vector<BoostData> _shown;
    std::optional<Dynamic> _cursor;
    /// Rises whenever the list or the event changes, which makes a page that is still on its way obsolete.
    int _revision = 0;

    DatabaseListener _eventIdListener;
    DatabaseListener _settingsListener;
    Platform::Listener _firstPageListener;
};

} // namespace Orvak::Pelto::Boosts
