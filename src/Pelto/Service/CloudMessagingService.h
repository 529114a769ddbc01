#pragma once

#include "Base/Event.h"
#include "Base/Task.h"
#include "Pelto/Reactive/Variable.h"

#include <string>

namespace Orvak::Platform {
struct PushMessage;
}

namespace Orvak::Pelto {

class PeltoCore;

/// Push messages: the player's choice, the device's token at the backend, and the messages that the player taps.
class CloudMessagingService final {
public:
    /// Where the player allowed messaging after a visit to the system's settings, for analytics.
    static constexpr const char* ApplicationResume = "application_resume";

    explicit CloudMessagingService(PeltoCore& core);

    /// The player wants them, and the system lets the app show them.
    [[nodiscard]] IReadableData<bool> PushNotificationsEnabled() const { return _pushNotificationsEnabled; }

    /// Once signed in: listens and registers the token if messaging is on.
    void Setup();
    /// Turns messaging on unless it is on already; nothing is asked of the player here.
    void AskAboutCloudMessaging(const std::string& location);
    void EnableCloudMessaging(bool enable);
    /// Where the system blocks notifications, offers to open the app's settings.
    void TogglePushNotifications();
    void OnApplicationResume();
    void RequestCloudMessaging();

private:
    void RefreshStatus();
    void StartListening();
    void StopListening();
    Task<> RequestToken();
    Task<> DeleteToken();
    void TokenReceived(const std::string& token);
    void MessageReceived(const Platform::PushMessage& message);
    /// Never fails: a failure is reported, and the next token or request sends again.
    Task<> SendToken(std::string token);

    PeltoCore& _core;
    Variable<bool> _pushNotificationsEnabled{false};
    bool _listening = false;
    bool _reAsk = false;
    /// The kit announces a new token while it hands it over, and it need not go to the backend twice.
    std::string _tokenBeingSent;
    Connection _tokenConnection;
    Connection _messageConnection;
};

} // namespace Orvak::Pelto
