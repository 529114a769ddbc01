/*
 * Offers gems for watching an ad, on a shop card and as a pile on a chapter's map. Both views
 * recount the watched ads in the account's local data at each refresh and keep no count of their
 * own. The timer in their base class is what brings the offer back, since an ad stops counting
 * merely because time passes.
 */
#include "Game/Shop/FreeGems.h"

#include "Engine/Scene/Time.h"
#include "Game/Ads/AdRewards.h"
#include "Game/Ads/AdsManager.h"
#include "Game/Localization/GameStrings.h"
#include "Game/Save/GameDataControl.h"
#include "Game/Tessarin/Core/Art.h"
#include "Game/Tessarin/Widgets/AnimatedButton.h"
#include "Game/Theme/Effects.h"
#include "Game/Theme/Motion.h"
#include "Pelto/Account/CloudAccount.h"
#include "Pelto/PeltoSDK.h"

#include <fmt/format.h>

namespace Orvak::Velmora {
namespace {

constexpr float MaxUpdateInterval = 1;

} // namespace

FreeGemsAllowance FreeGemsAllowance::Now() {
    FreeGemsAllowance allowance;
    for (const auto& ad : Pelto::PeltoSDK::Instance().CloudAccount().LocalData().Bank().WatchedAds()) {
        // With an interval of 4 hours, an ad watched 3 hours ago has 1 hour left and counts; one
        // watched 5 hours ago has -1 hour and is skipped.
        const TimeSpan left = FromUnixMilliseconds(ad.watchDate) + RefreshInterval - Clock::UtcNow();
        if (ad.placementId != RewardedAdPlacement::FreeHardCurrencyInShop || left <= TimeSpan::zero()) continue;
        ++allowance.count;
        // The first ad that counts is compared with itself, and later ones can only lower the
        // result: 3 hours and then 1 hour gives 1 hour.
        allowance.untilRefresh = std::min(allowance.untilRefresh.value_or(left), left);
    }
    return allowance;
}

// The timer starts at 0, so the first update refreshes at once. It is set back to the full
// interval, not increased by it, so a long frame causes one refresh and no burst to catch up.
void FreeGemsView::Update() {
    _timeToRefresh -= Engine::Time::Delta();
    if (_timeToRefresh > 0) return;
    _timeToRefresh = MaxUpdateInterval;
    Refresh();
}

void FreeGemsView::WatchAd() {
    AdsManager::Instance().ShowRewardedAdOrAlert(RewardedAdPlacement::FreeHardCurrencyInShop);
}

std::string FreeHardCurrencySection::FormatRefreshText(TimeSpan span) {
    const SpanFields left = ToFields(span);
    // 3 hours, 59 minutes and 30 seconds reads "3 h 59 m", and half a minute short of an hour
    // reads "59 m 30 s".
    return span >= std::chrono::hours(1) ? fmt::format("{} h {} m", left.hours, left.minutes)
                                         : fmt::format("{} m {} s", left.minutes, left.seconds);
}

void FreeHardCurrencySection::OnCreated() {
    // The two lines without text are filled by Refresh through the references given here.
    const Ui::Node status = Ui::Column{
        .gap = 2,
        .align = Ui::Align::Start,
        .children =
            {
                Theme::Line(GameText("shop.free_gems", {{"gems", std::to_string(AdRewards::GemsForRewardedAd)}}),
                    Theme::Heading.WithSize(17)),
                Ui::Row{
                    .gap = 3,
                    .children =
                        {
                            Theme::Line({}, Theme::Outlined(14), &_limitText).Margin({0, 0, 4, 0}),
                            Theme::Picture("Icons/Clock", 16),
                            Theme::Line({}, Theme::Caption, &_refreshText),
                        },
                },
            },
    };
    const Ui::Node watch = Theme::Button({
        .text = GameText("shop.watch"),
        .icon = "Icons/Video",
        .height = 38,
        .onTap = &WatchAd,
        .ref = &_watchAdButton,
        .image = &_watchAdButtonImage,
    });
    Ui::Build(
        *this, Theme::Panel("Ui/Card", {6, 6, 8, 9},
                   Ui::Row{.gap = 4, .children = {Theme::Picture("Shop/FreeGems", 58), status.Grow(), watch.Width(96)}})
                   .Named("FreeGems"));
}

// At the limit, five ads give "5/5" in coral and a grey button that cannot be tapped. With no ad
// counting there is nothing to wait for, and the time reads "-".
void FreeHardCurrencySection::Refresh() {
    const auto allowance = FreeGemsAllowance::Now();
    const bool available = allowance.HasAdsLeft();
    _limitText->SetText(fmt::format("{}/{}", allowance.count, FreeGemsAllowance::MaxAdsInRefreshInterval));
    _limitText->SetColor(available ? Colors::White : Theme::Coral);
    _refreshText->SetText(allowance.untilRefresh ? FormatRefreshText(*allowance.untilRefresh) : "-");
    _watchAdButton->SetInteractable(available);
    _watchAdButtonImage->SetSprite(Tessarin::Art::Picture(available ? "Ui/ButtonOrange" : "Ui/ButtonGrey"));
}

void GemsForAds::OnCreated() {
    // In chapter 1, next level 275 gives (275 - 250) / 10 = pile 2. This is worked out once, so
    // the pile keeps its place for as long as this object lives.
    const int pile = (GameDataControl::Instance().NextLevel() - _chapterIndex * LevelsPerChapter) / LevelsPerPile;
    if (pile < 0 || pile >= std::ssize(_places)) return;
    const Ui::Node gems = Theme::Picture("Map/GemPile", 132)
                              .Plus(Effects::Twinkle({130, 100}, 6))
                              .Plus(Theme::Picture("Icons/Video", 56).Anchor(Ui::At::BottomRight, {14, -14}))
                              .Then(Motion::Pulse(1.08f));
    const Ui::Node placed = gems.Anchor(Ui::At::Center, _places[static_cast<std::size_t>(pile)]);
    // Hidden until a refresh has looked at the allowance. What is hidden is the appended pile and
    // not the owner, which carries the timer that shows it again.
    _gemPile = &Ui::Append(Owner(), Theme::Tappable(placed, &WatchAd).Named("GemPile").Hidden());
}

void GemsForAds::Refresh() {
    // There is no pile if the player's level has no place on this map.
    if (_gemPile) _gemPile->SetActive(FreeGemsAllowance::Now().HasAdsLeft());
}

} // namespace Orvak::Velmora
