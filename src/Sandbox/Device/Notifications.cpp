/*
 * Moves notifications from scheduled to displayed once the calendar reaches their fire time. Send
 * files an entry and starts a one-second check, which renews itself while anything is still
 * scheduled.
 */
#include "Sandbox/Device/Notifications.h"

#include "Base/Runtime.h"
#include "Platform/Device.h"

namespace Orvak::Sandbox {

int Notifications::Send(
    const Platform::Notification& notification, const std::string& channelId, std::optional<int> id) {
    // Skips ids that callers chose themselves: if 1 and 2 are taken, the first automatic id is 3.
    while (!id) {
        ++_lastId;
        if (!_scheduled.contains(_lastId) && !_displayed.contains(_lastId)) id = _lastId;
    }
    if (_channels.contains(channelId)) {
        _scheduled[*id] = {*id, channelId, notification};
        CheckSoon();
    } else {
        Log::Warning("Sandbox: a notification was sent on the unregistered channel \"{}\".", channelId);
    }
    return *id;
}

void Notifications::Open(int id) {
    const auto found = _displayed.find(id);
    if (found == _displayed.end()) return;
    _lastOpened = found->second;
    if (found->second.notification.shouldAutoCancel) _displayed.erase(found);
}

void Notifications::CheckSoon() {
    // A timer for the fire time itself would not notice the calendar jumping ahead.
    if (!std::exchange(_isCheckDue, true))
        Runtime::Current().SetTimer(std::chrono::seconds(1), [this] { DeliverDue(); });
}

void Notifications::DeliverDue() {
    _isCheckDue = false;
    // Loops over a copy, because entries are erased on the way and a handler may cancel others. An
    // erase that removes nothing means the entry was cancelled meanwhile.
    for (const auto& [id, entry] : ById(_scheduled)) {
        if (entry.notification.fireTime > Clock::UtcNow() || _scheduled.erase(id) == 0) continue;
        // Already erased above, so a notification that falls due while blocked is not shown later.
        if (!_device.AreNotificationsEnabled()) continue;
        _displayed[id] = entry;
        Guarded([this, &entry = entry] { Received(entry); });
    }
    if (!_scheduled.empty()) CheckSoon();
}

} // namespace Orvak::Sandbox
