#pragma once

#include "Game/Tessarin/Screens/Popup.h"

namespace Orvak::Velmora {

/// Sells gems for money and for ads, and coins for gems.
class ShopPopup final : public Tessarin::Popup {
public:
    static constexpr std::string_view Path = "Popups/ShopPopup";

    /// For a popup whose price the player cannot pay: closes it and opens the shop. When the shop closes, a new popup
    /// of its kind opens, and is passed to `onReopened`.
    template <class T>
    static void DetourFrom(T& popup, std::type_identity_t<std::function<void(T&)>> onReopened = {}) {
        Tessarin::BaseScreen& screen = popup.ParentScreen();
        popup.Close();
        screen.OpenPopup<ShopPopup>([&screen, onReopened](ShopPopup& shop) {
            shop.OnClose.Add([&screen, onReopened] { screen.OpenPopup<T>(onReopened); });
        });
    }

private:
    Ui::Node Layout() override;
    void Start() override;
};

/// Leads from the crab's offer to the shop.
class NotEnoughGemsPopup final : public Tessarin::Popup {
public:
    static constexpr std::string_view Path = "Popups/NotEnoughGemsPopup";

    void OnShopButtonPressed();

private:
    Ui::Node Layout() override;
};

} // namespace Orvak::Velmora
