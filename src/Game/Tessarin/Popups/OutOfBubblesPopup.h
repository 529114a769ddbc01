#pragma once

#include "Game/Tessarin/Screens/Popup.h"

namespace Orvak::Tessarin {

class GameScreen;

/// Sells a few more bubbles for gems, or gives the round up.
class OutOfBubblesPopup final : public Popup {
public:
    static constexpr std::string_view Path = "Popups/OutOfBubblesPopup";

    void SetInfo(GameScreen& screen) { _gameScreen = &screen; }
    void OnBuyButtonPressed();
    /// Does nothing while a job runs, as that may be the purchase.
    void OnQuitButtonPressed();

private:
    Ui::Node Layout() override;
    void OnPaid();

    GameScreen* _gameScreen = nullptr;
};

} // namespace Orvak::Tessarin
