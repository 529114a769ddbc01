/*
 * Builds the level buttons of a map and the avatar pin above them. A button compares its number
 * with the current level from the save when it is created, and so becomes locked, current or
 * played; the last two are tappable and lead to the start popup or the offer of lives. The avatar
 * is either put straight over its target or moved there from another button, and begins to float
 * once it has arrived.
 */
#include "Game/Map/LevelButton.h"

#include "Engine/Animation/Tweens.h"
#include "Game/Lives/BuyLives.h"
#include "Game/Save/GameDataControl.h"
#include "Game/Tessarin/Core/Art.h"
#include "Game/Tessarin/Popups/StartPopups.h"
#include "Game/Theme/Motion.h"

namespace Orvak::Velmora {
namespace {

using namespace Engine;
using Tessarin::Art::Picture;

constexpr float ButtonSize = 112;
constexpr Color PlayedNumberColor = Color::Rgb(0x1668B8);
constexpr Color CurrentNumberColor = Color::Rgb(0xE0307E);

Ui::Node Face(std::string_view picture, int number, Color color) {
    // Numbers from 100 on get the smaller size, so that three digits fit on the button.
    const TextStyle style{.size = number < 100 ? 42.0f : 34.0f, .bold = true, .color = color};
    return Theme::Picture(picture, ButtonSize)
        .Plus(Theme::Text(std::to_string(number), style).Anchor(Ui::At::Center, {0, 8}));
}

Ui::Node Star(bool earned, Vec2 position) {
    return Theme::Picture(earned ? "Icons/Star" : "Icons/StarEmpty", 44)
        .Anchor(Ui::At::Center, position)
        .Named(earned ? "LitStar" : "Star");
}

// From left to right the stars need 1, 2 and 3, so a score of 2 lights the left and the middle
// one. The middle star is added last.
Ui::Node Played(int level) {
    const int stars = GameDataControl::Instance().LevelScore(level).Stars;
    return Face("Map/NodePlayed", level, PlayedNumberColor)
        .Plus(Star(stars >= 1, {-38, -40}))
        .Plus(Star(stars >= 3, {38, -40}))
        .Plus(Star(stars >= 2, {0, -50}));
}

Ui::Node Current(int level) {
    return Ui::Box{
        .children =
            {
                Ui::Image{.sprite = Picture("Effects/Rays")}.Size(260).Anchor(Ui::At::Center).Then(Motion::Spin(14)),
                Face("Map/NodeCurrent", level, CurrentNumberColor).Then(Motion::Pulse(1.12f)),
            },
    };
}

} // namespace

int LevelButton::CurrentLevel() {
    // A new save holds 0, which would match no button; it is raised to 1 so that the first level
    // is the current one.
    return std::max(GameDataControl::Instance().NextLevel(), 1);
}

void LevelButton::OnCreated() {
    if (_numLevel > CurrentLevel()) return Ui::Build(*this, Theme::Picture("Map/NodeLocked", ButtonSize * 0.85f));
    const Ui::Node look = _numLevel == CurrentLevel() ? Current(_numLevel) : Played(_numLevel);
    Ui::Build(*this, Theme::Tappable(look, [this] { OnButtonPressed(); }));
}

void LevelButton::OnButtonPressed() const {
    auto* screen = Tessarin::BaseScreen::Current();
    // Checked again because this method is public and can be called without a tap, also on a
    // locked button.
    if (!screen || _numLevel > CurrentLevel()) return;
    // A save without a number of lives reads as 0 and gets the offer too.
    if (GameDataControl::Instance().NumLives() <= 0) return screen->OpenPopup<BuyLivesPopup>();
    Tessarin::StartGamePopup::OpenForLevel(*screen, _numLevel);
}

void LevelAvatar::OnCreated() {
    // The room above the pin brings its tip down to the rim of the button.
    Ui::Build(*this, Theme::Picture("Map/Avatar", 104).Anchor(Ui::At::Center).Margin({0, 80, 0, 0}).Named("Avatar"));
}

void LevelAvatar::MoveAvatarToLastLevel(Vec2 targetPos) {
    Owner().SetLocalPosition(targetPos);
    StartFloatingAnimation();
}

// The two positions differ in kind: `targetPos` already includes AboveButton, while `previousPos`
// is that of the button itself and gets the offset here.
void LevelAvatar::MoveAvatarToNewLevel(Vec2 targetPos, Vec2 previousPos, std::function<void()> onArrived) {
    Owner().SetLocalPosition(previousPos + AboveButton);
    Tweens::LocalMove(Owner(), targetPos, 0.8f)
        .SetDelay(0.5f)
        .OnComplete([this] { StartFloatingAnimation(); })
        .OnComplete(std::move(onArrived));
}

void LevelAvatar::StartFloatingAnimation() {
    Motion::Bob(20, 2.4f)(Owner());
}

} // namespace Orvak::Velmora
