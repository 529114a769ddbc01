/*
 * Offers extra bubbles for gems, or ends the round. SetInfo has to give the popup its screen
 * before a button is tapped, since both outcomes work through that pointer. A purchase goes from
 * the gem check through a payment job to OnPaid, which counts the bundle and lets the round
 * continue; too few gems lead to the shop instead.
 */
#include "Game/Tessarin/Popups/OutOfBubblesPopup.h"

#include "Game/Localization/GameStrings.h"
#include "Game/Save/GameDataControl.h"
#include "Game/Shop/Balances.h"
#include "Game/Shop/GemPayment.h"
#include "Game/Shop/ShopPopup.h"
#include "Game/Tessarin/Core/GameConfiguration.h"
#include "Game/Tessarin/Round/Playfield.h"
#include "Game/Tessarin/Screens/GameScreen.h"
#include "Game/Tessarin/Shot/GameLogic.h"
#include "Game/Theme/Motion.h"
#include "Pelto/Core/JobRunner.h"
#include "Pelto/PeltoSDK.h"

namespace Orvak::Tessarin {
namespace {

using Velmora::GameDataControl;

// Read from the save at each call, so the label, the check and the payment share one source.
int Price() {
    return GameDataControl::Instance().CurrentSkillMultiplier<int>(Velmora::SkillType::SaveMe);
}

} // namespace

Ui::Node OutOfBubblesPopup::Layout() {
    const std::string bubbles = std::to_string(GameConfiguration::Main().NumExtraBubbles);
    const Ui::Node amount = Theme::Text("+ " + bubbles, Theme::Outlined(32)).Anchor(Ui::At::BottomRight, {30, -6});
    return Theme::Dialog({
        .title = GameText("out_of_bubbles.title"),
        .children =
            {
                Velmora::GemBalance(),
                Theme::Spotlight(Theme::Picture("Icons/Bubbles", 104).Plus(amount).Then(Motion::Pulse()), 120),
                Theme::Text(GameText("out_of_bubbles.add_x_bubbles", {{"bubbles", bubbles}})),
                Theme::Row(10,
                    {
                        Theme::Button({
                                          .text = GameText("out_of_bubbles.give_up"),
                                          .color = "Red",
                                          .onTap = Call(&OutOfBubblesPopup::OnQuitButtonPressed),
                                      })
                            .Grow()
                            .Named("GiveUp"),
                        Theme::Button({
                                          .text = std::to_string(Price()),
                                          .icon = "Icons/Gem",
                                          .onTap = Call(&OutOfBubblesPopup::OnBuyButtonPressed),
                                      })
                            .Grow()
                            .Named("Buy"),
                    }),
            },
    });
}

void OutOfBubblesPopup::OnBuyButtonPressed() {
    // Gems equal to the price suffice: 10 gems pay a price of 10.
    if (GameDataControl::Instance().NumGems() < Price()) {
        // A popup starts without a screen, so the callback hands over the one copied from here.
        return Velmora::ShopPopup::DetourFrom(*this, [screen = _gameScreen](OutOfBubblesPopup& popup) {
            popup.SetInfo(*screen);
            screen->OpenTopCanvas();
        });
    }
    // The job may end after the popup is gone; the handle then tests false and OnPaid is not
    // called.
    const auto onPaid = [popup = Engine::Handle(this)] {
        if (popup) popup->OnPaid();
    };
    Velmora::GemPayment{.jobId = "buy_more_bubbles", .price = Price(), .onPaid = onPaid}.Run();
}

void OutOfBubblesPopup::OnPaid() {
    Close();
    ++_gameScreen->Field().State().purchasedPlus5BubblesBundles;
    _gameScreen->Field().Logic().ContinueGame();
}

void OutOfBubblesPopup::OnQuitButtonPressed() {
    // Otherwise the round could be given up while its extra bubbles are being paid for.
    if (Pelto::PeltoSDK::Instance().JobRunner().IsBusy()) return;
    Close();
    _gameScreen->OnOutOfBubblesQuitPressed();
}

} // namespace Orvak::Tessarin
