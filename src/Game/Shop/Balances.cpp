/*
 * Shows the player's gems or coins on a small plate whose icon bounces when the number changes.
 * The base widget builds the plate and compares old with new, while its subclasses supply the
 * number and a subscription that calls back into Refresh. Reads go through the RepeatedReading, so
 * a balance that cannot be read leaves the previous number standing.
 */
#include "Game/Shop/Balances.h"

#include "Base/Text.h"
#include "Engine/Animation/Tweens.h"
#include "Game/Save/GameDataControl.h"
#include "Game/Shop/ShopPopup.h"
#include "Pelto/Account/CloudAccount.h"
#include "Pelto/PeltoSDK.h"

namespace Orvak::Velmora {
namespace {

constexpr float PlainWidth = 104;

} // namespace

// `plus` both chooses the layout and receives the picture's reference: with it the right padding
// grows from 10 to 22 to leave room for the sign.
Ui::Node CounterPlate(const Ui::Node& icon, const Ui::Node& label, Ui::ObjectRef* plus) {
    return Ui::Box{
        .children =
            {
                Theme::Panel("Ui/Pill", {25, 0, plus ? 22.0f : 10.0f, 1}, label).Height(28).Margin({12, 0, 3, 0}),
                icon.Span(Ui::At::Left, Ui::At::Left).Offset({18, 0}),
                plus ? Theme::Picture("Ui/Plus", 25).Anchor(Ui::At::Right).Ref(plus) : Ui::Node(),
            },
    }
        .Height(40);
}

void BalanceWidget::OnCreated() {
    // Read before the plate is built, because the label starts with this number. An unreadable
    // balance starts as 0.
    _shown = Read().value_or(0);
    Ui::ObjectRef plus;
    const Ui::Node plate = CounterPlate(Theme::Picture(_iconName, 37, &_icon),
        Theme::Line(Text::Thousands(_shown), Theme::Outlined(15), &_label), _opensShop ? &plus : nullptr);
    Ui::Build(*this, _opensShop ? Theme::Tappable(plate, [this] { OnBuyButtonPressed(); }) : plate);
    // Must follow the build: the gem subscription can call Refresh at once, and that uses the
    // label and the icon.
    Follow();
}

void BalanceWidget::Refresh() {
    const std::optional<int> balance = Read();
    // The exchange stores the new balance and yields the old one. With 120 on show and 150 read,
    // 120 is compared with 150 and the label changes; a second call compares 150 with 150 and
    // stops here.
    if (!balance || std::exchange(_shown, *balance) == *balance) return;
    _label->SetText(Text::Thousands(_shown));
    Engine::Tweens::Complete(*_icon);
    Engine::Tweens::PunchScale(_icon->Owner(), {0.4f, 0.4f}, 0.5f, 6);
}

std::optional<int> BalanceWidget::Read() {
    return _reading([this] { return Balance(); });
}

void BalanceWidget::OnBuyButtonPressed() {
    if (auto* screen = Tessarin::BaseScreen::Current()) screen->OpenPopupOnce<ShopPopup>();
}

int BuyGemsWidget::Balance() const {
    // The account publishes a snapshot only once its bank could be read, so this never throws.
    return Pelto::PeltoSDK::Instance().CloudAccount().Snapshot().Value().Bank.HardCurrency;
}

void BuyGemsWidget::Follow() {
    // A variable delivers its value at once, and that value is already on show.
    Pelto::PeltoSDK::Instance().CloudAccount().Snapshot().Subscribe([this] { Refresh(); }).AddTo(_subscriptions);
}

int BuyCoinsWidget::Balance() const {
    return GameDataControl::Instance().NumCoins();
}

void BuyCoinsWidget::Follow() {
    _coinsChanged = GameDataControl::Instance().OnCoinsChanged.Connect([this] { Refresh(); });
}

Ui::Node GemBalance() {
    return Ui::Embed<BuyGemsWidget>(nullptr, false).Width(PlainWidth).Named("GemBalance");
}

Ui::Node CoinBalance() {
    return Ui::Embed<BuyCoinsWidget>(nullptr, false).Width(PlainWidth).Named("CoinBalance");
}

} // namespace Orvak::Velmora
