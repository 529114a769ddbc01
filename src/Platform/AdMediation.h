#pragma once

#include "Base/Event.h"

#include <string>

namespace Orvak::Platform {

struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    std::string placement;
    double revenue = 0; ///< US dollars.
};

struct AdError {
    std::string adUnitId;
    std::string message;
};

/// The ads of one format. Every event is raised later than the call that causes it.
class IAdFormat {
public:
    virtual ~IAdFormat() = default;

    Event<AdInfo> Loaded;
    Event<AdError> LoadFailed;
    Event<AdInfo> Displayed;
    Event<AdError> DisplayFailed;
    Event<AdInfo> RevenuePaid;
    Event<AdInfo> RewardReceived; ///< Rewarded ads only, when watched to the end.
    Event<AdInfo> Hidden;

    virtual void Load(const std::string& adUnitId) = 0;
    virtual bool IsReady(const std::string& adUnitId) const = 0;
    virtual void Show(const std::string& adUnitId, const std::string& placement) = 0;
};

class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    Event<> Initialized;

    virtual std::string ShortName() const = 0;
    virtual std::string FullName() const = 0;

    virtual void Initialize(const std::string& sdkKey) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void ShowDebugger() = 0;

    virtual IAdFormat& Interstitial() = 0;
    virtual IAdFormat& Rewarded() = 0;
};

} // namespace Orvak::Platform
