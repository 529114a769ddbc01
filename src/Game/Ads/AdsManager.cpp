/*
 * Sets up the ad mediation from a settings file and passes requests for ads on to one presenter
 * per format. The presenters are created first, then the handler is connected and the mediation
 * initialized, and the first ads are loaded once it reports that it is ready.
 */
#include "Game/Ads/AdsManager.h"

#include "Base/Json.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/Scene.h"
#include "Game/Localization/GameStrings.h"
#include "Game/Tessarin/Popups/AlertPopup.h"
#include "Pelto/Ads/AdsService.h"
#include "Pelto/Core/DataObject.h"
#include "Pelto/Core/StringUtility.h"
#include "Pelto/PeltoSDK.h"
#include "Platform/AdMediation.h"
#include "Platform/Services.h"

namespace Orvak::Velmora {

using Pelto::PeltoSDK;

AdsManager& AdsManager::Instance() {
    // Searched for on each call instead of being kept in a static, and created if the current
    // scene has none.
    auto* existing = Engine::Scene::Current().Find<AdsManager>();
    return existing ? *existing : Engine::Object::Create("AdsManager").Add<AdsManager>();
}

void AdsManager::OnCreated() {
    Owner().KeepAcrossScenes();
    const Pelto::DataObject settings(Json::Parse(Engine::Resources::Load("Data/Ads").value()));
    Platform::IAdMediation& mediation = Platform::Current().ads;
    _interstitial = &Owner().Add<InterstitialAdPresenter>(
        mediation.Interstitial(), settings.StringOrReport("interstitialAdUnitId", ""));
    _rewarded =
        &Owner().Add<RewardedAdPresenter>(mediation.Rewarded(), settings.StringOrReport("rewardedAdUnitId", ""));

    // Connected before Initialize, so the event is not missed even if it comes during that call.
    // The handler uses both presenters, which therefore have to exist by now.
    _initialized = mediation.Initialized.Connect([this] { OnMediationInitialized(); });
    mediation.Initialize(settings.StringOrReport("sdkKey", ""));
    mediation.SetUserId(Pelto::StringUtility::StringToHex(PeltoSDK::Instance().UserId()));
    _showDebugger = PeltoSDK::Instance().AdsService().OnShowAdMediationsDebugger.Connect(&ShowAdMediationsDebugger);
}

void AdsManager::OnMediationInitialized() {
    // Consent is set before the two loads, so the first requests already come after it.
    Platform::Current().ads.SetHasUserConsent(PeltoSDK::Instance().HasConsentToShowPersonalizedAds());
    _interstitial->LoadAd();
    _rewarded->LoadAd();
}

// False means that no ad was started, so the caller has no reward to wait for.
bool AdsManager::ShowRewardedAdOrAlert(std::string_view placement) {
    if (!IsRewardedAdReady()) {
        Tessarin::AlertPopup::Show(GameText("shop.ad_not_ready"));
        return false;
    }
    ShowRewardedAd(placement);
    return true;
}

void AdsManager::ShowAdMediationsDebugger() {
    Platform::Current().ads.ShowDebugger();
}

} // namespace Orvak::Velmora
