/*
 * Takes single bubbles off the board, popping or falling, and reports what was gained. Both ways
 * mark the bubble first, so a second call on it ends early, and both meet in OnBubbleExploded,
 * which adds the score and collects tickets and collectables. Progress goes out as events and as
 * changes to the shared round state.
 */
#include "Game/Tessarin/Shot/BubbleDestroyer.h"

#include "Game/Tessarin/Board/Board.h"
#include "Game/Tessarin/Board/LevelUtils.h"
#include "Game/Tessarin/Bubbles/BoosterBubbles.h"
#include "Game/Tessarin/Bubbles/BubbleCover.h"
#include "Game/Tessarin/Bubbles/ColorBubble.h"
#include "Game/Tessarin/Bubbles/ObstacleBubbles.h"
#include "Game/Tessarin/Core/GameConfiguration.h"
#include "Game/Tessarin/Core/ObjectPool.h"
#include "Game/Tessarin/Round/Playfield.h"
#include "Game/Tessarin/Shot/GameLogic.h"
#include "Game/Tessarin/Sound/SoundPlayer.h"
#include "Game/Tessarin/Tickets/Ticket.h"

namespace Orvak::Tessarin {

void BubbleDestroyer::DestroyBubble(Bubble& bubble) {
    DestroyBubble(bubble, GameConfiguration::Main().DefaultBubbleScore);
}

void BubbleDestroyer::DestroyBubble(Bubble& bubble, int score) {
    if (bubble.IsBeingDestroyed()) return;
    auto* colored = As<ColorBubble>(&bubble);
    // Ice takes the hit in the bubble's place. Returning before the mark is set leaves the bubble
    // on the board, so a later call can pop it. A cloud does not stop the pop and is removed
    // further down.
    if (colored && colored->CoverType() == CoverType::Ice) return RemoveCover(*colored);

    bubble.MarkBeingDestroyed();
    // This has to come before the bubble leaves the board, because ReleaseLeaf needs its row and
    // column and ignores a bubble that is off the board.
    ReleaseLeaf(bubble);
    if (colored) {
        RemoveCover(*colored);
        EventManager::RaiseEvent(BubblesCollectedEvent{colored->Type()});
        SoundPlayer::PlaySoundFx("Explode");
    }
    if (bubble.CanBeDestroyed()) bubble.ShowExplosionFx(_field.Fx());
    if (const auto* booster = As<BoosterBubble>(&bubble)) {
        constexpr EnumMap<BoosterBubbleType, const char*> sounds{{"Bomb", "BombHorizontal", "ColorBomb"}};
        SoundPlayer::PlaySoundFx(sounds[booster->Type()]);
    }

    _field.Board().Remove(bubble);
    // The position and the ticket are still read in this call, so the bubble's object goes back to
    // the pool only afterwards.
    OnBubbleExploded(bubble, score);
    ReturnToPool(bubble.Owner());
}

void BubbleDestroyer::DestroyBubbleFalling(Bubble& bubble) {
    if (bubble.IsBeingDestroyed()) return;
    bubble.MarkBeingDestroyed();
    _field.Board().Remove(bubble);
    // Ice does not hold a falling bubble back: there is no cover test on this path.
    bubble.Fall();
    OnBubbleExploded(bubble, GameConfiguration::Main().DefaultBubbleScore);
    if (const auto* colored = As<ColorBubble>(&bubble))
        EventManager::RaiseEvent(BubblesCollectedEvent{colored->Type()});
}

void BubbleDestroyer::RemoveCover(ColorBubble& bubble) {
    BubbleCover* cover = bubble.TakeCover();
    // DestroyBubble calls this for coloured bubbles with or without a cover, so finding none is
    // ordinary and makes no sound.
    if (!cover) return;
    SoundPlayer::PlaySoundFx(cover->Type() == CoverType::Ice ? "Ice" : "Cloud");
    cover->Explode(_field.Fx());
}

void BubbleDestroyer::ResolveTouchedClouds(const Bubble& shot) {
    for (Bubble* neighbour : LevelUtils::GetNeighbours(_field.Board().Grid(), shot.Slot())) {
        auto* colored = As<ColorBubble>(neighbour);
        // Ice beside the shot stays, and a bubble that loses its cloud is not popped by this.
        if (colored && colored->CoverType() == CoverType::Cloud) RemoveCover(*colored);
    }
}

void BubbleDestroyer::TurnVoid(Bubble& hole, ColorBubble& made) {
    hole.ShowExplosionFx(_field.Fx());
    SoundPlayer::PlaySoundFx("Void");
    _field.Board().Remove(hole);
    ReturnToPool(hole.Owner());
    made.Owner().SetActive(true);
    // The hole has just left the slot.
    static_cast<void>(_field.Board().Place(made, hole.Slot()));
}

void BubbleDestroyer::ReleaseLeaf(const Bubble& bubble) {
    // The tests run left to right, so DestroyLeaf is tried only for a bubble on the board in row
    // 0. If it returns false, there is neither sound nor event.
    if (!bubble.IsOnBoard() || bubble.Row() != 0 || !_field.Board().DestroyLeaf(bubble.Column())) return;
    SoundPlayer::PlaySoundFx("Leaf");
    EventManager::RaiseEvent(LeavesCollectedEvent{});
}

void BubbleDestroyer::OnBubbleExploded(Bubble& bubble, int score) {
    if (const auto* collectable = As<CollectableBubble>(&bubble)) {
        EventManager::RaiseEvent(CollectablesCollectedEvent{collectable->Type()});
    }
    _field.State().Score += score;
    Scored(bubble.Owner().Position(), score);
    if (auto* colored = As<ColorBubble>(&bubble); colored && colored->HasTicket()) CollectTicket(*colored);
}

void BubbleDestroyer::CollectTicket(ColorBubble& bubble) {
    EventManager::RaiseEvent(TicketCollectedEvent{});
    ++_field.State().ticketEarned;
    TicketReleased(bubble.Ticket()->Owner().Position());
    // The ticket is removed last, since the event above takes its position from it.
    bubble.RemoveTicket();
}

} // namespace Orvak::Tessarin
