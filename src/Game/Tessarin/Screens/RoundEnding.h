#pragma once

#include "Engine/Scene/Component.h"

namespace Orvak::Tessarin {

class Fox;
class GameScreen;

/// Ends a round: opens its popup after a short pause, and then saves and submits what it earned. Stopping its routines
/// calls off a popup that is still to come.
class RoundEnding final : public Engine::Component {
public:
    RoundEnding(GameScreen& screen, Fox& fox) : _screen(screen), _fox(fox) {}

    void OpenWinPopupAsync();
    void OpenPopupAfterOutOfBubbles();
    void OnOutOfBubblesQuitPressed();

private:
    GameScreen& _screen;
    Fox& _fox;
};

} // namespace Orvak::Tessarin
