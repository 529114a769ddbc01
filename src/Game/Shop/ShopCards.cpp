/*
 * Builds the shop's cards: gem packs and the starting offer, which the platform's store sells, and
 * coin bundles, which are paid for in gems. The first two buy through PurchaseManager and ask it
 * for the price on every update, because the store may tell it long after the card was built. A
 * coin card knows its price and runs a GemPayment. The starting offer also counts down to a
 * deadline kept in the save.
 */
#include "Game/Shop/ShopCards.h"

#include "Base/Text.h"
#include "Game/Analytics/AnalyticsManager.h"
#include "Game/Localization/GameStrings.h"
#include "Game/Save/GameData.h"
#include "Game/Shop/GemPayment.h"
#include "Game/Shop/PurchaseManager.h"
#include "Game/Tessarin/Core/Art.h"
#include "Game/Tessarin/Popups/AlertPopup.h"
#include "Game/Tessarin/Sound/SoundPlayer.h"
#include "Game/Theme/Motion.h"

#include <fmt/format.h>

namespace Orvak::Velmora {
namespace {

/// The unit in which the save keeps the offer's deadline.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr std::chrono::hours OfferDuration{1};
constexpr float PriceButtonHeight = 34;

// Takes the options by value, so the common height can be set without changing the caller's.
Ui::Node Card(int amount, std::string_view picture, Theme::ButtonOptions price) {
    price.height = PriceButtonHeight;
    return Theme::Panel("Ui/Card", {5, 4, 5, 9},
        Ui::Column{
            .children =
                {
                    Theme::Line(std::to_string(amount), Theme::Heading.WithSize(18)),
                    Theme::Picture(picture, 64).Margin({0, -5, 0, 1}),
                    Theme::Button(price).Named("Buy"),
                },
        });
}

Ui::Node Amount(const Ui::Node& icons, std::string text) {
    return Ui::Row{.gap = 4, .children = {icons, Theme::Line(std::move(text), Theme::Heading.WithSize(16))}};
}

// The negative gap makes the icons overlap: four of them take 4 * 26 - 3 * 3 = 95 units.
Ui::Node BoosterIcons() {
    Ui::Row row{.gap = -3};
    for (const std::string_view type : Tessarin::PurchasableBoosterBubbleType::Values)
        row.children.push_back(Ui::Image{.sprite = Tessarin::Art::OfBooster(type)}.Size(26));
    return row;
}

// The first call starts the offer by saving a deadline one hour ahead. Later calls return the
// saved one, so opening the shop again does not restart the hour. It is written by the local clock
// and must be compared with the local clock.
DateTime OfferDeadline() {
    GameDataControl& save = GameDataControl::Instance();
    if (const auto ticks = save.StartingOfferDeadline())
        return MinDateTime + std::chrono::duration_cast<TimeSpan>(Ticks(*ticks));
    const DateTime deadline = Clock::LocalNow() + OfferDuration;
    // Counted from MinDateTime, as the reading above expects. A tick is 100 nanoseconds, so the
    // hour accounts for 36,000,000,000 of them.
    save.SetStartingOfferDeadline(Ticks(deadline - MinDateTime).count());
    return deadline;
}

} // namespace

void GemsCard::OnCreated() {
    Ui::Build(*this, Card(_pack.gems, _picture, {.onTap = [this] { OnBuyClicked(); }, .label = &_priceText}));
    Owner().SetName(fmt::format("Gems{}", _pack.gems));
    // Fills in the price right away instead of at the next update. It needs the label, which the
    // build has just set.
    Update();
}

void GemsCard::Update() {
    _priceText->SetText(PurchaseManager::GetPrice(_pack.id));
}

void GemsCard::OnBuyClicked() const {
    PurchaseManager::InitiatePurchase(_pack.id);
}

void CoinsCard::OnCreated() {
    const Theme::ButtonOptions price{
        .text = std::to_string(_price),
        .color = "Blue",
        .icon = "Icons/Gem",
        .onTap = [this] { OnBuyClicked(); },
    };
    Ui::Build(*this, Card(_amount, _picture, price).Plus(Effects::Fountain("Icons/Coin", &_coinsParticles)));
    Owner().SetName(fmt::format("Coins{}", _amount));
}

void CoinsCard::OnBuyClicked() const {
    // Spares the player a payment that could not go through. The test that decides is the one
    // inside the transaction.
    if (GameDataControl::Instance().NumGems() < _price) return Tessarin::AlertPopup::Show("Not enough gems!");
    // Both lambdas capture copies and not `this`, because the card may be gone before the job
    // ends. The sum starts from the save that is passed in: with 500 coins and a bundle of 1000, a
    // repeated transaction again sets 1500 and not 2500.
    const auto grant = [amount = _amount](Pelto::DataObject save) {
        save.SetInt(GameData::Keys::NumCoins, save.OptionalInt(GameData::Keys::NumCoins).value_or(0) + amount);
    };
    const auto onPaid = [amount = _amount, price = _price, particles = _coinsParticles] {
        // Logged ahead of the test below, so the sale is recorded even if there is no fountain
        // left to play.
        AnalyticsManager::LogShopAction({.GemsSpent = price, .CoinsEarned = amount});
        if (!particles) return;
        particles->Play();
        Tessarin::SoundPlayer::PlaySoundFx("CoinsPopButton");
    };
    // If another job is running, Run returns false and the tap costs nothing.
    GemPayment{fmt::format("buy_coins_bundle_{}", _amount), _price, grant, onPaid}.Run();
}

void StartingOfferSection::OnCreated() {
    constexpr const Product& offer = Products::StartingOffer;
    _deadline = OfferDeadline();

    const Ui::Node title = Ui::Row{
        .gap = 4,
        .children =
            {
                Ui::Label{.text = GameText("shop.starting_offer"), .style = Theme::Outlined(18), .fit = true}.Grow(),
                Theme::Picture("Icons/Clock", 20),
                Theme::Line({}, Theme::Heading.WithSize(13), &_timer).Width(54),
            },
    };
    const Ui::Node contents = Ui::Column{
        .gap = 3,
        .children =
            {
                Ui::Row{
                    .gap = 7,
                    .children =
                        {
                            Amount(Theme::Picture("Icons/Gem", 23), Text::Thousands(offer.gems)),
                            Amount(Theme::Picture("Icons/Coin", 23), Text::Thousands(offer.coins)),
                        },
                },
                Amount(BoosterIcons(), fmt::format("x{}", offer.boosters)),
                Theme::Button({
                                  .height = 38,
                                  .onTap = [] { PurchaseManager::InitiatePurchase(offer.id); },
                                  .label = &_price,
                              })
                    .Named("Buy"),
            },
    };
    const Ui::Node chest = Theme::Picture("Shop/StartingOffer", 116).Plus(Effects::Twinkle({100, 70}));
    Ui::Build(
        *this, Theme::Panel("Ui/CardGold", {12, 8, 12, 12},
                   Ui::Column{.gap = 2, .children = {title, Ui::Row{.gap = 6, .children = {chest, contents.Grow()}}}})
                   .Named("StartingOffer"));
    // Must follow the build, which sets the two labels, and the deadline. It also hides an offer
    // that is bought or over before its first regular update.
    Update();
}

void StartingOfferSection::Update() {
    const TimeSpan timeLeft = _deadline - Clock::LocalNow();
    // At exactly zero the offer still shows, as "0m 0s"; it goes once the time left is negative.
    if (GameDataControl::Instance().StartingOfferPurchased() || timeLeft < TimeSpan::zero())
        return Owner().SetActive(false);
    _price->SetText(PurchaseManager::GetPrice(Products::StartingOffer.id));
    // Hours are left out, which works because the offer lasts one hour: a second after the start
    // this reads "59m 59s". A longer OfferDuration would need them.
    _timer->SetText(fmt::format("{}m {}s", ToFields(timeLeft).minutes, ToFields(timeLeft).seconds));
}

} // namespace Orvak::Velmora
