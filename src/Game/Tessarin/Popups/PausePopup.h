#pragma once

#include "Game/Tessarin/Screens/Popup.h"

namespace Orvak::Tessarin {

class GameScreen;

/// Continue, restart or quit, and the switches for music and sound. Input is locked while it is open.
class PausePopup final : public Popup {
public:
    static constexpr std::string_view Path = "Popups/PausePopup";

    void OnContinueButtonPressed();
    void OnRestartButtonPressed();
    void OnQuitButtonPressed();

private:
    Ui::Node Layout() override;
    /// Asks first; giving up a numbered level costs a life.
    void GiveUp(std::string_view questionKey, std::function<void(GameScreen&)> action);
};

/// Asks whether the player really wants to give the round up. Closing it means no.
class QuitGamePopup final : public Popup {
public:
    static constexpr std::string_view Path = "Popups/QuitGamePopup";

    void SetInfo(std::string primaryText, std::string secondaryText, bool showLoseLife, Theme::Action onAccept);
    void OnAcceptButtonPressed();

private:
    Ui::Node Layout() override;

    Ui::LabelRef _primaryText;
    Ui::LabelRef _secondaryText;
    Ui::ObjectRef _brokenHeart;
    Theme::Action _onAcceptAction;
};

} // namespace Orvak::Tessarin
