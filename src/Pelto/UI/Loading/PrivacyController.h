#pragma once

#include "Base/Event.h"
#include "Pelto/UI/Loading/LoadingHeaderController.h"

namespace Orvak::Pelto {
class UserPrefs;
}

namespace Orvak::Pelto::UI {

/// Asks, once on each device, for consent to personalised ads.
class PrivacyController final {
public:
    PrivacyController(const PeltoConfig& config, UserPrefs& userPrefs) : _header(config), _userPrefs(userPrefs) {}

    /// Raised once, after either answer.
    Event<> OnPrivacyPolicyComplete;

    [[nodiscard]] const UI::LoadingHeaderController& LoadingHeaderController() const { return _header; }
    [[nodiscard]] std::string PrivacyLabelText1() const;
    [[nodiscard]] std::string PrivacyUrl() const;
    [[nodiscard]] std::string PrivacyLabelText2() const;
    [[nodiscard]] bool PrivacyPolicyAsked() const;

    void SetPersonalizedAdsConsent(bool hasConsent);
    void OnPrivacyPolicyClick() const;

    // The panel stays up for a moment after the answer, so only the first counts.
    void OnAgreeClick() { Answer(true); }
    void OnDisagreeClick() { Answer(false); }

private:
    void Answer(bool hasConsent);

    UI::LoadingHeaderController _header;
    UserPrefs& _userPrefs;
    bool _answered = false;
};

} // namespace Orvak::Pelto::UI
