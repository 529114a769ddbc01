/*
 * Assembles the HUD of a round and keeps it in step with the playfield. OnCreated builds the tree,
 * then subscribes to the round's signals: scoring refreshes the score, a released ticket flies to
 * its counter, and a newly built level resets the widgets. The top bar also acts back on the board
 * by limiting how high it may scroll. The widgets are reached through references that the build
 * fills in, so nothing here may use them earlier.
 */
#include "Game/Tessarin/Hud/GameHud.h"

#include "Engine/World/Camera.h"
#include "Game/Localization/GameStrings.h"
#include "Game/Tessarin/Board/GameScroll.h"
#include "Game/Tessarin/Core/ObjectPool.h"
#include "Game/Tessarin/Hud/GameUi.h"
#include "Game/Tessarin/Hud/HudStyle.h"
#include "Game/Tessarin/Hud/InGameBoosters.h"
#include "Game/Tessarin/Hud/LauncherControls.h"
#include "Game/Tessarin/Hud/LevelCompletedBanner.h"
#include "Game/Tessarin/Hud/LevelGoalWidgets.h"
#include "Game/Tessarin/Round/Playfield.h"
#include "Game/Tessarin/Screens/GameScreen.h"
#include "Game/Tessarin/Shot/GameLogic.h"
#include "Game/Tessarin/Tickets/FlyingTicket.h"
#include "Pelto/UI/Helpers/SafeAreas.h"

