#pragma once

#include "Engine/Ui/Ui.h"

namespace Orvak::Tessarin {

class GameScreen;

/// Uses one of the player's boosters, or offers to buy some when none is left.
class InGameBoosterButton final : public Engine::Component {
public:
    /// The button shows a lock for `unlockDelay` seconds.
    InGameBoosterButton(GameScreen& gameScreen, std::string_view type, float unlockDelay)
        : _gameScreen(gameScreen), _boosterBubbleType(type), _unlockDelay(unlockDelay) {}

    /// The level does not offer the booster, or it has had its one use of a relax round.
    [[nodiscard]] bool IsLocked() const;
    void UpdateUI();
    void OnButtonPressed();

private:
    void OnCreated() override;
    Task<> PlayUnlockAnimation();

    GameScreen& _gameScreen;
    std::string_view _boosterBubbleType;
    float _unlockDelay;
    Ui::ObjectRef _normalBackgroundImage;
    Ui::ObjectRef _lockedBackgroundImage;
    Ui::ObjectRef _moreImage;
    Ui::ObjectRef _amountImage;
    Ui::LabelRef _amountText;
};

/// The row of the four booster buttons.
class InGameBoostersWidget final : public Engine::Component {
public:
    explicit InGameBoostersWidget(GameScreen& gameScreen) : _gameScreen(gameScreen) {}

    /// For a new round in the same scene.
    void Reset();

private:
    void OnCreated() override;

    GameScreen& _gameScreen;
    std::vector<InGameBoosterButton*> _buttons;
};

} // namespace Orvak::Tessarin
