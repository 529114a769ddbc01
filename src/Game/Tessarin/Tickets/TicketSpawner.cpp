/*
 * Decides after a shot whether the board gains tickets or loses them all. `OnUnlockInput` compares
 * the move and score counters with the stored ones: equal moves end the call, an equal score
 * clears the tickets, and otherwise new ones are spawned. The combo sets how many, grows with each
 * spawning and returns to zero when tickets are cleared.
 */
#include "Game/Tessarin/Tickets/TicketSpawner.h"

#include "Base/Random.h"
#include "Engine/Animation/Tweens.h"
#include "Game/Tessarin/Board/Board.h"
#include "Game/Tessarin/Bubbles/BubblePool.h"
#include "Game/Tessarin/Bubbles/ColorBubble.h"
#include "Game/Tessarin/Effects/FxPool.h"
#include "Game/Tessarin/Round/GameState.h"
#include "Game/Tessarin/Round/Playfield.h"
#include "Game/Tessarin/Shot/GameLogic.h"
#include "Game/Tessarin/Sound/SoundPlayer.h"
#include "Game/Tessarin/Tickets/Ticket.h"

namespace Orvak::Tessarin {
namespace {

/// Input can come back while a shot's waves still play: the bubbles are those that its plan leaves, and that are on
/// the board already, not a void's new bubble or a shot still in flight.
std::vector<ColorBubble*> Candidates(const Level& level) {
    std::vector<ColorBubble*> candidates;
    const int ground = level.GetGround();
    // Scans from the ground row upwards over at most eight rows: ground 11 gives rows 11 to 4, and
    // ground 3 gives rows 3 to 0.
    for (int row = ground; row >= 0 && row > ground - TicketSpawner::MaxSpawnRowFromGround; --row) {
        for (Bubble* bubble : level.Row(row)) {
            auto* colored = As<ColorBubble>(bubble);
            if (colored && colored->IsOnBoard() && !colored->HasTicket()) candidates.push_back(colored);
        }
    }
    return candidates;
}

} // namespace

void TicketSpawner::OnUnlockInput() {
    const GameState& state = _field.State();
    if (state.Moves == _moveOnLastOnUnlock) return;
    if (state.Score == _scoreOnLastOnUnlock) return RemoveAllTickets();
    _moveOnLastOnUnlock = state.Moves;
    _scoreOnLastOnUnlock = state.Score;
    SpawnTicketOnRandomBubble();
}

void TicketSpawner::Reset() {
    _moveOnLastOnUnlock = _scoreOnLastOnUnlock = _combo = 0;
}

int TicketSpawner::GetTicketsForCombo(int combo) {
    constexpr std::array raisedAt{2, 4, 7, 11, 16, 22, 29};
    // The search counts the thresholds that the combo has reached. Combos 0 and 1 give one ticket,
    // 2 and 3 give two, 4 gives three, and from 29 on it stays at eight.
    return 1 + static_cast<int>(std::ranges::upper_bound(raisedAt, combo) - raisedAt.begin());
}

void TicketSpawner::RemoveAllTickets() {
    bool removedAny = false;
    for (Bubble* bubble : _field.Board().Grid().Bubbles()) {
        auto* colored = As<ColorBubble>(bubble);
        if (!colored || !colored->HasTicket()) continue;
        // The particles need the ticket's position, so they are shown before the bubble lets go of
        // it.
        _field.Fx().Show(_field.Fx().TicketParticlePool(), colored->Ticket()->Owner().Position());
        colored->RemoveTicket();
        removedAny = true;
    }
    // One sound covers the whole removal, and a board without tickets stays quiet. The combo ends
    // in either case.
    if (removedAny) SoundPlayer::PlaySoundFx("FishExplode");
    _combo = 0;
}

void TicketSpawner::SpawnTicketOnRandomBubble() {
    std::vector<ColorBubble*> candidates = Candidates(_field.Logic().Waves().Future());
    // With nowhere to put a ticket, the combo stays as it was.
    if (candidates.empty()) return;
    for (int left = GetTicketsForCombo(_combo); left > 0 && !candidates.empty(); --left) {
        const auto chosen = candidates.begin() + Random::Shared().Range(0, static_cast<int>(candidates.size()));
        SpawnTicket(**chosen);
        // A chosen bubble leaves the list, so it cannot get a second ticket. Three candidates for
        // five tickets therefore yield three.
        candidates.erase(chosen);
        ++_field.State().ticketsSpawned;
    }
    ++_combo;
}

void TicketSpawner::SpawnTicket(ColorBubble& bubble) {
    auto& ticket = _field.Pools().TicketPool().Get<Ticket>();
    bubble.AddTicket(ticket);
    ticket.Owner().SetLocalPosition(SpawnLocalPosition);
    Engine::Tweens::Rewind(ticket);
    Engine::Tweens::PunchScale(ticket.Owner(), {1, 1}, 0.25f);
    SoundPlayer::PlaySoundFx("PopupOpenButton");
}

} // namespace Orvak::Tessarin
