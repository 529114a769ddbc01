/*
 * Shows one booster pack with its price and trades coins for it. Layout binds empty labels and an
 * image, Initialize fills them for a booster type, and a tap on the price runs OnBuyButtonPressed.
 * That either pays and adds the pack to the save, or sends the player to the shop with a callback
 * that sets the popup up again. Amounts and prices come from the game configuration through
 * PackOf, so what is shown and what is charged have one source.
 */
#include "Game/Tessarin/Popups/BuyBoostersPopup.h"

#include "Game/Localization/GameStrings.h"
#include "Game/Save/GameDataControl.h"
#include "Game/Shop/Balances.h"
#include "Game/Shop/ShopPopup.h"
#include "Game/Tessarin/Core/Art.h"
#include "Game/Tessarin/Core/GameConfiguration.h"
#include "Game/Tessarin/Hud/InGameBoosters.h"
#include "Game/Tessarin/Round/GameState.h"
#include "Game/Tessarin/Round/Playfield.h"
#include "Game/Tessarin/Screens/GameScreen.h"
#include "Game/Tessarin/Sound/SoundPlayer.h"
#include "Game/Theme/Motion.h"

namespace Orvak::Tessarin {
namespace {

struct Pack {
    int amount = 0;
    int price = 0;
};

Pack PackOf(std::string_view type) {
    using namespace PurchasableBoosterBubbleType;
    const GameConfiguration& config = GameConfiguration::Main();
    if (type == SuperAim) return {config.SuperAimBoosterAmount, config.SuperAimBoosterPrice};
    if (type == RainbowBubble) return {config.RainbowBubbleBoosterAmount, config.RainbowBubbleBoosterPrice};
    if (type == HorizontalBomb) return {config.HorizontalBombBoosterAmount, config.HorizontalBombBoosterPrice};
    // Any type not matched above gets the circle bomb's pack, so a new booster needs its own line
    // before this one.
    return {config.CircleBombBoosterAmount, config.CircleBombBoosterPrice};
}

} // namespace

int BuyBoostersPopup::GetBoosterCost(std::string_view type) {
    return PackOf(type).price;
}

int BuyBoostersPopup::GetBoosterAmount(std::string_view type) {
    return PackOf(type).amount;
}

Ui::Node BuyBoostersPopup::Layout() {
    const Ui::Node amount = Theme::Text({}, Theme::Outlined(30), &_boosterAmountText);
    const Ui::Node pack = Theme::Picture({}, 96, &_boosterImage).Plus(amount.Anchor(Ui::At::BottomRight, {22, -8}));
    return Theme::Dialog({
        .titleLabel = &_boosterNameText,
        .onClose = Call(&Popup::Close),
        .children =
            {
                Velmora::CoinBalance(),
                Theme::Spotlight(pack.Then(Motion::Pulse()), 120),
                Theme::Text({}, Theme::Body, &_boosterDescriptionText),
                Theme::Button({
                                  .icon = "Icons/Coin",
                                  .onTap = Call(&BuyBoostersPopup::OnBuyButtonPressed),
                                  .label = &_boosterPriceText,
                              })
                    .Width(180)
                    .Named("Buy"),
            },
    });
}

void BuyBoostersPopup::Start() {
    Popup::Start();
    if (GameScreen* screen = GameScreen::Current()) {
        screen->OpenTopCanvas();
        // Undoes the opening above through OnClose, so the close button and a purchase need no
        // code of their own for it. The screen is captured as a plain pointer and has to outlive
        // the popup.
        OnClose.Add([screen] { screen->CloseTopCanvas(); });
    }
}

void BuyBoostersPopup::Initialize(std::string_view type, InGameBoosterButton& button) {
    // The type and the button are kept for the purchase, which uses both, so this has to run
    // before the price can be tapped.
    _boosterBubbleType = type;
    _boosterButton = &button;
    _boosterImage->SetSprite(Art::OfBooster(type));
    _boosterNameText->SetText(GameText("buy_booster." + _boosterBubbleType + ".name"));
    _boosterDescriptionText->SetText(GameText("buy_booster." + _boosterBubbleType + ".description"));
    _boosterAmountText->SetText("x" + std::to_string(GetBoosterAmount(type)));
    _boosterPriceText->SetText(std::to_string(GetBoosterCost(type)));
}

void BuyBoostersPopup::OnBuyButtonPressed() {
    Close();
    const GameScreen* screen = GameScreen::Current();
    if (!screen) return;

    auto& save = Velmora::GameDataControl::Instance();
    const Pack pack = PackOf(_boosterBubbleType);
    // Having exactly the price is enough: 50 coins buy a pack for 50 and leave 0.
    if (pack.price > save.NumCoins()) {
        // The type and the button are copied into the callback, so the popup it receives can be
        // set up like this one.
        return Velmora::ShopPopup::DetourFrom(*this,
            [type = _boosterBubbleType, button = _boosterButton](auto& popup) { popup.Initialize(type, *button); });
    }
    save.SetNumCoins(save.NumCoins() - pack.price);
    SoundPlayer::PlaySoundFx("CoinsPopButton");
    save.SetBoosterCount(_boosterBubbleType, save.BoosterCount(_boosterBubbleType) + pack.amount);
    // Comes after the new count is saved, so that the button can show it.
    _boosterButton->UpdateUI();
    screen->Field().State().IncrementPurchasedBoosterAmount(_boosterBubbleType);
    screen->Field().State().coinsSpent += pack.price;
}

} // namespace Orvak::Tessarin
