#pragma once

#include "Pelto/UI/Binding/View.h"
#include "Pelto/UI/Interstitials/InterstitialService.h"

namespace Orvak::Pelto::UI::Interstitials {

/// The overlay's layer of interstitials, which makes their views for the service.
class InterstitialsFactory final : public View, public IInterstitialsFactory {
public:
    void Setup(InterstitialService& service);
    void OpenInterstitial(const std::shared_ptr<InterstitialControllerBase>& controller) override;

private:
    void OnDestroyed() override;

    InterstitialService* _interstitialService = nullptr;
};

} // namespace Orvak::Pelto::UI::Interstitials
