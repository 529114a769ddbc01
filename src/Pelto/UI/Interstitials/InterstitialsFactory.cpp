/*
 * Matches interstitial controllers with their views and tells the service once a view has been
 * made. Setup links the two objects in both directions and must come before OpenInterstitial,
 * which uses the service without a null check.
 */
#include "Pelto/UI/Interstitials/InterstitialsFactory.h"

#include "Pelto/UI/Binding/ViewFactory.h"
#include "Pelto/UI/Interstitials/AvatarSpinInterstitial.h"
#include "Pelto/UI/Interstitials/AvatarWonInterstitial.h"
#include "Pelto/UI/Interstitials/Common/ClaimInterstitial.h"
#include "Pelto/UI/Interstitials/Common/PromoInterstitial.h"
#include "Pelto/UI/Interstitials/Common/PurchaseInterstitial.h"
#include "Pelto/UI/Interstitials/Common/ShareInterstitial.h"
#include "Pelto/UI/Interstitials/FinishDuelInterstitial.h"
#include "Pelto/UI/Interstitials/VipBonusInterstitial.h"

namespace Orvak::Pelto::UI::Interstitials {

void InterstitialsFactory::Setup(InterstitialService& service) {
    _interstitialService = &service;
    service.InterstitialsFactory = this;
}

void InterstitialsFactory::OpenInterstitial(const std::shared_ptr<InterstitialControllerBase>& controller) {
    // A controller type needs its pair in this table to get a view, so a new interstitial has to
    // be added here.
    ViewFactory<InterstitialControllerBase> views;
    views.Shows<ClaimInterstitialController, ClaimInterstitialSection>();
    views.Shows<PromoInterstitialController, PromoInterstitialSection>();
    views.Shows<ShareInterstitialController, ShareInterstitialSection>();
    views.Shows<PurchaseInterstitialController, PurchaseInterstitialSection>();
    views.Shows<InterstitialAvatarWonController, InterstitialAvatarWonPopup>();
    views.Shows<InterstitialVipBonusController, InterstitialVipBonusPopup>();
    views.Shows<InterstitialAvatarSpinController, InterstitialAvatarSpinPopup>();
    views.Shows<InterstitialBettingFinishDuelController, InterstitialBettingFinishDuelPopup>();
    // If no view was made the service is not told, and the controller never becomes the current
    // one.
    if (views.Create(controller, Owner())) _interstitialService->InterstitialOpened(controller);
}

void InterstitialsFactory::OnDestroyed() {
    // The view may be destroyed before Setup, hence the check. Clearing the pointer keeps the
    // service from calling a destroyed factory.
    if (_interstitialService) _interstitialService->InterstitialsFactory = nullptr;
}

} // namespace Orvak::Pelto::UI::Interstitials
