/*
 * Declares a mediation whose two formats, interstitial and rewarded, share one class and differ by
 * a flag. Each format keeps its own loaded units, and refers back to the Ads that holds it for the
 * start flag, the phone and the faults.
 */
#pragma once

#include "Base/Task.h"
#include "Platform/AdMediation.h"

#include <set>

namespace Orvak::Sandbox {

class Phone;

/// Shows a test ad. The device tree's "ads/failLoad" and "ads/failDisplay" make that step fail while they are true.
class Ads final : public Platform::IAdMediation {
public:
    explicit Ads(Phone& phone) : _phone(phone) {}

    std::string ShortName() const override { return "sandbox"; }
    std::string FullName() const override { return "Sandbox Mediation"; }

    void Initialize(const std::string& sdkKey) override;
    void SetUserId(const std::string& userId) override { _userId = userId; }
    void SetHasUserConsent(bool hasConsent) override { _hasConsent = hasConsent; }
    void ShowDebugger() override;

    Platform::IAdFormat& Interstitial() override { return _interstitial; }
    Platform::IAdFormat& Rewarded() override { return _rewarded; }

private:
    class Format final : public Platform::IAdFormat {
    public:
        Format(Ads& ads, bool isRewarded) : _ads(ads), _isRewarded(isRewarded) {}

        // The task is dropped; the outcome arrives as Loaded or LoadFailed.
        void Load(const std::string& adUnitId) override { Fetch(adUnitId); }
        // True from a successful Fetch until Play starts, even if that showing then fails.
        bool IsReady(const std::string& adUnitId) const override { return _readyUnits.contains(adUnitId); }
        void Show(const std::string& adUnitId, const std::string& placement) override { Play(adUnitId, placement); }

        [[nodiscard]] std::size_t ReadyCount() const { return _readyUnits.size(); }

    private:
        Task<> Fetch(std::string adUnitId);
        Task<> Play(std::string adUnitId, std::string placement);
        [[nodiscard]] Platform::AdInfo Info(const std::string& adUnitId, const std::string& placement) const;

        // The Ads that holds this format as a member, so neither outlives the other.
        Ads& _ads;
        bool _isRewarded;
        // Loading a unit twice leaves one entry, and so allows one showing.
        std::set<std::string> _readyUnits;
    };

    [[nodiscard]] bool HasFault(const std::string& name) const;

    Phone& _phone;
    // `*this` is still under construction here. That works because Format's constructor stores the
    // reference without reading the fields declared below.
    Format _interstitial{*this, false};
    Format _rewarded{*this, true};
    std::string _userId;
    bool _hasConsent = false;
    bool _isInitialized = false;
};

} // namespace Orvak::Sandbox
