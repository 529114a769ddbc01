#pragma once

#include "Base/Time.h"

#include <vector>

namespace Orvak::Pelto {

struct RunningWork {
    std::string workId;
    /// The work shows on the indicator only after this moment, so that quick work never flashes it.
    DateTime affectionDate;
    bool blockInput = false;
    std::string label;
    std::optional<DateTime> estimatedCompleteDate;

    bool AffectsIndicator(DateTime now) const { return affectionDate < now; }
    /// The label, with a countdown below it if the end can be estimated.
    std::string MakeWorkLabel(DateTime now) const;
};

/// The register of running work, which the busy indicator polls every frame.
class WorksInProgress final {
public:
    /// The delay is in seconds.
    void OnWorkStart(std::string workId, std::string workLabel, int showIndicatorDelay = 1, bool blockInput = false,
        std::optional<DateTime> estimatedCompleteDate = std::nullopt);
    /// Ends every work of that id.
    void OnWorkEnd(const std::string& workId);

    bool ShowIndicator(DateTime now) const;
    /// The label of the oldest work that shows.
    std::optional<std::string> WorkLabel(DateTime now) const;
    bool BlockInput(DateTime now) const;

private:
    std::vector<RunningWork> _works;
};

/// Registers work under a fresh id for as long as it lives, so that a failure ends the work too.
class [[nodiscard]] ScopedWork final {
public:
    ScopedWork(WorksInProgress& works, std::string workLabel, int showIndicatorDelay = 1, bool blockInput = false,
        std::optional<DateTime> estimatedCompleteDate = std::nullopt);
    ScopedWork(const ScopedWork&) = delete;
    ScopedWork& operator=(const ScopedWork&) = delete;
    ~ScopedWork();

private:
    WorksInProgress& _works;
    std::string _workId;
};

} // namespace Orvak::Pelto
