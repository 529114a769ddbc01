#pragma once

#include "Base/Time.h"
#include "Game/Shop/Products.h"
#include "Game/Theme/Effects.h"
#include "Game/Theme/Theme.h"

namespace Orvak::Velmora {

/// A pack of gems for money.
class GemsCard final : public Engine::Component {
public:
    GemsCard(Product pack, std::string picture) : _pack(pack), _picture(std::move(picture)) {}

    void OnBuyClicked() const;

private:
    void OnCreated() override;
    void Update() override;

    Product _pack;
    std::string _picture;
    Ui::LabelRef _priceText;
};

/// Coins for gems.
class CoinsCard final : public Engine::Component {
public:
    CoinsCard(int amount, int price, std::string_view picture) : _amount(amount), _price(price), _picture(picture) {}

    void OnBuyClicked() const;

private:
    void OnCreated() override;

    int _amount;
    int _price;
    std::string_view _picture;
    Effects::Ref _coinsParticles;
};

/// The one-time bundle. It is on offer for an hour from when it is first shown, and then hides for good.
class StartingOfferSection final : public Engine::Component {
private:
    void OnCreated() override;
    void Update() override;

    DateTime _deadline; ///< On the player's wall clock.
    Ui::LabelRef _price;
    Ui::LabelRef _timer;
};

} // namespace Orvak::Velmora
