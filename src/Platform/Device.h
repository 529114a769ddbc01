#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Orvak::Platform {

struct InstalledApp {
    std::string name;
    std::string icon; ///< The bytes of an encoded picture; may be empty.
};

/// The phone around the app.
class IDevice {
public:
    using ShareCompletion = std::function<void(bool success, const std::string& message)>;

    virtual ~IDevice() = default;

    /// Lower case, such as "en".
    virtual std::string LanguageCode() const = 0;
    /// The app's package identifier.
    virtual std::string AppIdentifier() const = 0;
    virtual std::string AppVersion() const = 0;

    /// The installed apps that can open this address.
    virtual std::vector<InstalledApp> AppsFor(const std::string& url, bool isProduction) const = 0;
    /// Hands the address to the app that opens it; this app is paused until the player comes back.
    virtual void OpenUrl(const std::string& url) = 0;

    virtual void OpenAppSettings() = 0;
    virtual bool AreNotificationsEnabled() const = 0;

    virtual void ShareMessage(const std::string& message) = 0;
    /// `png` holds the bytes of the picture. `completion` is called later.
    virtual void ShareImage(const std::string& png, const std::string& message, ShareCompletion completion) = 0;
};

} // namespace Orvak::Platform
