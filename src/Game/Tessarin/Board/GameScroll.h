#pragma once

#include "Engine/Scene/Component.h"

#include <optional>

namespace Orvak::Tessarin {

class Playfield;

/// Keeps the lowest row at a steady height, until the top row has come down to its line and is pinned there.
/// It lives on the board's object, which it moves.
class GameScroll final : public Engine::Component {
public:
    explicit GameScroll(Playfield& field) : _field(field) {}

    /// Starts from a board that was just built.
    void SetGameInfo();
    /// The world height under which the top of the board must stay while its rows fit between it and the launcher:
    /// the lower edge of what the screen puts over the board. A taller board still starts with its top above it, and
    /// comes down as its rows are cleared.
    void SetCeiling(float height);
    /// Stops the pass and takes the board back to where it began.
    void Reset();

    /// Locks input, waits, scrolls and unlocks input. It replaces the pass that is running. A shot in flight was
    /// aimed at the board where it stands, so the scroll waits until the shot has landed.
    void PerformScroll();
    /// From the start of a pass's move until that pass, or the one that replaced it, gives input back.
    [[nodiscard]] bool IsMoving() const { return _isMoving; }

    /// How far the board has moved up, once its move has ended.
    [[nodiscard]] float ScrolledHeight() const { return _scrolledHeight; }

private:
    Task<> RunPass();
    void ScrollLevel(int rows);
    /// `height` for the board's move, lowered where it would lift the top of a board that fits under the ceiling.
    [[nodiscard]] float UnderCeiling(float height) const;
    void KeepTopInSight();

    Playfield& _field;
    int _prevLevelGround = 0;
    float _scrolledHeight = 0;
    bool _isScrollDisabled = false;
    bool _isMoving = false;
    std::optional<float> _ceiling;
};

} // namespace Orvak::Tessarin
