/*
 * Keeps a list of running works and derives from it whether to show the indicator, with which
 * label, and whether to block input. A work is entered at its start with the moment from which it
 * counts, and the queries compare that moment with the time they are given. ScopedWork pairs the
 * start and the end through its constructor and destructor.
 */
#include "Pelto/Core/WorksInProgress.h"

#include "Base/Ids.h"
#include "Base/Rounding.h"
#include "Pelto/Core/TimeUtility.h"

#include <algorithm>
#include <fmt/format.h>

namespace Orvak::Pelto {

std::string RunningWork::MakeWorkLabel(DateTime now) const {
    if (!estimatedCompleteDate) return label;
    // Whole seconds, rounded down and held at 0 once the estimate has passed: 2.9 seconds left
    // shows "2s", and an overdue work stays at "0s".
    return fmt::format("{}\n{}s", label, std::max(0, FloorToInt(TotalSeconds(*estimatedCompleteDate - now))));
}

void WorksInProgress::OnWorkStart(std::string workId, std::string workLabel, int showIndicatorDelay, bool blockInput,
    std::optional<DateTime> estimatedCompleteDate) {
    const DateTime affectionDate = TimeUtility::TimeNow() + std::chrono::seconds(showIndicatorDelay);
    // Appending keeps the works in starting order, on which WorkLabel relies.
    _works.push_back({std::move(workId), affectionDate, blockInput, std::move(workLabel), estimatedCompleteDate});
}

void WorksInProgress::OnWorkEnd(const std::string& workId) {
    std::erase_if(_works, [&](const RunningWork& work) { return work.workId == workId; });
}

bool WorksInProgress::ShowIndicator(DateTime now) const {
    return std::ranges::any_of(_works, [now](const RunningWork& work) { return work.AffectsIndicator(now); });
}

std::optional<std::string> WorksInProgress::WorkLabel(DateTime now) const {
    for (const RunningWork& work : _works) {
        // The first match wins, so an older work whose delay is still running is passed over for a
        // newer one that already shows.
        if (work.AffectsIndicator(now)) return work.MakeWorkLabel(now);
    }
    return std::nullopt;
}

bool WorksInProgress::BlockInput(DateTime now) const {
    // Input is blocked only once the work also shows, so a blocking work leaves input free during
    // its delay.
    return std::ranges::any_of(
        _works, [now](const RunningWork& work) { return work.blockInput && work.AffectsIndicator(now); });
}

// Holds the register by reference, so the register must outlive this object. The fresh id makes
// sure the destructor ends this work alone, even if others share its label.
ScopedWork::ScopedWork(WorksInProgress& works, std::string workLabel, int showIndicatorDelay, bool blockInput,
    std::optional<DateTime> estimatedCompleteDate)
    : _works(works), _workId(Ids::Guid()) {
    _works.OnWorkStart(_workId, std::move(workLabel), showIndicatorDelay, blockInput, estimatedCompleteDate);
}

ScopedWork::~ScopedWork() {
    _works.OnWorkEnd(_workId);
}

} // namespace Orvak::Pelto
