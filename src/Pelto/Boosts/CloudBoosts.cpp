/*
 * Follows the current event and shows its boosts page by page. A new event id restarts the
 * listeners of the first page and of the settings; OnFirstPage rebuilds the list, and
 * FetchNextPage adds older boosts behind it. Both go through AppendPage, which moves the cursor
 * and republishes the cells. _revision ties a fetch to the list it was started for.
 */
#include "Pelto/Boosts/CloudBoosts.h"

#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Pelto/Core/DataObject.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/Service/Backend.h"
#include "Pelto/UI/Arcade/Cells/BoostCellController.h"
#include "Pelto/UI/Arcade/Cells/ReuseCells.h"
#include "Platform/Cloud/CloudApp.h"
#include "Platform/Services.h"

namespace Orvak::Pelto::Boosts {

using Platform::DataSnapshot;
using Platform::DocumentQuery;
using Platform::QuerySnapshot;
using Tournament::EventIdData;
using UI::BoostCellController;

CloudBoosts::CloudBoosts(PeltoCore& core)
    : _core(core),
      _eventIdListener(core, [this](const DataSnapshot& node) { OnEventId(node); }),
      _settingsListener(core, [this](const DataSnapshot& node) {
          _jackpotMaxReached.SetValue(EventSettingsData(DataObject(node.value)).iAPJackpotMaxReached);
      }) {}

void CloudBoosts::SetupDatabaseReferences() {
    _eventIdListener.Listen(EventIdData::PathForGame(_core.PeltoConfig().GameId()));
}

void CloudBoosts::ShowMoreBoosts() {
    // Before an event is known there is no path to query.
    if (!_event.EventId.empty()) FetchNextPage();
}

Task<RequestDispatcher::RequestResult> CloudBoosts::SetBoostAnonState(
    const std::string& eventId, const std::string& boostId, bool showOrvakId) {
    const std::string uri = "/event/v0/event/" + eventId + "/boost/" + boostId + "/anonymous";
    // The request uses the opposite sense: showing the id sends anonymous as false.
    return Backend::Send(_core, {.uri = uri, .body = DynamicMap{{"anonymous", !showOrvakId}}});
}

std::string CloudBoosts::BoostThankYouMessage(const std::string& replyStringId) {
    const std::string key = "boosts_panel." + replyStringId;
    return Tr(PeltoStrings::Main().HasKey(key) ? key : "boosts_panel.generic_thanks");
}

void CloudBoosts::OnEventId(const DataSnapshot& record) {
    // Both listeners belong to the old event, and raising _revision discards its pages still being
    // fetched.
    _firstPageListener.Stop();
    _settingsListener.Stop();
    ++_revision;
    _event = EventIdData::FromSnapshot(record);
    if (_event.EventId.empty()) return;

    _firstPageListener = Platform::Current().cloud.Documents().Listen(
        BoostsQuery(), [this](const QuerySnapshot& page) { OnFirstPage(page); });
    _settingsListener.Listen(_event.Path("draw/settings"));
}

DocumentQuery CloudBoosts::BoostsQuery() const {
    // The one beyond the page tells whether there are more.
    return DocumentQuery::From(_event.Path("publicBoosts"))
        .OrderBy("createdAt", DocumentQuery::Direction::Descending)
        .Limit(BoostPageCount + 1);
}

void CloudBoosts::OnFirstPage(const QuerySnapshot& page) {
    // Copied before the list is emptied, so that AppendPage can reuse the cells.
    const BoostCells oldCells = _currentBoosts.Value();
    // AppendPage raises it too, but not if a malformed boost makes it throw first.
    ++_revision;
    _shown.clear();
    _cursor.reset();
    _currentBoosts.SetValue({});
    _hasMoreBoosts.SetValue(false);
    try {
        AppendPage(page, oldCells);
    } catch (const FormatException& error) {
        PeltoAnalytics::LogException(error);
    }
}

Task<> CloudBoosts::FetchNextPage() {
    const int revision = _revision;
    // Without a cursor, as after an empty or malformed first page, this starts from the top again.
    const DocumentQuery query = _cursor ? BoostsQuery().StartAfter(*_cursor) : BoostsQuery();
    try {
        const QuerySnapshot page = co_await Platform::Current().cloud.Documents().Get(query);
        if (revision == _revision) AppendPage(page, _currentBoosts.Value());
    } catch (const std::exception& error) {
        // The list stays as it is, and the player may ask again.
        PeltoAnalytics::LogException(error);
    }
}

void CloudBoosts::AppendPage(const QuerySnapshot& page, const BoostCells& oldCells) {
    // The page is read in full before anything changes, since one of its boosts may be malformed.
    const std::size_t keptCount = std::min(page.size(), BoostPageCount);
    std::vector<BoostData> boosts;
    boosts.reserve(keptCount);
    for (std::size_t i = 0; i < keptCount; ++i) boosts.emplace_back(page[i].id, DocumentDataObject(page[i].fields));

    // Of two fetches started from the same cursor, the first to arrive changes the revision, and
    // the second is dropped instead of repeating the page.
    ++_revision;
    _shown.insert(_shown.end(), boosts.begin(), boosts.end());
    // Points at the last boost kept, not the extra one: of 11 received, 10 are shown and the
    // eleventh opens the next page.
    if (keptCount > 0) _cursor = page[keptCount - 1].fields["createdAt"];
    _hasMoreBoosts.SetValue(page.size() > BoostPageCount);
    // The newest comes first, so adding older pages leaves this the same.
    _lastBoost.SetValue(_shown.empty() ? std::nullopt : std::optional(_shown.front()));

    const auto create = [this](const BoostData& boost) {
        return std::make_shared<BoostCellController>(boost, _core.OneSecondTickTock());
    };
    _currentBoosts.SetValue(
        UI::ReuseCells(oldCells, &BoostCellController::BoostId, _shown, &BoostData::BoostId, create));
}

} // namespace Orvak::Pelto::Boosts
