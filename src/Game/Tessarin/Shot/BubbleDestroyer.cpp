#include "Game/Tessarin/Shot/BubbleDestroyer.h"

#include "Game/Tessarin/Board/Board.h"
#include "Game/Tessarin/Board/LevelUtils.h"
#include "Game/Tessarin/Bubbles/BoosterBubbles.h"
#include "Game/Tessarin/Bubbles/BubbleCover.h"
#include "Game/Tessarin/Bubbles/BubbleFactory.h"
#include "Game/Tessarin/Bubbles/ColorBubble.h"
#include "Game/Tessarin/Bubbles/ObstacleBubbles.h"
#include "Game/Tessarin/Core/GameConfiguration.h"
#include "Game/Tessarin/Core/ObjectPool.h"
#include "Game/Tessarin/Round/Playfield.h"
#include "Game/Tessarin/Shot/GameLogic.h"
#include "Game/Tessarin/Sound/SoundPlayer.h"
#include "Game/Tessarin/Tickets/Ticket.h"

namespace Orvak::Tessarin {

void BubbleDestroyer::DestroyBubble(Bubble& bubble, Voids voids) {
    DestroyBubble(bubble, GameConfiguration::Main().DefaultBubbleScore, voids);
}

void BubbleDestroyer::DestroyBubble(Bubble& bubble, int score, Voids voids) {
    if (bubble.IsBeingDestroyed()) return;
    auto* colored = As<ColorBubble>(&bubble);
    if (colored && colored->CoverType() == CoverType::Ice) return RemoveCover(*colored);

    bubble.MarkBeingDestroyed();
    ReleaseLeaf(bubble);
    if (colored) PopColorBubble(*colored, voids);
    if (bubble.CanBeDestroyed()) bubble.ShowExplosionFx(_field.Fx());
    if (auto* booster = As<BoosterBubble>(&bubble)) SetOff(*booster);

    _field.Board().Remove(bubble);
    OnBubbleExploded(bubble, score);
    ReturnToPool(bubble.Owner());
}

void BubbleDestroyer::DestroyBubbleFalling(Bubble& bubble) {
    if (bubble.IsBeingDestroyed()) return;
    if (IsBlocker(&bubble, BlockerBubbleType::StickyBubble)) {
        DestroyBubble(bubble);
        return SoundPlayer::PlaySoundFx("Sticky");
    }

    bubble.MarkBeingDestroyed();
    _field.Board().Remove(bubble);
    bubble.Fall();
    OnBubbleExploded(bubble, GameConfiguration::Main().DefaultBubbleScore);
    if (const auto* colored = As<ColorBubble>(&bubble))
        EventManager::RaiseEvent(BubblesCollectedEvent{colored->Type()});
}

void BubbleDestroyer::RemoveCover(ColorBubble& bubble) {
    BubbleCover* cover = bubble.TakeCover();
    if (!cover) return;
    SoundPlayer::PlaySoundFx(cover->Type() == CoverType::Ice ? "Ice" : "Cloud");
    cover->Explode(_field.Fx());
}

void BubbleDestroyer::CheckForBlockers(const Bubble& bubble) {
    for (Bubble* stone : BlockersBeside(bubble, BlockerBubbleType::Stone)) {
        DestroyBubble(*stone);
        SoundPlayer::PlaySoundFx("Stone");
    }
}

void BubbleDestroyer::ReleaseLeaf(const Bubble& bubble) {
    if (!bubble.IsOnBoard() || bubble.Row() != 0 || !_field.Board().DestroyLeaf(bubble.Column())) return;
    SoundPlayer::PlaySoundFx("Leaf");
    EventManager::RaiseEvent(LeavesCollectedEvent{});
}

void BubbleDestroyer::PopColorBubble(ColorBubble& bubble, Voids voids) {
    CheckForBlockers(bubble);
    RemoveCover(bubble);
    if (voids == Voids::Transform) TransformVoidBubbles(bubble);
    EventManager::RaiseEvent(BubblesCollectedEvent{bubble.Type()});
    SoundPlayer::PlaySoundFx("Explode");
}

void BubbleDestroyer::TransformVoidBubbles(const ColorBubble& bubble) {
    std::vector<ColorBubble*> created;
    for (Bubble* hole : BlockersBeside(bubble, BlockerBubbleType::VoidBubble)) {
        hole->ShowExplosionFx(_field.Fx());
        SoundPlayer::PlaySoundFx("Void");
        _field.Board().Remove(*hole);
        ReturnToPool(hole->Owner());
        created.push_back(&_field.Factory().CreateColorBubble(bubble.Type()));
        _field.Board().Place(*created.back(), hole->Slot());
    }
    for (ColorBubble* newBubble : created) _field.Logic().Waves().AddNewBubble(*newBubble);
}

void BubbleDestroyer::SetOff(BoosterBubble& booster) {
    DestructionWaves& waves = _field.Logic().Waves();
    BubbleList blast = booster.Resolve(_field.Board().Grid(), _field.Logic().LastShotBubble());
    std::erase_if(blast, [&](const Bubble* bubble) { return waves.IsExploding(*bubble); });
    waves.DestroyTiles(std::move(blast), Voids::Transform);

    constexpr EnumMap<BoosterBubbleType, const char*> sounds{{"Bomb", "BombHorizontal", "ColorBomb"}};
    SoundPlayer::PlaySoundFx(sounds[booster.Type()]);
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
    bubble.RemoveTicket();
}

BubbleList BubbleDestroyer::BlockersBeside(const Bubble& bubble, BlockerBubbleType type) const {
    if (!bubble.IsOnBoard()) return {};
    BubbleList blockers = LevelUtils::GetNeighbours(_field.Board().Grid(), bubble.Slot());
    std::erase_if(blockers, [&](Bubble* neighbour) {
        return !IsBlocker(neighbour, type) || _field.Logic().Waves().IsExploding(*neighbour);
    });
    return blockers;
}

} // namespace Orvak::Tessarin
