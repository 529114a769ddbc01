#pragma once

#include "Pelto/UI/Arcade/Framework/PanelControllerBase.h"

namespace Orvak::Pelto::UI::Arcade::Panels {

/// The player's account and the ways to support: names and ids to copy, the membership, the community, the legal
/// texts, the advanced settings and signing out.
class AccountPanelController final : public PanelControllerBase {
public:
    explicit AccountPanelController(ArcadeFactoryStack& stack);

    /// Read once, when the panel is built.
    [[nodiscard]] bool CanVerifyOnDiscord() const;
    [[nodiscard]] IObservable<bool> HasSubscription() const;
    /// Never true: the row waits for a rule on when to offer it.
    [[nodiscard]] IObservable<bool> CanRestorePurchases() const;
    [[nodiscard]] std::string VersionNumber() const;
    [[nodiscard]] std::string EngineVersion() const;
    /// The sign-in's id, and the empty text while nobody is signed in.
    [[nodiscard]] IObservable<std::string> UserId() const;
    /// The public name, or a word for "player" while there is none.
    [[nodiscard]] IObservable<std::string> OrvakId() const;
    [[nodiscard]] IObservable<bool> HasValidTournament() const;
    [[nodiscard]] IObservable<bool> HasInvalidTournament() const;
    [[nodiscard]] IObservable<bool> PushNotificationsEnabled() const;

    void TogglePushNotifications() const;
    void VerifyOnDiscord();
    void ViewPrizes() const { Stack().OpenPrizesPanel(); }
    void ManageVipSubscription() const;
    void RestorePurchases() const;
    void RenameOrvakId() const;
    void CopyOrvakId() const;
    void SignOutAccount() const;
    static void OpenTelegram();
    void OpenDiscord() const;
    static void OpenTwitter();
    static void OpenFacebook();
    static void CopyVersionNumber();
    static void CopyPeltoVersion();
    void CopyUserId() const;
    static void OpenPrivacyPolicy();
    void ShowTermsAndConditions() const;
    void OpenAdvancedSettings() const { Stack().OpenSettingsPanel(); }
};

} // namespace Orvak::Pelto::UI::Arcade::Panels
