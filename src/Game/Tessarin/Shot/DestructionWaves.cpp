#include "Game/Tessarin/Shot/DestructionWaves.h"

#include "Engine/Scene/Time.h"
#include "Game/Tessarin/Board/GameScroll.h"
#include "Game/Tessarin/Bubbles/ColorBubble.h"
#include "Game/Tessarin/Core/ObjectPool.h"
#include "Game/Tessarin/Effects/FxPool.h"
#include "Game/Tessarin/Launcher/PlayerBubbles.h"
#include "Game/Tessarin/Round/Playfield.h"
#include "Game/Tessarin/Shot/GameLogic.h"
#include "Game/Tessarin/Sound/SoundPlayer.h"

namespace Orvak::Tessarin {
namespace {

using Kind = WaveStep::Kind;

BubbleList StillOnBoard(const std::vector<BubbleRef>& refs) {
    BubbleList bubbles;
    for (const BubbleRef& ref : refs) {
        if (ref.IsOnBoard()) bubbles.push_back(ref.Get());
    }
    return bubbles;
}

} // namespace

void DestructionWaves::Reset() {
    _decider.Reset();
    _voidCounter = 0;
}

Task<> DestructionWaves::Play(ShotPlan outcome) {
    GameLogic& logic = _field.Logic();
    // Ends the outcome however this coroutine ends: after its last step, at a step that throws, or stopped while it
    // waits. Later shots are then decided on the board itself, and not on one that no step will bring about.
    const PlayEnding ending{&logic, outcome.id};
    const double start = Engine::Time::SinceStart();
    int openChains = 0;
    try {
        for (const WaveStep& step : outcome.steps) {
            co_await logic.WaitWhile([&] { return Engine::Time::SinceStart() - start < step.at - 1e-4; });
            // Counted first: the step's lock or unlock comes before anything in it that could throw.
            if (step.kind == Kind::ChainBegins) ++openChains;
            if (step.kind == Kind::ChainEnds) --openChains;
            Run(step);
        }
    } catch (...) {
        // A chain that this plan began gives input back at its end, which the plan no longer reaches.
        for (; openChains > 0; --openChains) Run(WaveStep{.kind = Kind::ChainEnds});
        throw;
    }
}

DestructionWaves::PlayEnding::~PlayEnding() {
    // The game logic owns the waves, and may be gone before the coroutine when the screen goes.
    if (logic) logic->Waves()._decider.Ended(id);
}

void DestructionWaves::Run(const WaveStep& step) {
    BubbleDestroyer& destroyer = _field.Logic().Destroyer();
    Bubble* bubble = step.bubble ? step.bubble->Get() : nullptr;
    switch (step.kind) {
    case Kind::Wave: _field.Deck().FillEnergyOrb(); break;
    case Kind::Swell:
        if (bubble) bubble->Explode();
        break;
    case Kind::Pop:
        if (bubble) destroyer.DestroyBubble(*bubble);
        break;
    case Kind::Thaw:
        if (auto* colored = As<ColorBubble>(bubble)) destroyer.RemoveCover(*colored);
        break;
    case Kind::Clouds:
        if (bubble) destroyer.ResolveTouchedClouds(*bubble);
        break;
    case Kind::Fill:
        if (auto* made = As<ColorBubble>(step.made->Get()); made && bubble && bubble->IsOnBoard()) {
            destroyer.TurnVoid(*bubble, *made);
        } else if (made) {
            ReturnToPool(made->Owner());
        }
        break;
    case Kind::PrepareDrop:
        for (Bubble* loose : StillOnBoard(step.bubbles)) loose->PrepareToFall(_field.Fx());
        break;
    case Kind::Drop:
        if (bubble) destroyer.DestroyBubbleFalling(*bubble);
        break;
    case Kind::CheckGoals: _field.Logic().CheckGoals(); break;
    case Kind::Scroll: _field.Scroll().PerformScroll(); break;
    case Kind::ChainBegins:
        _field.LockInput();
        ++_voidCounter;
        break;
    case Kind::ChainEnds:
        if (--_voidCounter == 0) _field.UnlockInput();
        break;
    }
    if (step.sound) SoundPlayer::PlaySoundFx(step.sound);
}

} // namespace Orvak::Tessarin
