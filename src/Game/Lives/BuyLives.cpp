/*
 * Shows the lives counter and the popup that sells a refill. The widget holds no count of its own:
 * it redraws from what the scene's lives checker reports, and a tap on it opens the popup. The
 * popup embeds the same widget in a form that can't be tapped, leaves the payment to the checker,
 * and greys its button once the lives are full or a refill has gone through.
 */
#include "Game/Lives/BuyLives.h"

#include "Game/Analytics/AnalyticsManager.h"
#include "Game/Localization/GameStrings.h"
#include "Game/Save/GameDataControl.h"
#include "Game/Shop/Balances.h"
#include "Game/Shop/ShopPopup.h"
#include "Game/Tessarin/Core/Art.h"
#include "Game/Tessarin/Core/GameConfiguration.h"
#include "Game/Tessarin/Sound/SoundPlayer.h"
#include "Game/Tessarin/Widgets/AnimatedButton.h"
#include "Game/Theme/Motion.h"

#include <fmt/format.h>

namespace Orvak::Velmora {

using namespace Tessarin;

void BuyLivesWidget::OnCreated() {
    const Ui::Node heart = Theme::Picture("Icons/Heart", 40, &_lifeImage)
                               .Plus(Theme::Line({}, Theme::Outlined(16), &_numLivesText).Named("Count").Fill());
    // Without the button role no plus image is asked for, so `_plusImage` stays null and `Show`
    // skips it.
    const Ui::Node plate = CounterPlate(
        heart, Theme::Line({}, Theme::Outlined(15), &_timeToNextLifeText), _opensPopup ? &_plusImage : nullptr);
    Ui::Build(*this, _opensPopup ? Theme::Tappable(plate, [this] { OnBuyButtonPressed(); }) : plate);

    // This must come after `Ui::Build`, because `Subscribe` may call one of the two back before it
    // returns, and `Show` writes to the labels and the image. The callbacks hold `this`, and the
    // subscription kept in the widget ends them with it.
    _subscription = CheckForFreeLives::Current()->Subscribe(
        [this](TimeSpan timeLeft, int lives) {
            // The time is shown as minutes and seconds with two digits each, so 245 seconds read
            // 04:05.
            const SpanFields left = ToFields(timeLeft);
            Show(lives, fmt::format("{:02}:{:02}", left.minutes, left.seconds), lives != LivesSystem::MaxLives());
        },
        [this](int lives) { Show(lives, GameText("lives.full"), false); });
}

void BuyLivesWidget::Show(int lives, std::string timeText, bool canBuy) {
    _timeToNextLifeText->SetText(std::move(timeText));
    _numLivesText->SetText(std::to_string(lives));
    _lifeImage->SetSprite(Art::Picture(lives == 0 ? "Icons/HeartEmpty" : "Icons/Heart"));
    if (_plusImage) _plusImage->SetActive(canBuy);
}

// The whole plate takes taps, even while the plus is hidden, so a full set has to be ruled out
// here again.
void BuyLivesWidget::OnBuyButtonPressed() {
    BaseScreen* screen = BaseScreen::Current();
    if (screen && !LivesSystem::IsFull()) screen->OpenPopupOnce<BuyLivesPopup>();
}

// The price on the button is read from the same setting that the gem check and the payment use.
// The references filled here are what `Update` and the refill handler work on.
Ui::Node BuyLivesPopup::Layout() {
    const Ui::Node heart =
        Theme::Picture("Icons/Heart", 112)
            .Plus(Theme::Line(fmt::format("x{}", LivesSystem::MaxLives()), Theme::Outlined(32)).Fill())
            .Then(Motion::Pulse(1.08f, 1));
    // The embedded widget gets `false`, so that it does not offer to open the popup it already
    // stands in.
    return Theme::Dialog({
        .title = GameText("lives.title"),
        .onClose = Call(&BuyLivesPopup::OnCloseButtonPressed),
        .children =
            {
                Theme::Row(12, {Ui::Embed<BuyLivesWidget>(nullptr, false).Width(104), GemBalance()}),
                Theme::Spotlight(heart, 128).Plus(Effects::Fountain("Icons/Heart", &_livesParticles)),
                Theme::Translated("lives.description"),
                Theme::Button({
                                  .text = std::to_string(GameConfiguration::Main().LivesRefillCost),
                                  .icon = "Icons/Gem",
                                  .onTap = Call(&BuyLivesPopup::OnRefillButtonPressed),
                                  .ref = &_refillButton,
                                  .image = &_refillButtonImage,
                              })
                    .Width(180)
                    .Named("Refill"),
            },
    });
}

void BuyLivesPopup::Start() {
    Popup::Start();
    AnalyticsManager::LogViewBuyLives();
    // Kept as a handle, which `Update` tests before use, since the scene may have no checker.
    _livesChecker = CheckForFreeLives::Current();
}

// Once the button is disabled the first test ends each later call, so the count is no longer read
// and the button is greyed only once.
void BuyLivesPopup::Update() {
    // The last life may also come back by itself while the popup is open. The count is read through the checker,
    // which reports one that cannot be read once for all that look at it.
    if (!_refillButton->Interactable() || !_livesChecker) return;
    const std::optional<int> lives = _livesChecker->Lives();
    // A count that can't be read leaves the button as it is.
    if (lives && *lives >= LivesSystem::MaxLives()) DisableRefillButton();
}

// Gems that just equal the cost are enough. With fewer the player is sent to the shop and nothing
// is charged here.
void BuyLivesPopup::OnRefillButtonPressed() {
    if (GameDataControl::Instance().NumGems() < GameConfiguration::Main().LivesRefillCost) {
        AnalyticsManager::LogNoMoreLivePopup("openShop");
        return ShopPopup::DetourFrom(*this);
    }
    CheckForFreeLives* checker = CheckForFreeLives::Current();
    // If the payment does not start, there is no effect, sound or log entry, and the button stays
    // usable for another try.
    if (!checker || !checker->RefillLives()) return;
    _livesParticles->Play();
    SoundPlayer::PlaySoundFx("ReachedGoal");
    AnalyticsManager::LogNoMoreLivePopup("buyLives");
    // Disabled here and not left to the next `Update`, so that a second tap can't start another
    // payment.
    DisableRefillButton();
}

void BuyLivesPopup::OnCloseButtonPressed() {
    AnalyticsManager::LogNoMoreLivePopup("close");
    Close();
}

// The interactable flag is also what `Update` reads to know that its work is done.
void BuyLivesPopup::DisableRefillButton() {
    _refillButtonImage->SetSprite(Art::Picture("Ui/ButtonGrey"));
    _refillButton->SetInteractable(false);
}

} // namespace Orvak::Velmora
