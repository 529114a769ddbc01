/*
 * Builds the shop and the popup that leads to it as trees of Ui nodes. ShopPopup's layout takes
 * its gem and coin cards from two helpers and puts them, under the offer and the free gems, into
 * one scrolling shelf. The button of NotEnoughGemsPopup closes that popup and opens the shop on
 * the same screen.
 */
#include "Game/Shop/ShopPopup.h"

#include "Game/Analytics/AnalyticsManager.h"
#include "Game/Localization/GameStrings.h"
#include "Game/Shop/Balances.h"
#include "Game/Shop/FreeGems.h"
#include "Game/Shop/ShopCards.h"
#include "Game/Theme/Motion.h"

namespace Orvak::Velmora {
namespace {

// Shared by both grids and the shelf, so cards stand as far apart across as down.
constexpr float CardGap = 6;

Ui::Node GemCards() {
    Ui::Grid grid{.columns = 3, .gap = CardGap};
    // Pictures are numbered from the children added so far: the first pack gets "Shop/Gems1".
    for (const Product& pack : Products::GemPacks)
        grid.children.push_back(
            Ui::Embed<GemsCard>(nullptr, pack, "Shop/Gems" + std::to_string(grid.children.size() + 1)));
    return grid;
}

// Larger packs pay more per gem: 250 for 20 is 12.5 coins, 5000 for 300 about 16.7. CoinsCard
// keeps the picture as a string_view, so the name must outlive it, as a literal does.
Ui::Node CoinCards() {
    return Ui::Grid{
        .columns = 3,
        .gap = CardGap,
        .children =
            {
                Ui::Embed<CoinsCard>(nullptr, 250, 20, "Shop/Coins1"),
                Ui::Embed<CoinsCard>(nullptr, 1000, 70, "Shop/Coins2"),
                Ui::Embed<CoinsCard>(nullptr, 5000, 300, "Shop/Coins3"),
            },
    };
}

} // namespace

Ui::Node ShopPopup::Layout() {
    const Ui::Node shelves = Ui::Scroll{
        .padding = {0, 2},
        .gap = CardGap,
        .children =
            {
                Ui::Embed<StartingOfferSection>(),
                Ui::Embed<FreeHardCurrencySection>(),

                GemCards(),

                CoinCards(),
            },
    };
    // The balances are outside the scroll, so they stay put while the shelves move.
    return Theme::Dialog({
                             .title = GameText("shop.title"),
                             .onClose = Call(&Popup::Close),
                             .width = 336,
                             .padding = 21,
                             .gap = 4,
                             .children = {Theme::Row(12, {CoinBalance(), GemBalance()}), shelves},
                         })
        .Shrinks()
        .Margin({0, 34, 0, 12});
}

void ShopPopup::Start() {
    Popup::Start();
    AnalyticsManager::LogViewShop();
}

Ui::Node NotEnoughGemsPopup::Layout() {
    return Theme::Dialog({
        .title = GameText("not_enough_gems.title"),
        .ribbon = "Ui/RibbonBlue",
        .onClose = Call(&Popup::Close),
        .children =
            {
                Theme::Spotlight(Theme::Picture("Shop/Gems3", 120).Then(Motion::Pulse()), 120),
                Theme::Translated("not_enough_gems.description"),
                Theme::Button({
                    .text = GameText("not_enough_gems.shop"),
                    .icon = "Icons/Shop",
                    .onTap = Call(&NotEnoughGemsPopup::OnShopButtonPressed),
                }),
            },
    });
}

// Unlike ShopPopup::DetourFrom, this adds nothing to the shop's OnClose, so this popup does not
// come back afterwards.
void NotEnoughGemsPopup::OnShopButtonPressed() {
    Close();
    ParentScreen().OpenPopup<ShopPopup>();
}

} // namespace Orvak::Velmora
