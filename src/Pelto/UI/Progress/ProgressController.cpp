/*
 * Turns a start-up step into a logged name and a fraction of the way to `Complete`.
 */
#include "Pelto/UI/Progress/ProgressController.h"

#include "Pelto/Core/OLog.h"

#include <array>

namespace Orvak::Pelto::UI {
namespace {

constexpr int LastStep = static_cast<int>(ProgressType::Complete);

constexpr std::array StepNames{"Start", "CloudKitDependencies", "StorageService", "BootupChecks", "Tracking",
    "RemoteConfig", "RemoteConfigRefresh", "Initialize", "InstallationToken", "GenerateOrvakId", "Leagues",
    "DatabaseSnapshot", "Nostr", "Referrals", "Avatars", "Betting", "Complete"};
// Checks only the number of names; their order must be kept in line with `ProgressType` by hand.
static_assert(StepNames.size() == LastStep + 1);

} // namespace

void ProgressController::SetProgress(ProgressType step) {
    const int number = static_cast<int>(step);
    OLog::Info(fmt::format("Progress -> {}: {}", number, StepNames.at(number)));
    // The cast comes before the division, since whole numbers would give 0 until the last step.
    // With 17 steps `LastStep` is 16, so step 4 gives 0.25.
    _progress.SetValue(static_cast<float>(number) / LastStep);
}

} // namespace Orvak::Pelto::UI
