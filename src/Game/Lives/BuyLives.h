#pragma once

#include "Game/Lives/CheckForFreeLives.h"
#include "Game/Tessarin/Screens/Popup.h"
#include "Game/Theme/Effects.h"

namespace Orvak::Velmora {

/// The count of lives and the time to the next. The scene must have a lives checker.
class BuyLivesWidget final : public Engine::Component {
public:
    /// On the popup that sells lives it is no button.
    explicit BuyLivesWidget(bool opensPopup = true) : _opensPopup(opensPopup) {}

    void OnBuyButtonPressed();

private:
    void OnCreated() override;
    void Show(int lives, std::string timeText, bool canBuy);

    bool _opensPopup;
    Ui::ImageRef _lifeImage;
    Ui::LabelRef _numLivesText;
    Ui::LabelRef _timeToNextLifeText;
    Ui::ObjectRef _plusImage;
    CheckForFreeLives::Subscription _subscription;
};

/// Sells a full set of lives for gems.
class BuyLivesPopup final : public Tessarin::Popup {
public:
    static constexpr std::string_view Path = "Popups/BuyLivesPopup";

    void OnRefillButtonPressed();
    void OnCloseButtonPressed();

private:
    Ui::Node Layout() override;
    void Update() override;
    void Start() override;
    void DisableRefillButton();

    Theme::ButtonRef _refillButton;
    Ui::ImageRef _refillButtonImage;
    Effects::Ref _livesParticles;
    Engine::Handle<CheckForFreeLives> _livesChecker;
};

} // namespace Orvak::Velmora
