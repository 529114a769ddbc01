/*
 * Declares the popup that sells boosters: Initialize must run before a purchase, since it sets the
 * type and the button that the purchase uses.
 */
#pragma once

#include "Game/Tessarin/Screens/Popup.h"

namespace Orvak::Tessarin {

class InGameBoosterButton;

/// Sells a pack of one booster for coins.
class BuyBoostersPopup final : public Popup {
public:
    static constexpr std::string_view Path = "Popups/BuyBoostersPopup";

    // The price of a whole pack, not of one booster.
    static int GetBoosterCost(std::string_view type);
    static int GetBoosterAmount(std::string_view type);

    /// `button` is refreshed after a purchase.
    void Initialize(std::string_view type, InGameBoosterButton& button);
    void OnBuyButtonPressed();

private:
    Ui::Node Layout() override;
    void Start() override;

    // Also the middle part of the text keys for the name and the description.
    std::string _boosterBubbleType;
    Engine::Handle<InGameBoosterButton> _boosterButton;
    Ui::ImageRef _boosterImage;
    Ui::LabelRef _boosterNameText;
    Ui::LabelRef _boosterAmountText;
    Ui::LabelRef _boosterDescriptionText;
    Ui::LabelRef _boosterPriceText;
};

} // namespace Orvak::Tessarin
