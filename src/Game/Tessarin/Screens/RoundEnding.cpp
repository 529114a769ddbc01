#include "Game/Tessarin/Screens/RoundEnding.h"

#include "Game/Tessarin/Scenery/Fox.h"
#include "Game/Tessarin/Screens/GameScreen.h"

namespace Orvak::Tessarin {

void RoundEnding::OpenWinPopupAsync() {
    _fox.PlayHappyAnimation();
    _screen.LockInput();
}

void RoundEnding::OpenPopupAfterOutOfBubbles() {}

void RoundEnding::OnOutOfBubblesQuitPressed() {
    _fox.PlaySadAnimation();
}

} // namespace Orvak::Tessarin
