/*
 * Builds the frame that menu screens share: the caller's content lies in a box under a docked row
 * of counters for lives, coins and gems, with the caller's buttons, then skills and shop, docked
 * below. The shop button's action leads back into this class, which opens the shop popup.
 */
#include "Game/Tessarin/Screens/MenuScreen.h"

#include "Game/Lives/BuyLives.h"
#include "Game/Localization/GameStrings.h"
#include "Game/Shop/Balances.h"
#include "Game/Shop/ShopPopup.h"
#include "Game/Skills/UpgradeSkillsPopup.h"

namespace Orvak::Tessarin {

using namespace Velmora;

void MenuScreen::AddMenu(const Ui::Node& content, Ui::Nodes buttons) {
    constexpr float counterWidth = 111;
    Owner().Add<CheckForFreeLives>();

    const Ui::Node counters = Theme::Row(5, {
                                                Ui::Embed<BuyLivesWidget>().Width(counterWidth).Named("Lives"),
                                                Ui::Embed<BuyCoinsWidget>().Width(counterWidth).Named("Coins"),
                                                Ui::Embed<BuyGemsWidget>().Width(counterWidth).Named("Gems"),
                                            });
    // `buttons` is the method's own copy, so it can be extended here and then moved into the
    // bottom row; after that move nothing more can be added to it.
    buttons.push_back(Ui::Spacer());
    buttons.push_back(Ui::Embed<SkillsButton>());
    buttons.push_back(Theme::MenuButton("Orange", "Icons/Shop", GameText("shop.title"), [this] {
        OnShopButtonPressed();
    }).Named("ShopButton"));
    AddContent(Ui::Box{
        .children =
            {
                content,
                counters.Dock(Ui::At::Top).Margin({0, 6}),
                Ui::Row{.padding = {10, 0, 10, 16}, .gap = 8, .children = std::move(buttons)}.Dock(Ui::At::Bottom),
            },
    });
}

void MenuScreen::OnShopButtonPressed() {
    OpenPopupOnce<ShopPopup>();
}

} // namespace Orvak::Tessarin
