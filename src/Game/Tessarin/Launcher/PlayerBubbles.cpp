/*
 * Runs the launcher's deck: a primary bubble, a secondary one waiting behind it, and at times a
 * special bubble that takes the primary's turn. The current bubble is the one that can be shot,
 * and it is null while nothing is ready. A normal shot uses up the primary bubble, which starts a
 * routine that moves the secondary up and spawns another. A special shot costs no bubble, and the
 * primary is current again once the shot is resolved. The routines overlap, so flags and a refill
 * counter tell when the deck is at rest.
 */
#include "Game/Tessarin/Launcher/PlayerBubbles.h"

#include "Base/Log.h"
#include "Base/Random.h"
#include "Engine/Animation/Tweens.h"
#include "Game/Tessarin/Bubbles/BoosterBubbles.h"
#include "Game/Tessarin/Bubbles/BubbleFactory.h"
#include "Game/Tessarin/Bubbles/BubblePool.h"
#include "Game/Tessarin/Bubbles/ColorBubble.h"
#include "Game/Tessarin/Core/GameConfiguration.h"
#include "Game/Tessarin/Core/GameplayConstants.h"
#include "Game/Tessarin/Round/Playfield.h"
#include "Game/Tessarin/Round/RoundHost.h"
#include "Game/Tessarin/Shot/GameLogic.h"
#include "Game/Tessarin/Sound/SoundPlayer.h"

