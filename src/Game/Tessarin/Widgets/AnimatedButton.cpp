/*
 * Places a sound, a bounce and a short delay between a tap on the `Ui::ButtonWidget` and
 * `onClick`. A tap must pass the interactable flag and the input block before it reaches `Press`;
 * code that calls `Press` directly passes neither.
 */
#include "Game/Tessarin/Widgets/AnimatedButton.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Ui/Widgets/ButtonWidget.h"
#include "Engine/Ui/Widgets/ImageWidget.h"
#include "Game/Tessarin/Sound/SoundPlayer.h"

namespace Orvak::Tessarin {

void AnimatedButton::OnCreated() {
    Owner().Add<Ui::ButtonWidget>().Tapped.Add([this] { OnPointerClick(); });
}

void AnimatedButton::SetInteractable(bool interactable) {
    _interactable = interactable;
    // A disabled button changes its picture, so it needs none of the widget's dimming.
    auto& widget = *Owner().Get<Ui::ButtonWidget>();
    widget.SetShowsFeedback(interactable);
    widget.SetInteractable(interactable);
}

void AnimatedButton::OnPointerClick() {
    // The exchange tests and sets the block in one step. The flag is checked first, so a tap on a
    // disabled button does not set a block that no timer would clear.
    if (!_interactable || std::exchange(_blockInput, true)) return;
    Press();
    After(BlockSeconds, [this] { _blockInput = false; });
}

void AnimatedButton::Press() {
    if (!IsRunning()) return;
    SoundPlayer::PlaySoundFx("Button");
    Ui::Element& element = *Owner().Element();
    Engine::Tweens::Keyframes(*this, {{0, 0.92f}, {0.1f, 1.08f}, {0.2f, 0.98f}, {0.3f, 1}}, [&element](float scale) {
        element.feedback.scale = scale;
    }).SetUnscaled();
    // Another button may have closed this one's popup during the delay.
    After(ClickDelay, [this, &element] {
        if (element.IsInteractableInHierarchy()) onClick();
    });
}

void SpriteSwapper::Show(bool enabled) {
    Owner().Get<Ui::ImageWidget>()->SetSprite(enabled ? _enabledSprite : _disabledSprite);
}

void SpriteSwapper::SwapSprite() {
    // A sprite other than the enabled one counts as disabled, so swapping an image that shows
    // neither gives the enabled sprite.
    Show(Owner().Get<Ui::ImageWidget>()->Sprite() != _enabledSprite);
}

} // namespace Orvak::Tessarin
