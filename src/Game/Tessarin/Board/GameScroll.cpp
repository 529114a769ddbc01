#include "Game/Tessarin/Board/GameScroll.h"

#include "Engine/Animation/Tweens.h"
#include "Game/Tessarin/Board/Board.h"
#include "Game/Tessarin/Core/GameplayConstants.h"
#include "Game/Tessarin/Round/Playfield.h"
#include "Game/Tessarin/Shot/GameLogic.h"

namespace Orvak::Tessarin {

using namespace GameplayConstants;
namespace Tweens = Engine::Tweens;

void GameScroll::SetGameInfo() {
    _prevLevelGround = _field.Board().Grid().GetGround();
    KeepTopInSight();
}

void GameScroll::SetCeiling(float height) {
    _ceiling = height;
    KeepTopInSight();
}

void GameScroll::KeepTopInSight() {
    const float height = UnderCeiling(_scrolledHeight);
    if (height == _scrolledHeight) return;
    Tweens::Kill(Owner());
    _scrolledHeight = height;
    Owner().SetLocalPosition({0, _scrolledHeight});
}

void GameScroll::Reset() {
    StopAllRoutines();
    Tweens::Kill(Owner());
    Owner().SetLocalPosition({});
    _scrolledHeight = 0;
    _isScrollDisabled = _isMoving = false;
}

void GameScroll::PerformScroll() {
    StopAllRoutines();
    StartRoutine(RunPass());
}

Task<> GameScroll::RunPass() {
    constexpr float settleDelay = 0.5f;
    _field.LockInput();
    co_await Seconds(settleDelay);
    if (!_isScrollDisabled) {
        co_await WaitWhile([this] { return _field.Logic().IsShotInFlight(); });
        const int ground = _field.Board().Grid().GetGround();
        _isMoving = true;
        ScrollLevel(ground - std::exchange(_prevLevelGround, ground));
        co_await Seconds(LevelScrollSpeed);
    }
    _isMoving = false;
    _field.UnlockInput();
}

void GameScroll::ScrollLevel(int rows) {
    const ScreenLayoutInfo& layout = _field.Board().Layout();
    const float line = _field.View().y + _field.View().height * TopPivotHeight;
    const float onLine = line - layout.CalculatePosition({}).y;
    // Where the bar reaches below the line, a board that fits is pinned under the bar instead. Held there, its top
    // row is below the line without having come down to it, so only a move to below the bar pins it.
    const float pinnedHeight = UnderCeiling(onLine);
    const float moved = _scrolledHeight + layout.RowHeight() * static_cast<float>(rows);

    _isScrollDisabled = pinnedHeight < onLine ? moved < pinnedHeight : moved <= pinnedHeight;
    _scrolledHeight = _isScrollDisabled ? pinnedHeight : UnderCeiling(moved);
    Tweens::LocalMoveY(Owner(), _scrolledHeight, LevelScrollSpeed);
}

float GameScroll::UnderCeiling(float height) const {
    if (!_ceiling) return height;
    const Board& board = _field.Board();
    const ScreenLayoutInfo& layout = board.Layout();
    const float held = *_ceiling - board.TopReach();
    // A board that is too tall to stand between the bar and the launcher keeps its lowest row where it was, and its
    // top out of sight, until enough rows are cleared.
    const int ground = board.Grid().GetGround();
    const float bottom = layout.CalculatePosition({std::max(ground, 0), 0}).y - layout.TileHeight / 2;
    const float launcherTop = _field.Launcher().primary.y + layout.TileHeight / 2;
    if (ground >= 0 && held + bottom < launcherTop) return height;
    return std::min(height, held);
}

} // namespace Orvak::Tessarin