namespace Orvak::Tessarin {
namespace {

using namespace GameplayConstants;

constexpr int EarliestFireflyMove = 5;
/// How far the bubbles swing out on their way between the launcher's two places.
constexpr Vec2 Swing{1.5f, 0.5f};

Task<> Glide(const Bubble& bubble, Vec2 via, Vec2 to) {
    constexpr float duration = 0.2f;
    return Engine::Tweens::Path(bubble.Owner(), {via, to}, duration).Finished();
}

} // namespace

void PlayerBubbles::Initialize() {
    const int numBubbles = _field.Info().NumBubbles;
    const int extraBubbles = _field.Host().ExtraBubbles();
    _orb.Empty();
    // Only the level's own bubbles set the range; the extra ones do not make the firefly come
    // later.
    _powerUpFireflyMove = Random::Shared().Range(EarliestFireflyMove, numBubbles);
    Log::Info("[ORVAK] Creating level with num bubbles {} + extra bubbles {}", numBubbles, extraBubbles);
    Deal(numBubbles + extraBubbles);
}

void PlayerBubbles::OnGameContinued() {
    // Just the bubbles are dealt anew. The orb keeps its charge and the firefly its move, since
    // only Initialize sets them.
    Deal(GameConfiguration::Main().NumExtraBubbles);
}

void PlayerBubbles::Deal(int numBubbles) {
    // Routines must stop before the fields are cleared, or an old one could go on with bubbles of
    // the previous deal. A stopped routine never reaches its own clean-up, so the flags and the
    // refill counter are reset here too.
    StopAllRoutines();
    _currentBubble = _specialBubble = _primaryBubble = _secondaryBubble = nullptr;
    _swappingBubbles = _isPlayingEndGameSequence = false;
    _runningRefills = 0;
    _numBubblesLeft = numBubbles;
    SetSpecialBubbleActive(false);
    StartRoutine(SpawnInitialBubbles());
}

Task<> PlayerBubbles::SpawnInitialBubbles() {
    co_await EndOfFrame();
    _primaryBubble = &SpawnAt(_field.Launcher().primary);
    // The count includes the primary bubble, so a deal of one leaves the second place empty.
    if (_numBubblesLeft > 1) _secondaryBubble = &SpawnAt(_field.Launcher().secondary);
    // A booster may have been requested before this point. It then owns the launcher, and the
    // primary bubble must not become current.
    if (!_isSpecialBubbleActive) _currentBubble = _primaryBubble;
}

ColorBubble& PlayerBubbles::SpawnAt(Vec2 position) {
    ColorBubble& bubble = _field.Factory().CreateRandomColorBubble();
    bubble.Owner().SetPosition(position);
    return bubble;
}

// Swapping and releasing the energy bubble both depend on this, as they use the primary bubble
// without waiting for it.
bool PlayerBubbles::IsAtRest() const {
    return _primaryBubble && !_swappingBubbles && _runningRefills == 0 && !_isSpecialBubbleActive &&
           !_isPlayingEndGameSequence;
}

void PlayerBubbles::ShootBubble(Vec2 shootDir, Vec2 hitPoint) {
    if (!CurrentBubble() || _field.IsInputLocked()) return;
    // Emptying the slot first means that another call finds nothing to shoot.
    Bubble& shot = *std::exchange(_currentBubble, nullptr);

    SoundPlayer::PlaySoundFx("Shoot");
    _field.LockInput();
    _lastShotDir = shootDir;
    shot.Owner().SetPosition({shot.Owner().Position().x, hitPoint.y});
    shot.Shoot(shootDir);
    _field.Logic().HandleShotFired(shot);
    CountShot(shot);
    Fired();
}

void PlayerBubbles::CountShot(Bubble& shot) {
    GameState& state = _field.State();
    // The old value is compared, so the time is taken at the first shot only.
    if (state.Moves++ == 0) state.FirstMoveTime = Clock::UtcNow();
    if (As<PurchasableBoosterBubble>(&shot)) ++state.UsedBoosters;
    if (As<SpecialBubble>(&shot)) ++state.UsedEnergyOrbs;
    // Special shots count as moves but use up no bubble and bring neither the firefly nor the
    // crab.
    if (_isSpecialBubbleActive) return;

    UseUpPrimaryBubble();
    // Testing for equality calls the firefly once: if 7 was drawn, the seventh normal bubble
    // brings it.
    if (++state.UsedBubbles == _powerUpFireflyMove) _field.Host().CallPowerUpFirefly();
    _field.Host().CallCrab();
}

void PlayerBubbles::UseUpPrimaryBubble() {
    _currentBubble = _primaryBubble = nullptr;
    // Going from 2 to 1 still moves the secondary bubble up; going from 1 to 0 leaves nothing to
    // move.
    if (--_numBubblesLeft > 0) StartRoutine(SpawnNextBubble());
}

Task<> PlayerBubbles::SpawnNextBubble() {
    const LauncherLayout& at = _field.Launcher();
    // A counter and not a flag, because the primary bubble can be used again while the last refill
    // is still gliding its secondary into place.
    ++_runningRefills;
    co_await Seconds(NewBubbleSpawningDelay);
    co_await Glide(*_secondaryBubble, at.secondary + Swing, at.primary);
    // Nothing is awaited between here and the spawn below, so once the primary bubble is set, the
    // secondary exists too if more than one bubble is left.
    _primaryBubble = std::exchange(_secondaryBubble, nullptr);
    if (!_isSpecialBubbleActive) _currentBubble = _primaryBubble;

    if (_numBubblesLeft > 1) {
        _secondaryBubble = &SpawnAt(at.secondary + Vec2{-2, 0});
        co_await Glide(*_secondaryBubble, at.secondary + Vec2{-1, 0.5f}, at.secondary);
    }
    --_runningRefills;
}

void PlayerBubbles::SwapBubbles() {
    if (IsAtRest() && _secondaryBubble) StartRoutine(Swap());
}

Task<> PlayerBubbles::Swap() {
    const LauncherLayout& at = _field.Launcher();
    SoundPlayer::PlaySoundFx("Swap");
    _swappingBubbles = true;
    // The swing is added on one path and subtracted on the other, so the two bubbles bend to
    // opposite sides.
    co_await WhenAll(Glide(*_secondaryBubble, at.secondary + Swing, at.primary),
        Glide(*_primaryBubble, at.primary - Swing, at.secondary));
    std::swap(_primaryBubble, _secondaryBubble);
    // A booster requested during the swap is already active and waits for it to end, so the
    // current bubble stays null for it.
    if (!_isSpecialBubbleActive) _currentBubble = _primaryBubble;
    _swappingBubbles = false;
}

void PlayerBubbles::FillEnergyOrb() {
    _orb.Fill(_field.Host().EnergyOrbLoading());
}

void PlayerBubbles::CreateEnergyBubble() {
    if (IsAtRest() && _orb.IsFull()) _loading = StartRoutine(ReleaseEnergyBubble());
}

Task<> PlayerBubbles::ReleaseEnergyBubble() {
    const LauncherLayout& at = _field.Launcher();
    SetSpecialBubbleActive(true);
    _orb.Empty();
    Bubble& energy = TakeSpecialBubble(_field.Pools().EnergyBubblePool(), at.energyOrb);
    co_await Glide(energy, at.energyOrb + Vec2{-Swing.x, Swing.y}, at.primary);
    // Only now can the energy bubble be shot; the current bubble was null during its glide.
    _currentBubble = &energy;
}

void PlayerBubbles::CreatePurchasableBoosterBubble(std::string_view type, float delay) {
    ObjectPool* pool = _field.Pools().GetPurchasableBoosterBubblePool(type);
    // A type without a pool is ignored, as is a request while another special bubble is active.
    if (pool && !_isSpecialBubbleActive) _loading = StartRoutine(LoadSpecialBubble(pool, delay));
}

void PlayerBubbles::CreateBoosterColorBubble(ColorBubbleType color, float delay) {
    ObjectPool* pool = &_field.Pools().GetBoosterColorBubblePool(color);
    if (!_isSpecialBubbleActive) _loading = StartRoutine(LoadSpecialBubble(pool, delay));
}

Task<> PlayerBubbles::LoadSpecialBubble(ObjectPool* pool, float delay) {
    if (!HasBubblesLeftToShoot() || _isPlayingEndGameSequence) co_return;
    SetSpecialBubbleActive(true);
    // The delay applies only when a refill is under way; at rest the bubble is loaded without it.
    if (_runningRefills > 0) co_await Seconds(delay);
    // TakeSpecialBubble needs a primary bubble, and the special one goes into its place, so every
    // movement there has to finish first.
    co_await WaitWhile([this] { return !_primaryBubble || _runningRefills > 0 || _swappingBubbles; });
    _currentBubble = &TakeSpecialBubble(*pool, _field.Launcher().primary);
}

Bubble& PlayerBubbles::TakeSpecialBubble(ObjectPool& pool, Vec2 position) {
    // The primary bubble stays in the launcher with its collider off until PutAwaySpecialBubble
    // turns it on again.
    _primaryBubble->SetColliderEnabled(false);
    _specialBubble = &pool.Get<Bubble>();
    _specialBubble->Owner().SetPosition(position);
    return *_specialBubble;
}

void PlayerBubbles::OnShotResolved(const Bubble& shot) {
    if (&shot != _specialBubble) return;
    // Cleared first so that PutAwaySpecialBubble does not return the resolved shot to its pool.
    _specialBubble = nullptr;
    PutAwaySpecialBubble();
    SoundPlayer::PlaySoundFx("Energy");
}

void PlayerBubbles::PutAwaySpecialBubble() {
    // A loading routine left running could make its bubble current after the launcher has gone
    // back to the primary one.
    _loading.Abandon();
    const Bubble* special = std::exchange(_specialBubble, nullptr);
    // Only a bubble still waiting in the launcher goes back to the pool, not one in flight or on
    // the board.
    if (special && !special->Shooting() && !special->IsOnBoard()) ReturnToPool(special->Owner());
    SetSpecialBubbleActive(false);
    // This may be null during a refill; SpawnNextBubble then sets the current bubble when the next
    // one arrives.
    _currentBubble = _primaryBubble;
    if (_primaryBubble) _primaryBubble->SetColliderEnabled(true);
}

void PlayerBubbles::SetSpecialBubbleActive(bool active) {
    _isSpecialBubbleActive = active;
    // Nothing can be shot until the special bubble is in place. Switching off does not restore the
    // current bubble, which is left to the caller.
    if (active) _currentBubble = nullptr;
    OnSpecialBubbleActive(active);
}

void PlayerBubbles::PlayEndOfGameSequence() {
    if (_isSpecialBubbleActive) PutAwaySpecialBubble();
    StartRoutine(PopRemainingBubbles());
}

Task<> PlayerBubbles::PopRemainingBubbles() {
    // While this is set, swaps, energy bubbles and boosters are refused.
    _isPlayingEndGameSequence = true;
    co_await Seconds(EndOfGameBubbleSequenceStartingDelay);
    _field.Factory().PrepareDeckForEndGameSequence();

    while (HasBubblesLeftToShoot()) {
        // Each pop starts a refill, and the next pop has to wait until that has brought a bubble
        // to the primary place.
        co_await WaitWhile([this] { return !_primaryBubble; });
        _field.Logic().Destroyer().DestroyBubble(*_primaryBubble, GameConfiguration::Main().RemainingBubbleScore);
        UseUpPrimaryBubble();
        // The popup is requested with the last pop, before the final pause. With 3 bubbles left
        // that is the third pass.
        if (!HasBubblesLeftToShoot()) _field.Host().OpenWinPopupAsync();
        co_await Seconds(EndOfGameBubbleSequenceSpeed);
    }
    co_await EndOfFrame();
    _field.Host().CloseLevelCompletedAnimation();
    _isPlayingEndGameSequence = false;
}

} // namespace Orvak::Tessarin
