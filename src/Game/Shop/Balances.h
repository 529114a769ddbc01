#pragma once

#include "Game/Theme/Theme.h"

namespace Orvak::Velmora {

/// A dark plate with an icon over its left end and, if `plus` is given, a plus sign over its right.
Ui::Node CounterPlate(const Ui::Node& icon, const Ui::Node& label, Ui::ObjectRef* plus);

/// Shows a balance of the player's, and bounces when it changes.
class BalanceWidget : public Engine::Component {
public:
    void OnBuyButtonPressed();

protected:
    BalanceWidget(std::string_view icon, bool opensShop) : _iconName(icon), _opensShop(opensShop) {}

    [[nodiscard]] virtual int Balance() const = 0;

private:
    void OnCreated() override;
    void Update() override;

    std::string_view _iconName;
    bool _opensShop;
    Ui::ImageRef _icon;
    Ui::LabelRef _label;
    int _shown = 0;
};

class BuyGemsWidget final : public BalanceWidget {
public:
    explicit BuyGemsWidget(bool opensShop = true) : BalanceWidget("Icons/Gem", opensShop) {}

private:
    [[nodiscard]] int Balance() const override;
};

class BuyCoinsWidget final : public BalanceWidget {
public:
    explicit BuyCoinsWidget(bool opensShop = true) : BalanceWidget("Icons/Coin", opensShop) {}

private:
    [[nodiscard]] int Balance() const override;
};

/// For a popup that asks for a price: the balance that pays it, which the backdrop would otherwise hide.
Ui::Node GemBalance();
Ui::Node CoinBalance();

} // namespace Orvak::Velmora
