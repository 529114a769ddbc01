#pragma once

#include "Base/Event.h"
#include "Engine/Scene/Component.h"

#include <string>

namespace Orvak::Platform {
class IAdFormat;
}

namespace Orvak::Velmora {

/// Where a rewarded ad was offered, which decides what it pays.
namespace RewardedAdPlacement {
inline constexpr std::string_view FreeHardCurrencyInShop = "free_hard_currency_in_shop";
inline constexpr std::string_view EndGameGift = "end_game_gift";
inline constexpr std::string_view CollectMissedTickets = "collect_missed_tickets";
inline constexpr std::string_view FireflyBonus = "firefly_bonus";
} // namespace RewardedAdPlacement

/// Keeps one ad of a format loaded, shows it and reports what it paid.
class AdPresenter : public Engine::Component {
public:
    void LoadAd();

protected:
    AdPresenter(Platform::IAdFormat& format, std::string_view formatName, std::string adUnitId)
        : _format(format), _formatName(formatName), _adUnitId(std::move(adUnitId)) {}

    void OnCreated() override;
    [[nodiscard]] bool IsReady() const;
    /// False if no ad is ready.
    bool Show(std::string_view placement);
    /// The ad was closed, or could not be displayed.
    virtual void OnAdOver(std::string_view /*placement*/) {}

    Platform::IAdFormat& _format;
    std::vector<Connection> _connections;

private:
    void RetryLoad();
    void EndAd();

    std::string_view _formatName;
    std::string _adUnitId;
    std::string _shownPlacement;
    int _retryAttempt = 0;
};

class InterstitialAdPresenter final : public AdPresenter {
public:
    InterstitialAdPresenter(Platform::IAdFormat& format, std::string adUnitId)
        : AdPresenter(format, "interstitial", std::move(adUnitId)) {}

    /// False if no ad is ready.
    bool ShowInterstitialAd() { return Show({}); }
};

class RewardedAdPresenter final : public AdPresenter {
public:
    RewardedAdPresenter(Platform::IAdFormat& format, std::string adUnitId)
        : AdPresenter(format, "rewarded", std::move(adUnitId)) {}

    [[nodiscard]] bool IsRewardedAdReady() const { return IsReady(); }
    /// Does nothing if no ad is ready.
    void ShowRewardedAd(std::string_view placement) { Show(placement); }

private:
    void OnCreated() override;
    void OnAdOver(std::string_view placement) override;
    Task<> UnlockInputAtEndOfFrame();
};

} // namespace Orvak::Velmora
