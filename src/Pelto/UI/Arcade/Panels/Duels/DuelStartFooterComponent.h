/*
 * Declares the state behind the start footer and the view that follows it. The controller offers
 * the fee and the tip as fixed strings, and the rest as observable values that its owner changes
 * through a few calls. The owner listens to the play trigger, blocks further taps, begins the
 * animation, and asks for the button again if the start fails. Which contents show is settled in
 * the middle of the fade by a callback and not by those calls directly.
 */
#pragma once

#include "Pelto/UI/Arcade/Components/TimeProgressBar.h"
#include "Pelto/UI/Arcade/Headers/ComponentControllers.h"

namespace Orvak::Pelto {
class UserPrefs;
}

namespace Orvak::Pelto::UI::Arcade {

/// The play button, which gives way to a tip and a progress bar while the duel starts.
class DuelStartFooterComponentController final : public FooterComponentControllerBase {
public:
    // Tips are numbered from 0, so the translations need the keys duel_start.tip0 to
    // duel_start.tip24. Change the two together.
    static constexpr int TipCount = 25;

    DuelStartFooterComponentController(UserPrefs& userPrefs, std::int64_t entryFee, TimeSpan startDuration);

    [[nodiscard]] const std::string& EntryFee() const { return _entryFee; }
    /// Each footer takes the next one.
    [[nodiscard]] const std::string& Tip() const { return _tip; }
    [[nodiscard]] IReadableData<bool> IsStartingDuel() const { return _isStartingDuel; }
    [[nodiscard]] IReadableData<bool> InteractableButtons() const { return _interactableButtons; }
    [[nodiscard]] IObservable<VoidObject> PlayDuelTrigger() const { return _playDuelTrigger; }
    [[nodiscard]] const auto& ProgressBar() const { return _progressBar; }
    [[nodiscard]] AnimationController& InOutAnimation() { return _inOutAnimation; }
    [[nodiscard]] IReadableData<float> InOutFade() const { return _inOutFader.Fade(); }

    // Only announces the tap; the subscriber checks the bolts and starts the duel.
    void PlayDuel() { _playDuelTrigger.Emit(); }
    void SetInteractable(bool interactable) { _interactableButtons.SetValue(interactable); }
    void BeginStartDuelAnimation();
    /// Brings the button back, also if it has not quite gone yet.
    void ReturnToPlayButton();

private:
    // Called by the fader to change the contents.
    void SwapContents();

    std::string _entryFee;
    std::string _tip;
    std::shared_ptr<TimeProgressBarController> _progressBar;
    Variable<bool> _isStartingDuel{false};
    Variable<bool> _interactableButtons{true};
    PublishSubject<VoidObject> _playDuelTrigger;
    // What the next swap will show. It is kept apart from _isStartingDuel, which changes only at
    // the swap itself.
    bool _showsTipNext = false;
    AnimationController _inOutAnimation{0, 0.25f, 0.25f};
    // Takes the animation above, so it has to be declared after it. The callback captures this, so
    // the controller must not be copied or moved to another address.
    InOutContentsFaderController _inOutFader{_inOutAnimation, Curve::Falling(0, 1), [this] { SwapContents(); }};
};

class DuelStartFooterComponent final : public ControllerView<DuelStartFooterComponentController> {
public:
    void Setup(std::shared_ptr<DuelStartFooterComponentController> controller);

private:
    void Build() override;
    void Update() override;

    Ui::ButtonRef _playButton;
    Ui::LabelRef _boltAmountLabel;
    Ui::ObjectRef _tipContainer;
    Ui::LabelRef _tipLabel;
    Engine::Handle<TimeProgressBar> _timeProgressBar;
};

} // namespace Orvak::Pelto::UI::Arcade
