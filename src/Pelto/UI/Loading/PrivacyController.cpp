/*
 * Serves the consent panel its texts and records the answer. Both buttons end in Answer, which
 * stores the choice and raises the completion event, in that order, so that listeners already read
 * the new preferences.
 */
#include "Pelto/UI/Loading/PrivacyController.h"

#include "Pelto/Analytics/AnalyticsManager.h"
#include "Pelto/Core/SupportUtility.h"
#include "Pelto/Core/UserPrefs.h"
#include "Pelto/Localization/PeltoStrings.h"

namespace Orvak::Pelto::UI {

std::string PrivacyController::PrivacyLabelText1() const {
    return Tr("privacy_panel.instructions1", {{"platformIdentifier", "AAID"}});
}

std::string PrivacyController::PrivacyUrl() const {
    return SupportUtility::PrivacyPolicyUrl();
}

std::string PrivacyController::PrivacyLabelText2() const {
    return Tr("privacy_panel.instructions2");
}

bool PrivacyController::PrivacyPolicyAsked() const {
    return _userPrefs.PrivacyPolicyAsked();
}

void PrivacyController::SetPersonalizedAdsConsent(bool hasConsent) {
    // Set for a refusal too: once this is true, a stored consent of false means that the player
    // refused.
    _userPrefs.SetPrivacyPolicyAsked(true);
    _userPrefs.SetHasConsentToShowPersonalizedAds(hasConsent);
    AnalyticsManager::LogAdTracking(hasConsent);
}

void PrivacyController::OnPrivacyPolicyClick() const {
    SupportUtility::OpenPrivacyPolicy();
}

void PrivacyController::Answer(bool hasConsent) {
    // The first call gets the old false and goes on; a second gets true and returns.
    if (std::exchange(_answered, true)) return;
    SetPersonalizedAdsConsent(hasConsent);
    OnPrivacyPolicyComplete();
}

} // namespace Orvak::Pelto::UI