namespace Orvak::Tessarin {

using namespace Engine;

void GameHud::OnCreated() {
    Ui::ObjectRef tickets;
    Ui::Build(
        *this, Ui::Box{.children =
                           {
                               Ui::Box{}.Size(0).Anchor(Ui::At::Bottom, {0, 84}).Ref(&_crabs).Named("Crabs"),
                               Ui::Embed<LauncherControls>(nullptr, std::ref(_gameScreen.Field())),
                               Ui::Box{.children = {TopBar(), BottomBar()}}.Fill().With<Pelto::UI::PeltoPadding>(),
                               Ui::Box{}.Size(0).Anchor(Ui::At::Center, {0, -135}).Ref(&_fireflies).Named("Fireflies"),
                               Ui::Box{}.Fill().Ref(&tickets),
                               Ui::Shape{.style = {.color = Art::Ink.WithAlpha(0.25f)}}
                                   .Fill()
                                   .Ref(&_topCanvas)
                                   .Named("TopCanvas")
                                   .Hidden(),
                           }}
                   .Fill()
                   .Named("Hud"));
    // The pool sits on the full-size box made for tickets. The box itself is not needed
    // afterwards, which is why its reference is a local while the pool's pointer is kept.
    _flyingTicketPool = &tickets->Add<ObjectPool>([](Object& ticket) { ticket.Add<FlyingTicket>(); });

    Playfield& field = _gameScreen.Field();
    BubbleDestroyer& destroyer = field.Logic().Destroyer();
    // Ignores the position and points that come with the signal and reads the round's total, so
    // the display cannot drift from the real score.
    _connections.push_back(
        destroyer.Scored.Connect([this, &field](Vec2, int) { _gameUi->UpdateScore(field.State().Score); }));
    _connections.push_back(destroyer.TicketReleased.Connect([this](Vec2 position) { SpawnFlyingTicket(position); }));
    // Runs when a level is built while the HUD exists. It also clears what the previous round left
    // behind: the banner, tickets still in the air and the state of the booster buttons.
    _connections.push_back(field.LevelBuilt.Connect([this] {
        ShowLevel();
        ShowLevelCompleted(false);
        _flyingTicketPool->Reset();
        _inGameBoostersWidget->Reset();
    }));
    // The playfield has its level before the HUD is created, so the first one is shown by hand.
    // The boosters are left out on purpose: they start locked and open through their own
    // animation.
    ShowLevel();
}

Ui::Node GameHud::TopBar() {
    // The bar's picture reaches up under the SDK's own, so that no bubble shows between the two.
    constexpr float reach = 120;
    const Ui::Node bar = Ui::Box{
        .children = {
            Ui::Image{.sprite = Art::Picture("Ui/HudBar"), .fit = Ui::Fit::Sliced}.Fill().Margin({-3, -reach, -3, 0}),
            Ui::Row{.padding = {10, 3, 10, 11},
                .gap = 6,
                .children =
                    {
                        Ui::Embed(&_levelGoalsWidget),
                        Ui::Column{.gap = -4, .children = {
Theme::Line("", HudStyle::Caption, &_levelCaption),
Theme::Line("", Theme::Outlined(23), &_levelText),
}}.Grow(),
                        Ui::Embed(&_gameUi),
                    }},
        }};
    // The bar's size is settled by layout, not here, so the board's ceiling is set from the resize
    // event. The handler may hold the element by reference because it hangs on that same element.
    return bar.Dock(Ui::At::Top).Named("TopBar").Then([this](Object& object) {
        Ui::Element& element = Ui::Element::Of(object);
        element.Resized.Add([this, &element] { KeepBoardBelow(element); });
    });
}

Ui::Node GameHud::BottomBar() {
    const Ui::Node pause = Ui::Image{.sprite = Art::Picture("Ui/RoundBlue"),
        .children =
            {
                Ui::Image{.sprite = Art::Picture("Icons/Pause")}.Size(26).Anchor(Ui::At::Center, {0, 2}),
            }}.Size(50)
                               .OnTap([this] { _gameScreen.OnPauseButtonPressed(); })
                               .Named("Pause");
    return Ui::Row{.padding = {12, 0, 14, 10},
        .gap = 18,
        .justify = Ui::Justify::Center,
        .children =
            {
                pause,
                Ui::Embed(&_inGameBoostersWidget, std::ref(_gameScreen)),
            }}
        .Dock(Ui::At::Bottom);
}

void GameHud::KeepBoardBelow(const Ui::Element& bar) {
    Playfield& field = _gameScreen.Field();
    // The ceiling is a height in the world, while the bar is measured on the screen. The bar's
    // lower edge is therefore sent through the playfield's camera first.
    field.Scroll().SetCeiling(field.Camera().ScreenToWorldPoint(bar.ScreenRect().Min()).y);
}

// Serves the first level as well as later ones, so it sets both forms of each text. A relax round
// shows a word where other levels show their number.
void GameHud::ShowLevel() {
    const LevelInfo& level = _gameScreen.Field().Info();
    _levelCaption->SetText(GameText(level.IsRelaxMode() ? "hud.mode" : "hud.level"));
    _levelText->SetText(level.IsRelaxMode() ? GameText("hud.relax") : std::to_string(level.Number));
    _gameUi->Setup(level);
    _levelGoalsWidget->Initialize(level.Goals);
}

void GameHud::SpawnFlyingTicket(Vec2 worldPosition) {
    // There is no counter when the level has no ticket goal. The ticket then has nowhere to fly,
    // and none is taken from the pool.
    const auto* counter = _levelGoalsWidget->CollectTicketsGoalWidget();
    if (!counter) return;
    // The ticket starts on the board but flies in the HUD, so its start is converted from world to
    // screen. The target is read now, at the moment of departure.
    _flyingTicketPool->Get<FlyingTicket>().Fly(
        _gameScreen.Field().Camera().WorldToScreenPoint(worldPosition), counter->Image().Owner().Position());
}

void GameHud::ShowTopCanvas(bool shown) {
    _topCanvas->SetActive(shown);
}

void GameHud::ShowLevelCompleted(bool shown) {
    // An earlier banner goes first in either case, so showing twice restarts the banner instead of
    // stacking a second one.
    if (_levelCompletedAnimation) _levelCompletedAnimation->Destroy();
    if (shown) _levelCompletedAnimation = &Ui::Create<LevelCompletedBanner>(Owner()).Owner();
}

} // namespace Orvak::Tessarin
