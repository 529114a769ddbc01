/*
 * Fills a row with one picture for each goal, marked with its amount or with a tick or cross. Both
 * loops hand their goals to AddGoal, which only appends, so filling the same row twice shows the
 * goals twice.
 */
#include "Game/Tessarin/Popups/GoalItems.h"

#include "Game/Tessarin/Core/Art.h"
#include "Game/Theme/Motion.h"
#include "Game/Theme/Theme.h"

namespace Orvak::Tessarin {
namespace {

void AddGoal(Engine::Object& goalGroup, Engine::Sprite picture, float size, const Ui::Node& mark) {
    // Counted before the append, so the goals pop in one after another: the first at 0.2, the
    // third at 0.4.
    const float delay = 0.2f + 0.1f * static_cast<float>(goalGroup.Children().size());
    const Ui::Node item = Ui::Image{.sprite = std::move(picture)}.Size(size).Named("Goal");
    Ui::Append(goalGroup, item.Plus(mark.Anchor(Ui::At::BottomRight, {8, -6})).Then(Motion::PopIn(delay)));
}

} // namespace

Ui::Node GoalsPanel(Engine::Handle<Engine::Object>* goalGroup) {
    return Theme::Panel("Ui/Inset", {10, 5, 10, 12},
        Ui::Column{
            .gap = 3,
            .children =
                {
                    Theme::Translated("goals.title", Theme::Body.WithSize(15)),
                    Theme::Row(14, {}).Ref(goalGroup),
                },
        });
}

void AddGoalItems(
    Engine::Object& goalGroup, std::span<const LevelGoal> goals, std::span<const ColorBubbleType> colors) {
    for (const LevelGoal& goal : goals)
        AddGoal(goalGroup, Art::Of(goal, colors), 46, Theme::Text(std::to_string(goal.Amount()), Theme::Outlined(18)));
}

void AddEndGameGoalWidgets(Engine::Object& goalGroup, std::span<const LevelGoal> goals, const GameState& state) {
    for (const LevelGoal& goal : goals) {
        // One word both picks the icon and names the node.
        const std::string mark = goal.IsComplete(state) ? "Tick" : "Cross";
        AddGoal(goalGroup, Art::Of(goal), 40, Theme::Picture("Icons/" + mark, 24).Named(mark));
    }
}

} // namespace Orvak::Tessarin
