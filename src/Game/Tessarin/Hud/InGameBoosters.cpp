/*
 * Runs the row of booster buttons at the bottom of the HUD. The widget creates one button per
 * purchasable booster; each starts locked and opens after its own delay if the level allows it. A
 * tap either spends a booster from the save and applies it to the round, or opens the shop when
 * none is left. UpdateUI derives the whole look from the save and the round, so it can be called
 * after any change.
 */
#include "Game/Tessarin/Hud/InGameBoosters.h"

#include "Game/Save/GameDataControl.h"
#include "Game/Tessarin/Hud/HudStyle.h"
#include "Game/Tessarin/Launcher/PlayerBubbles.h"
#include "Game/Tessarin/Launcher/Shooter.h"
#include "Game/Tessarin/Popups/BuyBoostersPopup.h"
#include "Game/Tessarin/Round/GameState.h"
#include "Game/Tessarin/Round/Playfield.h"
#include "Game/Tessarin/Screens/GameScreen.h"

namespace Orvak::Tessarin {

using namespace Engine;
using Velmora::GameDataControl;

void InGameBoosterButton::OnCreated() {
    // Shared by the amount badge and the plus sign, which take the same corner in turn.
    constexpr Vec2 badgeOffset{4, -2};
    const Ui::Node amount = Ui::Image{.sprite = Art::Picture("Ui/Badge"),
        .children = {
            Ui::Label{.ref = &_amountText, .style = Theme::Outlined(12), .align = TextAlign::Center, .fit = true}
                .Margin({3, 0, 3, 2}),
        }};
    Ui::Build(
        *this, Ui::Box{.children =
                           {
                               Ui::Image{.sprite = Art::Picture("Ui/BoosterSlotLocked")}
                                   .Ref(&_lockedBackgroundImage)
                                   .Named("Locked"),
                               Ui::Image{.sprite = Art::Picture("Ui/BoosterSlot"),
                                   .children =
                                       {
                                           Ui::Image{.sprite = Art::OfBooster(_boosterBubbleType)}.Size(40).Anchor(
                                               Ui::At::Center, {0, 1}),
                                           amount.Size(23).Anchor(Ui::At::BottomRight, badgeOffset).Ref(&_amountImage),
                                           Ui::Image{.sprite = Art::Picture("Ui/Plus")}
                                               .Size(23)
                                               .Anchor(Ui::At::BottomRight, badgeOffset)
                                               .Ref(&_moreImage)
                                               .Named("More"),
                                       }}
                                   .Ref(&_normalBackgroundImage)
                                   .Hidden(),
                           }}
                   .Size(56)
                   .OnTap([this] { OnButtonPressed(); })
                   .Named(std::string(_boosterBubbleType)));
    // Started after the build, because the routine uses the pictures that the build has just
    // filled in.
    StartRoutine(PlayUnlockAnimation());
}

// A booster is locked if the level does not offer it. In relax mode it also locks after its first
// use in the round.
bool InGameBoosterButton::IsLocked() const {
    const Playfield& field = _gameScreen.Field();
    return !field.Info().OffersBooster(_boosterBubbleType) ||
           (field.Info().IsRelaxMode() && field.State().GetUsedBoosterAmount(_boosterBubbleType) > 0);
}

Task<> InGameBoosterButton::PlayUnlockAnimation() {
    constexpr float shakeDuration = 0.5f;
    co_await RealSeconds(_unlockDelay);
    // Things may have changed during the wait. If a reset or a tap has already opened the button,
    // a second reveal would be out of place.
    if (IsLocked() || _normalBackgroundImage->IsActive()) co_return;
    Tweens::ShakeScale(*_lockedBackgroundImage, shakeDuration, 0.35f);
    co_await RealSeconds(shakeDuration);
    // Swaps the pictures once the shake is over. The punch then goes to the normal one, which is
    // visible from here on.
    UpdateUI();
    HudStyle::Punch(*_normalBackgroundImage);
}

void InGameBoosterButton::UpdateUI() {
    const int count = GameDataControl::Instance().BoosterCount(_boosterBubbleType);
    _lockedBackgroundImage->SetActive(IsLocked());
    _normalBackgroundImage->SetActive(!IsLocked());
    _amountText->SetText(std::to_string(count));
    // Exactly one of the two marks shows: the amount while some are left, the plus sign at zero.
    _amountImage->SetActive(count > 0);
    _moreImage->SetActive(count <= 0);
}

void InGameBoosterButton::OnButtonPressed() {
    const Playfield& field = _gameScreen.Field();
    const PlayerBubbles& deck = field.Deck();
    const bool isSuperAim = _boosterBubbleType == PurchasableBoosterBubbleType::SuperAim;
    // Nothing may be spent when the shot can no longer be helped: no bubbles left, or the closing
    // sequence under way.
    if (IsLocked() || !deck.HasBubblesLeftToShoot() || deck.IsPlayingEndGameSequence()) return;
    // Super aim lasts beyond the tap, so a second one while it is on would be wasted.
    if (isSuperAim && field.Shooter().IsSuperAimEnabled()) return;

    GameDataControl& save = GameDataControl::Instance();
    if (const int count = save.BoosterCount(_boosterBubbleType); count <= 0) {
        _gameScreen.OpenPopup<BuyBoostersPopup>(
            [this](BuyBoostersPopup& popup) { popup.Initialize(_boosterBubbleType, *this); });
    } else if (isSuperAim || !deck.IsSpecialBubbleActive()) {
        // Reached with at least one in stock. A bubble booster is refused while a special bubble
        // is active, and then nothing is spent; super aim is exempt. With 3 in stock, the save
        // goes to 2 and the round's use count rises by one.
        _gameScreen.ApplyBooster(_boosterBubbleType);
        save.SetBoosterCount(_boosterBubbleType, count - 1);
        field.State().IncrementUsedBoosterAmount(_boosterBubbleType);
    }
    // Refreshes in all cases that get this far. In relax mode it is also what locks the button
    // after use, as the use count is now above zero.
    UpdateUI();
}

void InGameBoostersWidget::OnCreated() {
    Ui::Build(*this, Ui::Row{.gap = 9});
    float unlockDelay = 2;
    for (const std::string_view type : PurchasableBoosterBubbleType::Values) {
        // The delays grow from button to button, 2 seconds, then 2.5, then 3, so that they open
        // one after another.
        _buttons.push_back(&Ui::Create<InGameBoosterButton>(Owner(), _gameScreen, type, unlockDelay));
        unlockDelay += 0.5f;
    }
}

void InGameBoostersWidget::Reset() {
    // Shows the new level's state at once, without the unlock animation.
    for (InGameBoosterButton* button : _buttons) button->UpdateUI();
}

} // namespace Orvak::Tessarin
