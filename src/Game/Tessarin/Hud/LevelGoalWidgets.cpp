/*
 * Shows the goals of a level as a row of small counters driven by game events. LevelGoalsWidget
 * creates one widget per goal, chosen by the goal's kind, and from then on each widget listens for
 * its own events. Most count down through CountDown until a tick replaces the number, while the
 * ticket widget counts up and never shows a tick.
 */
#include "Game/Tessarin/Hud/LevelGoalWidgets.h"

#include "Game/Tessarin/Core/Overloaded.h"
#include "Game/Tessarin/Hud/HudStyle.h"
#include "Game/Tessarin/Sound/SoundPlayer.h"

namespace Orvak::Tessarin {

using namespace Engine;

void LevelGoalWidget::OnCreated() {
    Ui::Build(*this, Ui::Column{.gap = -2,
                         .align = Ui::Align::Center,
                         .children =
                             {
                                 Ui::Image{.ref = &_image, .sprite = Art::Of(_goal)}.Size(31),
                                 Ui::Box{.align = Ui::Align::Center,
                                     .children =
                                         {
                                             Ui::Label{.ref = &_text, .style = Theme::Heading.WithSize(15)},
                                             Ui::Image{.sprite = Art::Picture("Icons/Tick")}
                                                 .Size(21)
                                                 .Anchor(Ui::At::Center)
                                                 .Ref(&_tickImage)
                                                 .Named("Tick")
                                                 .Hidden(),
                                         }}
                                     .Height(18),
                             }}
                         .MinWidth(34)
                         .Named("Goal"));
    ShowNumber(_remaining);
}

void LevelGoalWidget::ShowNumber(int number) {
    _text->SetText(std::to_string(number));
}

void LevelGoalWidget::CountDown(int amount) {
    // An active tick means the goal is already met. Returning here keeps later events from
    // replaying the sound and the animation.
    if (_tickImage->IsActive()) return;
    // One event can bring more than is needed: with 2 remaining and 3 collected the number stops
    // at 0, not -1.
    _remaining = std::max(_remaining - amount, 0);
    ShowNumber(_remaining);
    HudStyle::Punch(_image->Owner());
    if (_remaining > 0) return;

    SoundPlayer::PlaySoundFx("ReachedGoal");
    _text->Owner().SetActive(false);
    _tickImage->SetActive(true);
    _tickImage->SetScale(2.5f);
    Tweens::Scale(*_tickImage, 1, 0.35f).SetEase(Ease::OutBack);
}

void CollectTicketsGoalWidget::HandleEvent(const TicketCollectedEvent& event) {
    // Both sums grow together, so the shown number does not change until a ticket lands. After 5
    // are collected and 2 of them arrive, it reads 5 - 3 = 2. A ticket must therefore be reported
    // as collected before it is reported as arrived.
    _totalTickets += event.Amount;
    _arrivingTickets += event.Amount;
}

void CollectTicketsGoalWidget::HandleEvent(const TicketArrivedEvent& event) {
    _arrivingTickets -= event.Amount;
    ShowNumber(_totalTickets - _arrivingTickets);
    HudStyle::Punch(Image().Owner());
    SoundPlayer::PlaySoundFx("StarProgressBar");
}

void LevelGoalsWidget::OnCreated() {
    Ui::Build(*this,
        Ui::Box{.children =
                    {
                        Ui::Image{.sprite = Art::Picture("Ui/HudPanel"), .fit = Ui::Fit::Sliced, .borderScale = 0.7f}
                            .Fill(),
                        Ui::Row{.padding = {10, 4, 10, 5}, .gap = 4, .justify = Ui::Justify::Center}.Ref(&_row),
                    }}
            .MinWidth(68)
            .Named("Goals"));
}

void LevelGoalsWidget::Initialize(const std::vector<LevelGoal>& goals) {
    _row->DestroyChildren();
    // The old ticket widget goes with the row's children, so its handle is cleared and is set
    // again only if the new goals include tickets.
    _tickets = nullptr;
    for (const LevelGoal& goal : goals) {
        Match(
            goal.kind, [&](CollectBubblesGoal kind) { Ui::Create<CollectBubblesGoalWidget>(*_row, goal, kind.Type); },
            [&](CollectRandomBubblesGoal kind) {
                // The widget compares colours with those in the events, so it needs the colour
                // that was drawn for the random goal.
                Ui::Create<CollectBubblesGoalWidget>(*_row, goal, kind.ConcreteType);
            },
            [&](CollectCollectablesGoal kind) { Ui::Create<CollectCollectablesGoalWidget>(*_row, goal, kind.Type); },
            [&](CollectLeavesGoal) { Ui::Create<CollectLeavesGoalWidget>(*_row, goal); },
            [&](CollectTicketsGoal) { _tickets = &Ui::Create<Tessarin::CollectTicketsGoalWidget>(*_row, goal); });
    }
}

} // namespace Orvak::Tessarin
