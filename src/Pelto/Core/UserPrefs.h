/*
 * Gives each stored fact a named getter and setter over one string key. The object has no fields,
 * so all instances read and write the same stored values. The key texts are the storage format:
 * changing one makes the value already saved on a device read as absent.
 */
#pragma once

#include <string>

namespace Orvak::Pelto {

/// Small facts that are kept on this device alone. An absent one reads as false, 0 or the empty text.
class UserPrefs final {
public:
    // An absent value reads as false, so a fresh install counts as not asked yet.
    bool CloudMessagingAsked() const { return GetBool("cloudMessagingAsked"); }
    void SetCloudMessagingAsked(bool value) { SetBool("cloudMessagingAsked", value); }

    bool CloudMessagingEnabled() const { return GetBool("cloudMessagingEnabled"); }
    void SetCloudMessagingEnabled(bool value) { SetBool("cloudMessagingEnabled", value); }

    // The key spells FCM in capitals, unlike the method names. Getter and setter must keep the
    // same spelling, or the saved token is not found.
    std::string LastSentFcmToken() const { return GetString("lastSentFCMToken"); }
    void SetLastSentFcmToken(const std::string& value) { SetString("lastSentFCMToken", value); }

    bool PrivacyPolicyAsked() const { return GetBool("privacyPolicyAsked"); }
    void SetPrivacyPolicyAsked(bool value) { SetBool("privacyPolicyAsked", value); }

    // Without a stored answer this is false, so consent has to be given explicitly.
    bool HasConsentToShowPersonalizedAds() const { return GetBool("hasConsentToShowPersonalizedAds"); }
    void SetHasConsentToShowPersonalizedAds(bool value) { SetBool("hasConsentToShowPersonalizedAds", value); }

    std::string LastInterstitialAlertRewardId() const { return GetString("lastInterstitialAlertRewardId"); }
    void SetLastInterstitialAlertRewardId(const std::string& value) {
        SetString("lastInterstitialAlertRewardId", value);
    }

    std::string LastReferralCode() const { return GetString("lastReferralCode"); }
    void SetLastReferralCode(const std::string& value) { SetString("lastReferralCode", value); }

    std::string LastWalletUsed() const { return GetString("lastWalletUsed"); }
    void SetLastWalletUsed(const std::string& value) { SetString("lastWalletUsed", value); }

    bool PlayerCannotCompleteJobs() const { return GetBool("playerCannotCompleteJobs"); }
    void SetPlayerCannotCompleteJobs(bool value) { SetBool("playerCannotCompleteJobs", value); }

    // Starts at 0 on a new device. The number is stored as given, with no range check, so a reader
    // that indexes a list with it must check the bounds itself.
    int DuelTipIndex() const { return GetInt("duelTipIndex"); }
    void SetDuelTipIndex(int value) { SetInt("duelTipIndex", value); }

    // One flag per id, made by appending the id to a fixed prefix: id "abc" is kept under
    // "walletInstructionsabc". The prefixes of the per-id facts differ, so the same id can be used
    // in each without a clash.
    bool HasShownWalletInstructions(const std::string& id) const { return GetBool("walletInstructions" + id); }
    void SetShownWalletInstructions(const std::string& id, bool value) { SetBool("walletInstructions" + id, value); }

    bool HasShownGamePromotionId(const std::string& id) const { return GetBool("gamePromotionId" + id); }
    void SetShownGamePromotionId(const std::string& id, bool value) { SetBool("gamePromotionId" + id, value); }

    bool HasShownSurveyId(const std::string& id) const { return GetBool("gameSurveyId" + id); }
    void SetShownSurveyId(const std::string& id, bool value) { SetBool("gameSurveyId" + id, value); }

    bool HasDismissedBannerPromotionId(const std::string& id) const { return GetBool("bannerPromotionId" + id); }
    // Passing false takes the dismissal back, since a stored 0 reads the same as an absent key.
    void DismissBannerPromotionId(const std::string& id, bool value) { SetBool("bannerPromotionId" + id, value); }

    // Kept apart for each type. An empty result means that no hash has been stored for that type,
    // or that an empty one was.
    std::string InventoryHash(const std::string& type) const { return GetString("inventoryHash" + type); }
    void SetInventoryHash(const std::string& type, const std::string& value) {
        SetString("inventoryHash" + type, value);
    }

private:
    static bool GetBool(const std::string& key);
    static void SetBool(const std::string& key, bool value);
    static int GetInt(const std::string& key);
    static void SetInt(const std::string& key, int value);
    static std::string GetString(const std::string& key);
    static void SetString(const std::string& key, const std::string& value);
};

} // namespace Orvak::Pelto
