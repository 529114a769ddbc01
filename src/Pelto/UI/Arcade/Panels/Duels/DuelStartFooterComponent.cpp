/*
 * Runs the footer of the start panel, which swaps a play button for a tip and a progress bar and
 * back again. A tap only emits a trigger, and the panel's controller decides whether the duel
 * starts. Starting or returning notes which contents come next and runs the fade, and SwapContents
 * then flips the flag that the view's bindings follow. The view drives the animation from Update,
 * so no swap happens unless it is updated.
 */
#include "Pelto/UI/Arcade/Panels/Duels/DuelStartFooterComponent.h"

#include "Engine/Scene/Time.h"
#include "Pelto/Core/StringUtility.h"
#include "Pelto/Core/TimeUtility.h"
#include "Pelto/Core/UserPrefs.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Arcade/Panels/Duels/DuelParts.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade {
namespace {

// Returns the tip for the stored index and stores the following one. A stored 24 shows tip24 and
// saves 25; the next call finds 25 out of range, shows tip0 and saves 1. The range check on
// reading does the wrapping, and it also catches a negative or outdated stored value.
std::string TakeNextTip(UserPrefs& userPrefs) {
    int index = userPrefs.DuelTipIndex();
    if (index < 0 || index >= DuelStartFooterComponentController::TipCount) index = 0;
    userPrefs.SetDuelTipIndex(index + 1);
    return Tr("duel_start.tip" + std::to_string(index));
}

} // namespace

DuelStartFooterComponentController::DuelStartFooterComponentController(
    UserPrefs& userPrefs, std::int64_t entryFee, TimeSpan startDuration)
    : _entryFee(StringUtility::FormatNumber(entryFee)),
      _tip(TakeNextTip(userPrefs)),
      _progressBar(std::make_shared<TimeProgressBarController>(startDuration)) {}

void DuelStartFooterComponentController::BeginStartDuelAnimation() {
    _showsTipNext = true;
    _inOutAnimation.Forward();
    // The countdown begins at the tap and not after the fade, so that it runs alongside the wait
    // for the duel.
    _progressBar->StartCountdown(TimeUtility::TimeNow());
}

// If the first swap is still to come, it reads the changed flag and leaves the button in place.
void DuelStartFooterComponentController::ReturnToPlayButton() {
    _showsTipNext = false;
    _inOutAnimation.Forward();
}

void DuelStartFooterComponentController::SwapContents() {
    // Taps were blocked when the start began. Allowing them again here means that the button is
    // usable whenever it comes back.
    SetInteractable(true);
    _isStartingDuel.SetValue(_showsTipNext);
}

void DuelStartFooterComponent::Build() {
    const Ui::Nodes label{
        Ui::Label{.text = Tr("duel_start.play"), .style = Theme::Amount},
        Theme::Figure(Theme::Emblem::Bolt, &_boltAmountLabel),
    };
    // The tap goes to the controller, so the button itself knows nothing of bolts or the duel.
    const Ui::Button play{
        .ref = &_playButton,
        .onTap = Call(&DuelStartFooterComponentController::PlayDuel),
        .style = {.color = Theme::Accent, .radius = Theme::Round},
        .gap = Theme::SmallGap,
        .children = label,
    };
    const Ui::Nodes waiting{Theme::Centered({}, Theme::Muted, &_tipLabel), Ui::Embed(&_timeProgressBar)};
    const Ui::Nodes alternatives{
        play.Height(Theme::ButtonHeight).Named("PlayDuel"),
        Ui::Column{.padding = {Theme::Gutter, Theme::Gap}, .gap = Theme::Gutter, .children = waiting}.Ref(
            &_tipContainer),
    };
    Ui::Build(*this, DuelFooter(Ui::Column{.children = alternatives}));
    // The analyser cannot follow the release of the tap action inside the button's designated initialiser.
} // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)

void DuelStartFooterComponent::Setup(std::shared_ptr<DuelStartFooterComponentController> controller) {
    if (!Rebind(std::move(controller))) return;
    // The fade covers the whole footer, so whichever contents are active at the time fade with it.
    BindOpacity(Ui::ObjectRef(&Owner()), Controller().InOutFade());
    _timeProgressBar->Setup(Controller().ProgressBar());
    _boltAmountLabel->SetText(Controller().EntryFee());
    _tipLabel->SetText(Controller().Tip());
    // The button and the tip follow the same flag in opposite senses, so one gives way exactly as
    // the other appears.
    BindInactive(_playButton, Controller().IsStartingDuel());
    BindActive(_tipContainer, Controller().IsStartingDuel());
    BindInteractable(_playButton, Controller().InteractableButtons());
}

void DuelStartFooterComponent::Update() {
    // Update can run before Setup has bound a controller.
    if (HasController()) Controller().InOutAnimation().Update(Engine::Time::Delta());
}

} // namespace Orvak::Pelto::UI::Arcade
