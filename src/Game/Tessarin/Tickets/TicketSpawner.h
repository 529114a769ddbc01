#pragma once

#include "Base/Geometry.h"

namespace Orvak::Tessarin {

class ColorBubble;
class Playfield;

/// Puts tickets on the bubbles of a relax level: more with every shot that scores, and all away at one that does not.
class TicketSpawner final {
public:
    static constexpr int MaxSpawnRowFromGround = 8;
    static constexpr Vec2 SpawnLocalPosition{0.1f, -0.1f};

    explicit TicketSpawner(Playfield& field) : _field(field) {}

    /// Acts once for each shot.
    void OnUnlockInput();
    void Reset();

    static int GetTicketsForCombo(int combo);

private:
    void RemoveAllTickets();
    void SpawnTicketOnRandomBubble();
    void SpawnTicket(ColorBubble& bubble);

    Playfield& _field;
    int _moveOnLastOnUnlock = 0;
    int _scoreOnLastOnUnlock = 0;
    int _combo = 0;
};

} // namespace Orvak::Tessarin
