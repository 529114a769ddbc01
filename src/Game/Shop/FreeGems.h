#pragma once

#include "Base/Time.h"
#include "Game/Theme/Theme.h"

namespace Orvak::Velmora {

/// The ads for gems that count against the player's limit now.
struct FreeGemsAllowance {
    static constexpr int MaxAdsInRefreshInterval = 5;
    static constexpr std::chrono::hours RefreshInterval{4};

    int count = 0;
    /// Until the oldest of them counts no longer.
    std::optional<TimeSpan> untilRefresh;

    static FreeGemsAllowance Now();
    [[nodiscard]] bool HasAdsLeft() const { return count < MaxAdsInRefreshInterval; }
};

/// A view of the allowance, refreshed once a second.
class FreeGemsView : public Engine::Component {
public:
    virtual void Refresh() = 0;

protected:
    static void WatchAd();

private:
    void Update() override;

    float _timeToRefresh = 0;
};

/// The shop's offer of gems for an ad.
class FreeHardCurrencySection final : public FreeGemsView {
public:
    static std::string FormatRefreshText(TimeSpan span);

    void Refresh() override;

private:
    void OnCreated() override;
    void OnEnabled() override { Refresh(); }

    Ui::LabelRef _limitText;
    Ui::LabelRef _refreshText;
    Ui::ImageRef _watchAdButtonImage;
    Theme::ButtonRef _watchAdButton;
};

/// The same offer on a chapter's map: a pile of gems at the place nearest to the player, shown while ads remain.
class GemsForAds final : public FreeGemsView {
public:
    static constexpr int LevelsPerChapter = 250;
    static constexpr int LevelsPerPile = 10;

    /// `places` has the position of each of the chapter's piles, in map units.
    GemsForAds(int chapterIndex, std::vector<Vec2> places) : _chapterIndex(chapterIndex), _places(std::move(places)) {}

    void Refresh() override;

private:
    void OnCreated() override;

    int _chapterIndex;
    std::vector<Vec2> _places;
    Ui::ObjectRef _gemPile;
};

} // namespace Orvak::Velmora
