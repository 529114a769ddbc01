/*
 * Runs a popup from creation to destruction: the subclass's layout grows and fades in, Start
 * announces it and lowers the music, and Close shrinks it away and destroys the owner after a
 * delay. OnDestroyed restores the music once the parent screen has no other popup open.
 */
#include "Game/Tessarin/Screens/Popup.h"

#include "Engine/Animation/Tweens.h"
#include "Game/Tessarin/Sound/MusicPlayer.h"
#include "Game/Tessarin/Sound/SoundPlayer.h"

namespace Orvak::Tessarin {

using namespace Engine;

void Popup::OnCreated() {
    _parentScreen = BaseScreen::Current();
    _window = &Ui::Append(Owner(), Layout().AlignSelf(Ui::Align::Center).Opacity(0));
    _window->SetScale(0.6f);
    Tweens::Scale(*_window, 1, 0.35f).SetEase(Ease::OutBack);
    Tweens::Fade(*_window->Element(), 1, 0.15f);
}

Theme::Action Popup::Bind(void (Popup::*method)()) {
    return [this, method] { (this->*method)(); };
}

void Popup::Start() {
    OnOpen();
    SoundPlayer::PlaySoundFx("PopupOpenButton");
    MusicPlayer::SetMusicVolume(MusicPlayer::EVolumeLevel::Decreased);
}

void Popup::Close() {
    if (std::exchange(_closed, true)) return;
    OnClose();
    ParentScreen().ClosePopup(*this);
    SoundPlayer::PlaySoundFx("PopupClose");

    Owner().Element()->SetInteractable(false);
    Owner().Element()->SetBlocksInput(false);
    // A popup closed within 0.35 seconds is still growing, and that tween would pull against the
    // closing ones.
    Tweens::Kill(*_window);
    Tweens::Scale(*_window, 0.7f, 0.2f).SetEase(Ease::InBack);
    Tweens::Fade(*_window->Element(), 0, 0.2f).SetEase(Ease::InQuad);
    // The delay of 0.5 seconds outlasts the 0.2 second tweens, so the window has faded out before
    // it is destroyed.
    Owner().Destroy(CloseSeconds);
}

void Popup::OnDestroyed() {
    // A popup that was never closed goes down with its scene.
    if (_closed && _parentScreen && !_parentScreen->HasOpenPopup())
        MusicPlayer::SetMusicVolume(MusicPlayer::EVolumeLevel::Normal);
}

} // namespace Orvak::Tessarin
