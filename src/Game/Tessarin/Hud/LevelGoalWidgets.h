#pragma once

#include "Engine/Ui/Ui.h"
#include "Game/Tessarin/Core/EventManager.h"
#include "Game/Tessarin/Levels/LevelGoal.h"
#include "Game/Tessarin/Round/GameplayEvents.h"

namespace Orvak::Tessarin {

/// A goal's picture and its number.
class LevelGoalWidget : public Engine::Component {
public:
    [[nodiscard]] Ui::ImageWidget& Image() const { return *_image; }

protected:
    explicit LevelGoalWidget(const LevelGoal& goal) : _goal(goal), _remaining(goal.Amount()) {}

    void ShowNumber(int number);
    /// Shows a tick once nothing remains.
    void CountDown(int amount);

private:
    void OnCreated() final;

    LevelGoal _goal;
    int _remaining;
    Ui::ImageRef _image;
    Ui::ObjectRef _tickImage;
    Ui::LabelRef _text;
};

/// Counts down with the events that report its type of thing.
template <class CollectedEvent>
class TypedGoalWidget final : public LevelGoalWidget, EventListener<CollectedEvent> {
public:
    using Type = decltype(CollectedEvent::Type);

    TypedGoalWidget(const LevelGoal& goal, Type type) : LevelGoalWidget(goal), _type(type) {}

private:
    void HandleEvent(const CollectedEvent& event) override {
        if (event.Type == _type) CountDown(event.Amount);
    }

    Type _type;
};

using CollectBubblesGoalWidget = TypedGoalWidget<BubblesCollectedEvent>;
using CollectCollectablesGoalWidget = TypedGoalWidget<CollectablesCollectedEvent>;

class CollectLeavesGoalWidget final : public LevelGoalWidget, EventListener<LeavesCollectedEvent> {
public:
    explicit CollectLeavesGoalWidget(const LevelGoal& goal) : LevelGoalWidget(goal) {}

private:
    void HandleEvent(const LeavesCollectedEvent& event) override { CountDown(event.Amount); }
};

/// Counts the tickets of a relax round, each when it has flown here.
class CollectTicketsGoalWidget final : public LevelGoalWidget,
                                       EventListener<TicketCollectedEvent>,
                                       EventListener<TicketArrivedEvent> {
public:
    explicit CollectTicketsGoalWidget(const LevelGoal& goal) : LevelGoalWidget(goal) {}

private:
    void HandleEvent(const TicketCollectedEvent& event) override;
    void HandleEvent(const TicketArrivedEvent& event) override;

    int _totalTickets = 0;
    int _arrivingTickets = 0;
};

/// The level's goals, side by side and in their order.
class LevelGoalsWidget final : public Engine::Component {
public:
    /// Replaces the goals that were shown. Random goals must have their colours.
    void Initialize(const std::vector<LevelGoal>& goals);

    /// Null outside relax mode.
    [[nodiscard]] Tessarin::CollectTicketsGoalWidget* CollectTicketsGoalWidget() const { return _tickets.Get(); }

private:
    void OnCreated() override;

    Ui::ObjectRef _row;
    Engine::Handle<Tessarin::CollectTicketsGoalWidget> _tickets;
};

} // namespace Orvak::Tessarin
