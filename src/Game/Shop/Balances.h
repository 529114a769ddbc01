#pragma once

#include "Base/Event.h"
#include "Game/Theme/Theme.h"
#include "Pelto/Analytics/RepeatedReading.h"
#include "Pelto/Reactive/Subscription.h"

namespace Orvak::Velmora {

/// A dark plate with an icon over its left end and, if `plus` is given, a plus sign over its right.
Ui::Node CounterPlate(const Ui::Node& icon, const Ui::Node& label, Ui::ObjectRef* plus);

/// Shows a balance of the player's, and bounces when it changes. It reads the balance only when told that it may have
/// changed, so that a record it cannot read is reported once, not on every frame.
class BalanceWidget : public Engine::Component {
public:
    void OnBuyButtonPressed();

protected:
    BalanceWidget(std::string_view icon, bool opensShop) : _iconName(icon), _opensShop(opensShop) {}

    /// Throws if the record holds no number.
    [[nodiscard]] virtual int Balance() const = 0;
    /// Calls `Refresh` from now on whenever the balance may have changed.
    virtual void Follow() = 0;
    /// Reads the balance. While it cannot be read, the last one stays on show and the first failure is reported.
    void Refresh();

private:
    void OnCreated() override;
    [[nodiscard]] std::optional<int> Read();

    std::string_view _iconName;
    bool _opensShop;
    Ui::ImageRef _icon;
    Ui::LabelRef _label;
    int _shown = 0;
    Pelto::RepeatedReading _reading;
};

class BuyGemsWidget final : public BalanceWidget {
public:
    explicit BuyGemsWidget(bool opensShop = true) : BalanceWidget("Icons/Gem", opensShop) {}

private:
    [[nodiscard]] int Balance() const override;
    void Follow() override;

    Pelto::SubscriptionGroup _subscriptions;
};

class BuyCoinsWidget final : public BalanceWidget {
public:
    explicit BuyCoinsWidget(bool opensShop = true) : BalanceWidget("Icons/Coin", opensShop) {}

private:
    [[nodiscard]] int Balance() const override;
    void Follow() override;

    Connection _coinsChanged;
};

/// For a popup that asks for a price: the balance that pays it, which the backdrop would otherwise hide.
Ui::Node GemBalance();
Ui::Node CoinBalance();

} // namespace Orvak::Velmora
