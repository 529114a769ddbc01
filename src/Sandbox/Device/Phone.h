#pragma once

#include "Base/Dynamic.h"
#include "Platform/Device.h"
#include "Platform/GoogleSignIn.h"
#include "Platform/Review.h"
#include "Sandbox/Device/Sheets.h"
#include "Sandbox/Settings.h"

namespace Orvak::Sandbox {

class Backend;
class Network;

/// The phone's system: its settings, its apps and its own sheets. The settings are "Data/Sandbox/Device.json",
/// overlaid by the player's and then by the device tree's "settings".
class Phone final : public Platform::IDevice, public Platform::IGoogleSignIn, public Platform::IReview {
public:
    Sheets sheets;
    Backend& backend;
    const Network& network;

    /// Another app sends the player back with this link.
    Event<std::string> LinkOpened;
    /// The game has asked for this address.
    Event<std::string> UrlOpened;

    Phone(Backend& backend, const Network& network, const Settings& settings);

    std::string LanguageCode() const override;
    std::string AppIdentifier() const override;
    std::string AppVersion() const override;
    std::vector<Platform::InstalledApp> AppsFor(const std::string& url, bool isProduction) const override;
    void OpenUrl(const std::string& url) override;
    void OpenAppSettings() override;
    bool AreNotificationsEnabled() const override;
    void ShareMessage(const std::string& message) override;
    void ShareImage(const std::string& png, const std::string& message, ShareCompletion completion) override;

    Task<Platform::GoogleUser> SignIn(Platform::GoogleSignInConfiguration configuration) override;

    Task<std::optional<Platform::ReviewInfo>> RequestFlow() override;
    void LaunchFlow(const Platform::ReviewInfo& info) override;

private:
    [[nodiscard]] Dynamic Setting(const std::string& name) const;
    /// The name of the app that opens the address; empty if none does.
    [[nodiscard]] std::string AppFor(const std::string& url) const;
    Task<> AskAboutNotifications();
    Task<> SaveAndShare(std::string png, std::string message, ShareCompletion completion);

    Dynamic _settings;
};

} // namespace Orvak::Sandbox
