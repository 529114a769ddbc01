#pragma once

#include "Engine/Scene/Component.h"

namespace Orvak::Velmora {
struct EndGameRewards;
} // namespace Orvak::Velmora

namespace Orvak::Tessarin {

class EndGamePopup;
class Fox;
class GameScreen;
class LosePopup;
class RelaxResultsPopup;
class WinPopup;

/// Ends a round: opens its popup after a short pause, and then saves and submits what it earned. Stopping its routines
/// calls off a popup that is still to come.
class RoundEnding final : public Engine::Component {
public:
    RoundEnding(GameScreen& screen, Fox& fox) : _screen(screen), _fox(fox) {}

    void OpenWinPopupAsync();
    void OpenPopupAfterOutOfBubbles();
    void OnOutOfBubblesQuitPressed();

private:
    void OpenLosePopup();
    void OpenRelaxResultsPopupAsync();
    void OnWinPopupOpened(WinPopup& popup);
    void OnLosePopupOpened(LosePopup& popup);
    void OnRelaxResultsOpened(RelaxResultsPopup& popup);
    void PayOut(EndGamePopup& popup, const Velmora::EndGameRewards& rewards);

    GameScreen& _screen;
    Fox& _fox;
};

} // namespace Orvak::Tessarin
